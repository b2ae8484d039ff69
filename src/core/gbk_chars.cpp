/*
 * Walks GBK bytes by lead and trail pairs, so a walk must begin on a character boundary.
 */
#include "core/gbk_chars.h"

namespace GbkChars {

qsizetype length(QByteArrayView bytes, qsizetype at)
{
    const auto lead = uchar(bytes[at]);
    if (lead < 0x81 || lead == 0xFF || at + 1 >= bytes.size())
        return 1;
    const auto trail = uchar(bytes[at + 1]);
    return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1;
}

qsizetype fittingPrefix(QByteArrayView bytes, qsizetype limit)
{
    qsizetype end = 0;
    while (end < bytes.size()) {
        const qsizetype next = end + length(bytes, end);
        // With limit 3, two double-byte characters give 2, since the second ends at 4.
        if (next > limit)
            break;
        end = next;
    }
    return end;
}

} // namespace GbkChars
