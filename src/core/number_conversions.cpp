#include "core/number_conversions.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';

    // The leading "0" lets ".5" through and keeps an empty number at 0.
    std::string digits = "0";
    bool wholePart = false;
    for (; isDigit(text, at); ++at) {
        digits += char(text[at].unicode());
        wholePart = wholePart || text[at] != u'0';
    }
    if (at < text.size() && text[at] == u'.' && isDigit(text, at + 1)) {
        digits += '.';
        for (++at; isDigit(text, at); ++at)
            digits += char(text[at].unicode());
    }

    double value = 0;
    const std::from_chars_result result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Only a number with a whole part can be too large; without one it is too small.
        if (wholePart)
            return std::nullopt;
        value = 0;
    }
    return negative ? -value : value;
}

double nearestInteger(double value)
{
    // The default rounding mode, which the program never changes, takes ties to even.
    return std::nearbyint(value);
}

std::optional<qint16> toInt16(double value)
{
    const double rounded = nearestInteger(value);
    if (!(rounded >= -32768 && rounded <= 32767))
        return std::nullopt;
    return qint16(rounded);
}
