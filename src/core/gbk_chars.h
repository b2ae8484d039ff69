#pragma once

#include <QByteArrayView>

// Walking GBK bytes character by character. A trail byte can look like an ASCII letter or a
// bracket (0x40..0xFE), so code that looks for such characters must step over whole characters.
namespace GbkChars {

// The byte length of the character starting at bytes[at]: 2 for a lead byte (0x81..0xFE)
// followed by a trail byte, 1 for anything else (ASCII, a stray byte, a lead byte at the end).
qsizetype length(QByteArrayView bytes, qsizetype at);

// The length of the longest run of whole characters at the start of bytes that fits in limit bytes.
qsizetype fittingPrefix(QByteArrayView bytes, qsizetype limit);

} // namespace GbkChars
