#pragma once

#include <QString>

#include <optional>

// The general numeric test of a text: digits with an optional sign, a fraction or an exponent, and
// blanks around them ("12", " -3.5 ", "1e3", ".5"). Letters and the empty text are no number.
// The value when the text passes, nothing otherwise.
std::optional<double> numericValue(const QString &text);
