/*
 * Boils a profile file down to a hash of the first value of each section and key, then answers
 * reads from that hash alone. The public constructors both end in keepValues, which leaves the
 * splitting of lines to ProfileText::scan. value() folds the names it is asked for just as scan
 * folds those it reports, so lookups match in either letter case.
 */
#include "core/profile_snapshot.h"

#include "core/gbk_chars.h"
#include "core/gbk_codec.h"
#include "core/profile_text.h"

ProfileSnapshot::ProfileSnapshot(const QString &path, FileKind kind)
    : ProfileSnapshot(readGbkFile(path, kind))
{
}

ProfileSnapshot::ProfileSnapshot(FileRead read) : m_read(std::move(read))
{
    keepValues(m_read.bytes, [](QByteArrayView) { return true; });
    // The values are kept; the rest of the file is not.
    m_read.bytes.clear();
}

ProfileSnapshot::ProfileSnapshot(QByteArrayView bytes,
                                 const std::function<bool(QByteArrayView section)> &wanted)
{
    m_read.outcome = FileRead::Outcome::Read;
    keepValues(bytes, wanted);
}

void ProfileSnapshot::keepValues(QByteArrayView bytes,
                                 const std::function<bool(QByteArrayView section)> &wanted)
{
    ProfileText::scan(bytes, wanted,
                      [this](QByteArrayView section, QByteArrayView key, QByteArrayView value) {
                          std::pair<QByteArray, QByteArray> id{section.toByteArray(), key.toByteArray()};
                          // Repeated keys arrive in file order, so skipping a known id keeps the
                          // first; a bare insert would let the last one win.
                          if (!m_values.contains(id))
                              m_values.insert(std::move(id), value.toByteArray());
                      });
}

QString ProfileSnapshot::value(const QString &section, const QString &key, const QString &defaultValue,
                               qint32 capacity) const
{
    if (capacity < 1)
        return {};
    const QByteArray fallback = GbkCodec::encode(defaultValue);
    const auto found = m_values.constFind({ProfileText::comparableName(GbkCodec::encode(section)),
                                           ProfileText::comparableName(GbkCodec::encode(key))});
    const QByteArrayView source =
        found == m_values.cend() ? QByteArrayView(fallback) : QByteArrayView(*found);
    // One byte of the capacity is held back: 255 keeps at most 254 bytes, and 1 gives an empty
    // text.
    return GbkCodec::decode(source.first(GbkChars::fittingPrefix(source, capacity - 1)));
}
