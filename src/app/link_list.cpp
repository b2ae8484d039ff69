#include "app/link_list.h"

#include <QStringList>

namespace {

// Piece i + 1 of the text cut at every `cut`, up to the first `end`, without any "i=".
std::optional<QString> entry(const QString &text, int i, const QString &cut, const QString &end)
{
    const QStringList pieces = text.split(cut);
    if (i + 1 >= pieces.size())
        return std::nullopt;
    const QString &piece = pieces.at(i + 1);
    const qsizetype endAt = piece.indexOf(end);
    if (endAt < 0)
        return std::nullopt;
    return piece.left(endAt).remove(QString::number(i) + u'=');
}

} // namespace

namespace LinkList {

std::optional<QString> caption(const QString &text, int i)
{
    return entry(text, i, QStringLiteral("Caption"), QStringLiteral("Left"));
}

std::optional<QString> address(const QString &text, int i)
{
    return entry(text, i, QStringLiteral("url"), QStringLiteral("link"));
}

} // namespace LinkList
