/*
 * Strict digit parsers for the count and the section numbers of a list file, and the damage test
 * that takes what they led to.
 */
#include "core/list_file_rules.h"

#include <algorithm>

std::optional<int> storedCount(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    int count = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        count = count * 10 + (c.unicode() - u'0');
        // Tested after every digit, so count is at most 327679 here and cannot overflow.
        if (count > ListCapacity)
            return std::nullopt;
    }
    return count;
}

std::optional<int> entryNumber(QByteArrayView text, int count)
{
    // Five digits are enough for 32767 and keep number below 100000; refusing a leading zero also
    // rules out entry 0.
    if (text.isEmpty() || text.size() > 5 || text.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number <= count ? std::optional<int>(number) : std::nullopt;
}

bool isDamagedListFile(QByteArrayView bytes, std::optional<int> count, qsizetype entries)
{
    if (bytes.contains('\0'))
        return true;
    // What an editor leaves when everything was deleted holds nothing to lose.
    const bool blank = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (blank)
        return false;
    // Only a total absence of entries counts: 3 entries under a count of 5 pass.
    return !count || (*count > 0 && entries == 0);
}
