#include "core/gbk_codec.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <memory>

namespace {

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's own substitution drops the default-ignorable characters (U+200B, U+202C, U+FEFF ...)
// instead of substituting them; here every character that GBK cannot hold becomes "?".
void substituteEveryCharacter(const void *, UConverterFromUnicodeArgs *args, const UChar *, int32_t, UChar32,
                              UConverterCallbackReason reason, UErrorCode *status)
{
    if (reason > UCNV_IRREGULAR)
        return; // a reset, close or clone of the converter: nothing to write
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(args, 0, status);
}

Converter openGbk()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-936", &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setSubstChars(converter.get(), "?", 1, &status);
    ucnv_setFromUCallBack(converter.get(), substituteEveryCharacter, nullptr, nullptr, nullptr, &status);
    return converter;
}

// Opening a converter costs more than converting a short name or value, and a profile file of
// thousands of keys converts every one: each thread keeps one converter, reset before each use.
UConverter *gbk()
{
    thread_local const Converter converter = openGbk();
    if (converter)
        ucnv_reset(converter.get());
    return converter.get();
}

} // namespace

namespace GbkCodec {

QByteArray encode(QStringView text)
{
    if (text.isEmpty())
        return {};
    // GBK keeps ASCII as it is, and most names and values are plain ASCII: no converter needed.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    UConverter *converter = gbk();
    if (!converter)
        return {};
    // GBK never needs more than two bytes for one UTF-16 unit.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    bytes.truncate(length);
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    UConverter *converter = gbk();
    if (!converter)
        return {};
    // One byte never yields more than one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()),
                                         int32_t(text.size()), bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return {};
    text.truncate(length);
    return text;
}

} // namespace GbkCodec
