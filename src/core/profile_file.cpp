#include "core/profile_file.h"

#include "core/gbk_chars.h"
#include "core/gbk_codec.h"
#include "core/profile_text.h"

#include <algorithm>

qint32 ProfileRead(const QString &section, const QString &key, const QString &defaultValue, char *buffer,
                   qint32 capacity, const QString &path, FileKind kind)
{
    if (capacity < 1)
        return 0;
    const ProfileText text(readGbkFile(path, kind).bytes);
    const QByteArray fallback = GbkCodec::encode(defaultValue);
    const QByteArrayView source =
        text.value(GbkCodec::encode(section), GbkCodec::encode(key)).value_or(QByteArrayView(fallback));
    const qsizetype count = GbkChars::fittingPrefix(source, capacity - 1);
    std::copy_n(source.data(), count, buffer);
    buffer[count] = '\0';
    return qint32(count);
}

QString GetFromINI(const QString &section, const QString &key, const QString &defaultValue,
                   const QString &path, FileKind kind)
{
    QByteArray buffer(255, '\0');
    const qint32 count =
        ProfileRead(section, key, defaultValue, buffer.data(), qint32(buffer.size()), path, kind);
    return GbkCodec::decode(QByteArrayView(buffer).first(count));
}

WriteResult ProfileWrite(const QString &section, const QString &key, const QString &value,
                         const QString &path, FileKind kind)
{
    return ProfileWriteMany({{section, key, value}}, path, kind);
}

WriteResult ProfileWriteMany(const QList<ProfileEntry> &entries, const QString &path, FileKind kind)
{
    if (entries.isEmpty())
        return {};
    const FileRead old = readGbkFile(path, kind);
    if (!old.isUsable())
        return old.saveRefusal();
    ProfileText text(old.bytes);
    bool allStored = true;
    bool anyStored = false;
    for (const ProfileEntry &entry : entries) {
        const QByteArray section = GbkCodec::encode(entry.section);
        const QByteArray key = GbkCodec::encode(entry.key);
        const QByteArray value = GbkCodec::encode(entry.value);
        if (!ProfileText::canStore(section, key, value)) {
            allStored = false;
            continue;
        }
        text.setValue(section, key, value);
        anyStored = true;
    }
    if (!anyStored)
        return FileProblem::NotStorable;
    const WriteResult written = writeFileAtomically(path, text.bytes());
    if (written && !allStored)
        return FileProblem::NotStorable;
    return written;
}
