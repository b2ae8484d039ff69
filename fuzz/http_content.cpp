#include "platform/http_content_decoder.h"

#include "fuzz_check.h"

namespace {

constexpr qsizetype Limit = 4096;
// What one round of inflating adds at most once the limit is passed.
constexpr qsizetype Piece = 64 * 1024;

} // namespace

// Any reply body in each content coding, arriving in two parts as a reply's bytes do: what is
// decoded stops growing soon after it passes the limit, so that a small body cannot unfold into a
// huge one. The first byte picks where the body is cut.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView body(data, qsizetype(size));
    const qsizetype cut = body.isEmpty() ? 0 : uchar(body[0]) % (body.size() + 1);
    for (const auto coding : {HttpContentDecoder::Coding::Identity, HttpContentDecoder::Coding::Gzip,
                              HttpContentDecoder::Coding::Deflate}) {
        HttpContentDecoder decoder(coding);
        QByteArray decoded;
        if (!decoder.decode(body.first(cut), decoded, Limit))
            continue;
        if (decoded.size() > Limit)
            continue; // the request stops here as too large
        decoder.decode(body.sliced(cut), decoded, Limit);
        if (coding != HttpContentDecoder::Coding::Identity)
            FUZZ_CHECK(decoded.size() <= Limit + Piece);
        decoder.isComplete();
    }
    return 0;
}
