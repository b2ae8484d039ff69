#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text to and from the GBK code page (Windows code page 936), the encoding of every file the
// program reads or writes.
namespace GbkCodec {

// A character that GBK cannot represent becomes "?" (0x3F); nothing is dropped.
QByteArray encode(QStringView text);

// Every byte is decoded; a byte sequence that is not GBK becomes U+FFFD rather than vanishing.
QString decode(QByteArrayView bytes);

} // namespace GbkCodec
