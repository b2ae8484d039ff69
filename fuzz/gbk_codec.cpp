#include "core/gbk_codec.h"

#include "fuzz_check.h"

// Any bytes decode to at most one character each and never to nothing; the text they give encodes
// back to bytes that decode to it again, with "?" for what was no GBK. Any UTF-16 text encodes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString text = GbkCodec::decode(bytes);
    FUZZ_CHECK(text.size() <= bytes.size() && text.isEmpty() == bytes.isEmpty());
    QString asStored = text;
    asStored.replace(QChar::ReplacementCharacter, u'?');
    FUZZ_CHECK(GbkCodec::decode(GbkCodec::encode(text)) == asStored);

    const QStringView units(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const QByteArray encoded = GbkCodec::encode(units);
    FUZZ_CHECK(encoded.size() <= 2 * units.size() && encoded.isEmpty() == units.isEmpty());
    return 0;
}
