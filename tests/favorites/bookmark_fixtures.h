#pragma once

#include <QByteArray>

// Bookmark files as the browsers export them, written by hand from the format's description.
namespace BookmarkFixtures {

// Chromium and Chrome: the bookmark bar as a folder flagged for the toolbar, icons inline, a
// nested folder, and a bookmarklet.
inline const QByteArray ChromiumExport = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000100" PERSONAL_TOOLBAR_FOLDER="true">书签栏</H3>
    <DL><p>
        <DT><A HREF="https://www.example.cn/" ADD_DATE="1700000000" ICON="data:image/png;base64,iVBORw0KGgo=">例子</A>
        <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="0">新闻</H3>
        <DL><p>
            <DT><A HREF="http://news.example.com/a?x=1&amp;y=2" ADD_DATE="1700000001">新闻 &amp; 评论 &lt;早&gt;</A>
        </DL><p>
    </DL><p>
    <DT><A HREF="javascript:alert(1)" ADD_DATE="1700000002">书签小工具</A>
</DL><p>
)html";

// Firefox: a content security policy, tags, a description after a link, a place: query, a local
// file, a separator and the other bookmarks' folder.
inline const QByteArray FirefoxExport = R"html(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<meta http-equiv="Content-Security-Policy"
      content="default-src 'self'; script-src 'none'; img-src data: *; object-src 'none'"></meta>
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>

<DL><p>
    <DT><A HREF="https://www.mozilla.org/zh-CN/" ADD_DATE="1700000000" LAST_MODIFIED="1700000000" ICON_URI="https://www.mozilla.org/favicon.ico" TAGS="web,firefox">Mozilla</A>
    <DD>The browser's home
    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000000" PERSONAL_TOOLBAR_FOLDER="true">书签工具栏</H3>
    <DL><p>
        <DT><A HREF="place:sort=8&amp;maxResults=10" ADD_DATE="1700000000">最常访问</A>
        <DT><A HREF='https://music.example.com/list' ADD_DATE="1700000000">音乐 &#39;精选&#39; &#x266A;</A>
    </DL><p>
    <HR>    <DT><H3 ADD_DATE="1700000000" LAST_MODIFIED="1700000000" UNFILED_BOOKMARKS_FOLDER="true">其他书签</H3>
    <DL><p>
        <DT><A HREF="file:///etc/passwd" ADD_DATE="1700000000">本地文件</A>
        <DT><A HREF=http://plain.example.org/ ADD_DATE=1700000000>不带引号</A>
    </DL><p>
</DL>
)html";

// Chromium's Bookmarks: folders in folders, a bookmarklet, the other bookmarks' root.
inline const QByteArray ChromiumJson = R"json({
 "checksum": "0123456789abcdef",
 "roots": {
  "bookmark_bar": {"children": [
    {"date_added": "13300000000000000", "guid": "a", "id": "5", "name": "例子", "type": "url",
     "url": "https://www.example.cn/"},
    {"children": [
      {"children": [{"id": "8", "name": "深处", "type": "url", "url": "http://deep.example.com/"}],
       "id": "7", "name": "里层", "type": "folder"},
      {"id": "9", "name": "小工具", "type": "url", "url": "javascript:alert(1)"}],
     "id": "6", "name": "外层", "type": "folder"}],
   "id": "1", "name": "Bookmarks bar", "type": "folder"},
  "other": {"children": [{"id": "10", "name": "其他", "type": "url", "url": "https://other.example.com/"}],
   "id": "2", "name": "Other bookmarks", "type": "folder"},
  "synced": {"children": [], "id": "3", "name": "Mobile bookmarks", "type": "folder"}
 },
 "version": 1
})json";

} // namespace BookmarkFixtures
