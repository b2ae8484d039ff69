/*
 * Writes each byte as its high and low four bits, so 0x4A becomes "%4A".
 */
#include "core/percent_encoding.h"

QString percentEncodeEveryByte(QByteArrayView bytes)
{
    static constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
    QString result;
    result.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        // A negative char would index outside the digit table.
        const auto value = static_cast<unsigned char>(byte);
        result += u'%';
        result += QChar(hexDigits[value >> 4]);
        result += QChar(hexDigits[value & 0xF]);
    }
    return result;
}
