#pragma once

#include "favorites/favorite.h"
#include "favorites/found_bookmark.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The Netscape bookmark file every browser imports and exports: <DT><A HREF=…>title</A> for a
// bookmark, <DT><H3>name</H3> followed by a <DL> list for a folder.
namespace BookmarkHtml {

// Every link of the file, in its order, with the folders it is in. Forgiving, as browsers are: tags
// left open, unknown tags and any bytes between them are passed over. UTF-8 unless the file
// declares GBK (or GB2312, GB18030) or its bytes are no UTF-8, as the old exports of Chinese
// systems are.
QList<FoundBookmark> read(QByteArrayView bytes);

// The favourites as such a file, in UTF-8 with the charset declared: each run of entries of one
// type in a folder named by the type (综合类型, 影音娱乐), so that an import gives the types back.
QByteArray write(const QList<Favorite> &favorites);

} // namespace BookmarkHtml
