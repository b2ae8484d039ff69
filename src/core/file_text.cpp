/*
 * Both entry points look for a byte-order mark first and share one decoder for marked bytes.
 * Without a mark they differ: decode goes through GbkCodec, while toGbk hands the bytes back
 * untouched.
 */
#include "core/file_text.h"

#include "core/gbk_codec.h"

#include <QStringDecoder>

#include <optional>

namespace {

struct Marked
{
    QStringConverter::Encoding encoding;
    qsizetype markSize;
};

std::optional<Marked> byteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Marked{QStringConverter::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return Marked{QStringConverter::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return Marked{QStringConverter::Utf16BE, 2};
    return std::nullopt;
}

QString decodeMarked(const Marked &marked, QByteArrayView bytes)
{
    // Stateless: the bytes are the whole file, so a sequence cut off at its end is a fault.
    QStringDecoder decoder(marked.encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes.sliced(marked.markSize));
}

} // namespace

namespace FileText {

QString decode(QByteArrayView bytes)
{
    if (const std::optional<Marked> marked = byteOrderMark(bytes))
        return decodeMarked(*marked, bytes);
    return GbkCodec::decode(bytes);
}

Gbk toGbk(const QByteArray &bytes)
{
    const std::optional<Marked> marked = byteOrderMark(bytes);
    // Skipping the codec keeps even malformed GBK byte for byte, and it is not reported as lost.
    if (!marked)
        return {bytes, false};
    const QString text = decodeMarked(*marked, bytes);
    QByteArray gbk = GbkCodec::encode(text);
    // A "?" put in for a missing character makes the round trip differ; a "?" already in the text
    // comes back equal.
    const bool lost = GbkCodec::decode(gbk) != text;
    return {std::move(gbk), lost};
}

} // namespace FileText
