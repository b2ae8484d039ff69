/*
 * Reads and writes profile keys by encoding names and values as GBK and letting ProfileText search
 * or edit the bytes of the whole file. GetFromINI goes through ProfileRead, and ProfileWrite
 * through ProfileWriteMany, whose last overload checks the entries, then the state of the file,
 * and only then edits in memory and writes once.
 */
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
    // source only views its bytes, so fallback is a named local that outlives the copy below.
    const QByteArrayView source =
        text.value(GbkCodec::encode(section), GbkCodec::encode(key)).value_or(QByteArrayView(fallback));
    // One byte stays free for the NUL: with capacity 4, two double-byte characters give 2, not 4.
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
    // Without first(count) the zero padding of the buffer would become part of the text.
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
    return ProfileWriteMany(entries, readGbkFile(path, kind), path);
}

WriteResult ProfileWriteMany(const QList<ProfileEntry> &entries, const FileRead &old, const QString &path)
{
    if (entries.isEmpty())
        return {};
    struct Encoded
    {
        QByteArray section, key, value;
    };
    QList<Encoded> encoded;
    encoded.reserve(entries.size());
    for (const ProfileEntry &entry : entries) {
        encoded.append(
            {GbkCodec::encode(entry.section), GbkCodec::encode(entry.key), GbkCodec::encode(entry.value)});
        // One entry left out would leave the others standing beside what it should have replaced.
        if (!ProfileText::canStore(encoded.back().section, encoded.back().key, encoded.back().value))
            return FileProblem::NotStorable;
    }
    // Comes after the entry checks, so a bad entry gives NotStorable even when the file is
    // unusable too.
    if (!old.isUsable())
        return old.saveRefusal();
    ProfileText text(old.bytes);
    for (const Encoded &entry : encoded)
        text.setValue(entry.section, entry.key, entry.value);
    return writeFileAtomically(path, text.bytes());
}
