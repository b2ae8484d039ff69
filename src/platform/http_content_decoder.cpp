/*
 * Feeds a reply's bytes through zlib piece by piece and appends what comes out to the caller's
 * array. The coding is fixed at construction, but the zlib stream is made only when the first
 * bytes of a compressed body arrive, since they decide how a deflate body is framed. The stream
 * and the end mark carry over from one decode call to the next, so the pieces must come in order.
 */
#include "platform/http_content_decoder.h"

#include <zlib.h>

#include <array>

struct HttpContentDecoder::Stream
{
    z_stream z{};
    ~Stream() { inflateEnd(&z); }
};

std::optional<HttpContentDecoder::Coding> HttpContentDecoder::codingNamed(QByteArrayView header)
{
    const QByteArray name = header.trimmed().toByteArray().toLower();
    if (name.isEmpty() || name == "identity")
        return Coding::Identity;
    if (name == "gzip" || name == "x-gzip")
        return Coding::Gzip;
    if (name == "deflate")
        return Coding::Deflate;
    return std::nullopt;
}

HttpContentDecoder::HttpContentDecoder(Coding coding) : m_coding(coding) {}

HttpContentDecoder::~HttpContentDecoder() = default;

bool HttpContentDecoder::start(QByteArrayView firstBytes)
{
    // "deflate" should carry a zlib header, yet some servers send the bare stream; the header's
    // check bits tell the two apart.
    int windowBits = 15 + 16;
    // zlib reads the framing from the window bits: 15 + 16 = 31 expects a gzip wrapper, 15 a zlib
    // header and -15 a bare stream.
    if (m_coding == Coding::Deflate) {
        // For example 0x78 0x9C: the low four bits of 0x78 are 8, and 0x789C = 30876 = 31 * 996,
        // so this is a zlib header.
        const bool zlibHeader = firstBytes.size() >= 2 && (uchar(firstBytes[0]) & 0x0F) == 8 &&
                                ((uchar(firstBytes[0]) << 8) | uchar(firstBytes[1])) % 31 == 0;
        windowBits = zlibHeader ? 15 : -15;
    }
    m_stream = std::make_unique<Stream>();
    if (inflateInit2(&m_stream->z, windowBits) == Z_OK)
        return true;
    m_stream.reset();
    return false;
}

bool HttpContentDecoder::decode(QByteArrayView bytes, QByteArray &decoded, qsizetype limit)
{
    if (m_coding == Coding::Identity) {
        decoded.append(bytes);
        return true;
    }
    if (bytes.isEmpty())
        return true;
    if (m_ended)
        return false; // bytes after the end of the stream
    if (!m_stream && !start(bytes))
        return false;
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    std::array<char, 64 * 1024> piece;
    // Output left inside zlib when the piece filled up comes out on the next round.
    do {
        z.next_out = reinterpret_cast<Bytef *>(piece.data());
        z.avail_out = uInt(piece.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return false;
        // The limit is looked at after each piece, so decoded can pass it by up to 64 KiB; the
        // caller tells an oversized body by its size, not by the return value.
        decoded.append(piece.data(), qsizetype(piece.size() - z.avail_out));
        if (status == Z_STREAM_END) {
            m_ended = true;
            return z.avail_in == 0;
        }
        // No progress was possible, as when the last round used up the input and filled the piece
        // exactly. That is no damage: the stream waits for the next call's bytes.
        if (status == Z_BUF_ERROR)
            break;
    } while ((z.avail_in > 0 || z.avail_out == 0) && decoded.size() <= limit);
    return true;
}

bool HttpContentDecoder::isComplete() const
{
    return m_coding == Coding::Identity || m_ended;
}
