/*
 * Turns text into GBK bytes, then percent-encodes them for a URL.
 */
#include "search/gbk_encode_uri.h"

#include "core/gbk_codec.h"
#include "core/percent_encoding.h"

QString GBKEncodeURI(const QString &text)
{
    return percentEncodeEveryByte(GbkCodec::encode(text));
}
