#pragma once

#include "favorites/found_bookmark.h"

#include <QList>
#include <QString>

#include <optional>

// Firefox's places.sqlite: its bookmarks (moz_bookmarks) and their addresses (moz_places).
namespace FirefoxPlaces {

// Every bookmark under the menu, the toolbar, the other and the mobile bookmarks, in the browser's
// order, with its folders; not the tags. Read from a copy (with the write-ahead log beside it),
// since a running Firefox locks the file. Nothing when it cannot be copied or is no such database.
std::optional<QList<FoundBookmark>> read(const QString &placesPath);

} // namespace FirefoxPlaces
