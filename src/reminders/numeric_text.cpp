#include "reminders/numeric_text.h"

#include <QLocale>
#include <QRegularExpression>

std::optional<double> numericValue(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.capturedView(1), &ok);
    // A number beyond the range of a double is no number either.
    return ok ? std::optional<double>(value) : std::nullopt;
}
