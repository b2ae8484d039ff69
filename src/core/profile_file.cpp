#include "core/profile_file.h"

#include "core/atomic_file.h"
#include "core/gbk_chars.h"
#include "core/gbk_codec.h"
#include "core/profile_text.h"

#include <algorithm>
#include <optional>

qint32 ProfileRead(const QString &section, const QString &key, const QString &defaultValue, char *buffer,
                   qint32 capacity, const QString &path)
{
    if (capacity < 1)
        return 0;
    const ProfileText text(readWholeFile(path).value_or(QByteArray()));
    const QByteArray fallback = GbkCodec::encode(defaultValue);
    const QByteArrayView source =
        text.value(GbkCodec::encode(section), GbkCodec::encode(key)).value_or(QByteArrayView(fallback));
    const qsizetype count = GbkChars::fittingPrefix(source, capacity - 1);
    std::copy_n(source.data(), count, buffer);
    buffer[count] = '\0';
    return qint32(count);
}

QString GetFromINI(const QString &section, const QString &key, const QString &defaultValue,
                   const QString &path)
{
    QByteArray buffer(255, '\0');
    const qint32 count = ProfileRead(section, key, defaultValue, buffer.data(), qint32(buffer.size()), path);
    return GbkCodec::decode(QByteArrayView(buffer).first(count));
}

bool ProfileWrite(const QString &section, const QString &key, const QString &value, const QString &path)
{
    return ProfileWriteMany({{section, key, value}}, path);
}

bool ProfileWriteMany(const QList<ProfileEntry> &entries, const QString &path)
{
    if (entries.isEmpty())
        return true;
    const std::optional<QByteArray> old = readWholeFile(path);
    if (!old)
        return false;
    ProfileText text(*old);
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
    return anyStored && writeFileAtomically(path, text.bytes()) && allStored;
}
