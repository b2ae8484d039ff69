/*
 * Checks an address and a name as typed for the dialog that edits a favourite, and returns at the
 * first test that fails.
 */
#include "favorites/favorite_check.h"

#include <QStringList>

#include <algorithm>

namespace {

// Tested in this order; ".so NEW" and ".co.NEW" stand as the dialogs have always listed them.
const QStringList KnownEndings = {
    QStringLiteral(".cn"),     QStringLiteral(".com"),    QStringLiteral(".net"), QStringLiteral(".cc"),
    QStringLiteral(".com.cn"), QStringLiteral(".mobi"),   QStringLiteral(".org"), QStringLiteral(".gov.cn"),
    QStringLiteral(".so NEW"), QStringLiteral(".name"),   QStringLiteral(".me"),  QStringLiteral(".co.NEW"),
    QStringLiteral(".net.cn"), QStringLiteral(".org.cn"), QStringLiteral(".tel"), QStringLiteral(".info"),
    QStringLiteral(".biz"),    QStringLiteral(".tv"),     QStringLiteral(".hk"),  QStringLiteral(".asia"),
};

} // namespace

std::optional<FavoriteFault> findFavoriteFault(const QString &address, const QString &name)
{
    // Only empty text counts: a name of one blank passes.
    if (address.isEmpty() || name.isEmpty())
        return FavoriteFault::Incomplete;
    if (address.contains(u'\r') || address.contains(u'\n'))
        return FavoriteFault::LineBreak;
    if (std::none_of(KnownEndings.begin(), KnownEndings.end(),
                     [&](const QString &ending) { return address.contains(ending); }))
        return FavoriteFault::UnknownEnding;
    // Secure addresses are as welcome as plain ones.
    if (!address.contains(u"http://") && !address.contains(u"https://"))
        return FavoriteFault::NoWebScheme;
    return std::nullopt;
}
