#pragma once

#include "favorites/favorite.h"
#include "favorites/found_bookmark.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an import takes of the bookmarks it found: only web addresses, each once, none that the
// favourites hold already, with a name the favourites file can keep on its line (the address when
// the bookmark has no title).
namespace BookmarkImport {

struct Candidate
{
    enum class Status
    {
        New,         // offered, ticked
        InFavorites, // the favourites hold its address already: shown, never taken
        Repeated,    // an earlier bookmark of the list has its address: shown, never taken
    };
    Favorite favorite;
    QString folder; // the folders it was in, for the list ("书签栏 / 新闻")
    Status status = Status::New;
};

// The address as the favourites take it: an http or https address with a host, in its encoded
// form when GBK cannot hold it as written; nothing for any other (javascript:, file:, garbage).
std::optional<QString> webAddress(const QString &address);

// The type a bookmark's folders give it: the innermost folder named like a type (综合类型, 影音娱乐),
// so that an export and its import keep the types; 综合类型 ("G") when none is.
QString favoriteType(const QStringList &folders);

// 综合类型 for "G", 影音娱乐 for "M".
QString typeText(const QString &type);

// The bookmarks that are web addresses, in their order, marked against the favourites and
// against each other.
QList<Candidate> candidates(const QList<FoundBookmark> &found, const QList<Favorite> &favorites);

// Whether GBK holds the text, so that the favourites file keeps it as it is.
bool gbkHolds(const QString &text);

} // namespace BookmarkImport
