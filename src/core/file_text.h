#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of a file: GBK, the program's own encoding, unless the file starts with a byte-order
// mark, as an editor writes one when it saves as UTF-8 or as UTF-16 ("Unicode"). The program
// always writes GBK, so such a file becomes GBK at its next save.
namespace FileText {

// The text of the bytes: after a UTF-8, UTF-16LE or UTF-16BE byte-order mark in that encoding
// (the mark is no part of the text), otherwise GBK. Bytes that are not valid in their encoding
// become U+FFFD.
QString decode(QByteArrayView bytes);

struct Gbk
{
    QByteArray bytes;
    // The text held characters that GBK cannot represent; bytes holds "?" for each.
    bool lostCharacters = false;
};

// The bytes as GBK: unchanged without a byte-order mark, else the text they hold converted.
Gbk toGbk(const QByteArray &bytes);

} // namespace FileText
