#pragma once

#include "favorites/found_bookmark.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

// The Bookmarks file of Chromium and Chrome: JSON, its three roots (bookmark bar, other, mobile)
// holding nodes of type "url" and folders of type "folder" with their children.
namespace ChromiumBookmarks {

// Every url node, root by root, in the browser's order, with its folders (the root's name first);
// nothing when the bytes are no such file.
std::optional<QList<FoundBookmark>> read(QByteArrayView json);

} // namespace ChromiumBookmarks
