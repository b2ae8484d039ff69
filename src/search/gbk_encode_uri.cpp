#include "search/gbk_encode_uri.h"

#include "core/gbk_codec.h"

QString GBKEncodeURI(const QString &text)
{
    static constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
    const QByteArray bytes = GbkCodec::encode(text);
    QString result;
    result.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        result += u'%';
        result += QChar(hexDigits[value >> 4]);
        result += QChar(hexDigits[value & 0xF]);
    }
    return result;
}
