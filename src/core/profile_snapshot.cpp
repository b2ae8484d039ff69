#include "core/profile_snapshot.h"

#include "core/gbk_chars.h"
#include "core/gbk_codec.h"

ProfileSnapshot::ProfileSnapshot(const QString &path, FileKind kind)
    : ProfileSnapshot(readGbkFile(path, kind))
{
}

ProfileSnapshot::ProfileSnapshot(FileRead read) : m_read(std::move(read)), m_text(m_read.bytes)
{
    // The text keeps the bytes.
    m_read.bytes.clear();
    m_text.index();
}

QString ProfileSnapshot::value(const QString &section, const QString &key, const QString &defaultValue,
                               qint32 capacity) const
{
    if (capacity < 1)
        return {};
    const QByteArray fallback = GbkCodec::encode(defaultValue);
    const QByteArrayView source =
        m_text.value(GbkCodec::encode(section), GbkCodec::encode(key)).value_or(QByteArrayView(fallback));
    return GbkCodec::decode(source.first(GbkChars::fittingPrefix(source, capacity - 1)));
}
