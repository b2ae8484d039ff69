#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// The number at the start of a stored text: leading blanks are skipped, then an optional sign,
// digits and an optional fraction are taken, and reading stops at the first other character
// ("12abc" is 12, "abc" and "" are 0). Empty when the number lies beyond the range of a double;
// one too small for a double is 0.
std::optional<double> leadingNumber(QStringView text);

// The nearest integer, a tie going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double nearestInteger(double value);

// nearestInteger as a signed 16-bit integer; empty outside -32768..32767.
std::optional<qint16> toInt16(double value);
