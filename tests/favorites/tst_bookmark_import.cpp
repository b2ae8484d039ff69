/*
 * Checks the path of bookmarks from a browser's file to the favourites list and back. Bytes go
 * through BookmarkHtml::read or ChromiumBookmarks::read into a flat list of FoundBookmark, each
 * with its folder names from outer to inner; BookmarkImport::candidates then drops what is no web
 * address, derives name and type, and gives each entry a status against the favourites held.
 * BookmarkHtml::write goes the other way, and one test joins both directions into a round trip.
 * Most tests are tables whose _data slot fills the columns that the slot of the same name fetches.
 * The readers keep unwanted schemes on purpose, so filtering is tested apart from parsing.
 */
#include "bookmark_fixtures.h"
#include "core/gbk_codec.h"
#include "favorites/bookmark_html.h"
#include "favorites/bookmark_import.h"
#include "favorites/chromium_bookmarks.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Makes the list known to Qt's meta-type system, so that it can be a column of a test table,
// stored by addColumn and taken out by QFETCH.
Q_DECLARE_METATYPE(QList<FoundBookmark>)

namespace {

using Status = BookmarkImport::Candidate::Status;

// Leaves out status and folder, so that a whole list of entries can be compared in one step, order
// included.
QList<Favorite> favoritesOf(const QList<BookmarkImport::Candidate> &candidates)
{
    QList<Favorite> favorites;
    for (const BookmarkImport::Candidate &candidate : candidates)
        favorites.append(candidate.favorite);
    return favorites;
}

// For tests that care only about which links got through and in what order, not about names or
// types.
QStringList addressesOf(const QList<BookmarkImport::Candidate> &candidates)
{
    QStringList addresses;
    for (const BookmarkImport::Candidate &candidate : candidates)
        addresses.append(candidate.favorite.address);
    return addresses;
}

} // namespace

class TestBookmarkImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every link of each browser's export, in order, with its folders; entities decoded.
    void readsEachBrowsersExport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<FoundBookmark>>("found");
        // The javascript: link is expected as well: the reader reports what the file holds, and
        // only the later step to candidates filters. Its folder list is empty because it lies
        // outside the named folders.
        QTest::newRow("Chromium") << BookmarkFixtures::ChromiumExport
                                  << QList<FoundBookmark>{
                                         {u"https://www.example.cn/"_s, u"例子"_s, {u"书签栏"_s}},
                                         {u"http://news.example.com/a?x=1&y=2"_s,
                                          u"新闻 & 评论 <早>"_s,
                                          {u"书签栏"_s, u"新闻"_s}},
                                         {u"javascript:alert(1)"_s, u"书签小工具"_s, {}}};
        // The place: and file: links are kept here for the same reason. The third title expects
        // its quotes and the note sign as characters, not as entities.
        QTest::newRow("Firefox") << BookmarkFixtures::FirefoxExport
                                 << QList<FoundBookmark>{
                                        {u"https://www.mozilla.org/zh-CN/"_s, u"Mozilla"_s, {}},
                                        {u"place:sort=8&maxResults=10"_s, u"最常访问"_s, {u"书签工具栏"_s}},
                                        {u"https://music.example.com/list"_s,
                                         u"音乐 '精选' ♪"_s,
                                         {u"书签工具栏"_s}},
                                        {u"file:///etc/passwd"_s, u"本地文件"_s, {u"其他书签"_s}},
                                        {u"http://plain.example.org/"_s, u"不带引号"_s, {u"其他书签"_s}}};
        // An old export of a Chinese system: GBK, declared.
        QTest::newRow("GBK declared")
            << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=gb2312\">\r\n<DL><p>\r\n"
               "<DT><A HREF=\"http://www.sina.com.cn/\">" +
                   GbkCodec::encode(u"新浪") + "</A>\r\n</DL><p>\r\n"
            << QList<FoundBookmark>{{u"http://www.sina.com.cn/"_s, u"新浪"_s, {}}};
        // The same without the declaration: its bytes are no UTF-8.
        QTest::newRow("GBK undeclared")
            << "<DL><DT><A HREF=\"http://www.sina.com.cn/\">" + GbkCodec::encode(u"新浪") + "</A></DL>"
            << QList<FoundBookmark>{{u"http://www.sina.com.cn/"_s, u"新浪"_s, {}}};
        // The three bytes of the mark must not hide the first tag or end up in a title. The link
        // also stands outside any DL, which simply leaves it without folders.
        QTest::newRow("UTF-8 byte-order mark")
            << "\xEF\xBB\xBF<DT><A HREF=\"http://a.cn/\">" + u"甲"_s.toUtf8() + "</A>"
            << QList<FoundBookmark>{{u"http://a.cn/"_s, u"甲"_s, {}}};
        // Tags left open: a folder without its </DL>, a link without </A>, a tag without ">".
        QTest::newRow("unclosed tags")
            << QByteArray("<DL><DT><H3>甲<DL><DT><A HREF=\"http://a.cn/\">一<DT><A HREF=\"http://b.cn/\" "
                          "<DT><A HREF=\"http://c.cn/\">三")
            << QList<FoundBookmark>{{u"http://a.cn/"_s, u"一"_s, {u"甲"_s}},
                                    {u"http://c.cn/"_s, u"三"_s, {u"甲"_s}}};
        // The first closing DL ends 甲, so 二 has no folder although the outer list is still open. A
        // reader that forgot to leave the folder would give it {甲}.
        QTest::newRow("folder closed, next link outside")
            << QByteArray("<DL><DT><H3>甲</H3><DL><DT><A HREF=\"http://a.cn/\">一</A></DL>"
                          "<DT><A HREF=\"http://b.cn/\">二</A></DL>")
            << QList<FoundBookmark>{{u"http://a.cn/"_s, u"一"_s, {u"甲"_s}},
                                    {u"http://b.cn/"_s, u"二"_s, {}}};
        // Text without a link is no error for this reader: it returns a plain list, here empty.
        // The Chromium reader below differs, as it reports a foreign file with nullopt.
        QTest::newRow("no bookmark file")
            << QByteArray("just some text, no tags &amp; nothing") << QList<FoundBookmark>{};
    }
    void readsEachBrowsersExport()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<FoundBookmark>, found);
        QCOMPARE(BookmarkHtml::read(file), found);
    }

    // Only http and https addresses with a host enter; one GBK cannot hold goes in its encoded form.
    void takesOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("taken");
        // QTest accepts a value only if its type is exactly that of the column, so the refusal is
        // an empty optional of the right type instead of std::nullopt.
        const std::optional<QString> none;
        QTest::newRow("http") << u"http://a.cn/"_s << std::optional(u"http://a.cn/"_s);
        // Blanks and line breaks are cut off at the ends only; the last rows show that the same
        // characters inside an address refuse it.
        QTest::newRow("https, blanks around")
            << u"  https://a.cn/x \n"_s << std::optional(u"https://a.cn/x"_s);
        // The scheme is recognised in either case, yet the address comes back as it was written,
        // not in lower case.
        QTest::newRow("upper-case scheme") << u"HTTP://A.CN/"_s << std::optional(u"HTTP://A.CN/"_s);
        QTest::newRow("Chinese path GBK holds")
            << u"http://a.cn/新闻"_s << std::optional(u"http://a.cn/新闻"_s);
        // Only the character that GBK lacks is escaped, by its UTF-8 bytes: U+1F600 is F0 9F 98 80
        // and becomes %F0%9F%98%80. The row above stays as it is, since GBK has both of its
        // characters.
        QTest::newRow("path GBK cannot hold")
            << u"http://a.cn/😀"_s << std::optional(u"http://a.cn/%F0%9F%98%80"_s);
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << none;
        QTest::newRow("javascript, upper case") << u"JavaScript:alert(1)"_s << none;
        QTest::newRow("file") << u"file:///etc/passwd"_s << none;
        // This row and the next have a host and are still refused, so a host alone does not let an
        // address in: the scheme must fit too.
        QTest::newRow("file with a host") << u"file://server/share/x"_s << none;
        QTest::newRow("javascript with a host") << u"javascript://a.cn/%0Aalert(1)"_s << none;
        QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << none;
        QTest::newRow("place") << u"place:sort=8"_s << none;
        QTest::newRow("ftp") << u"ftp://a.cn/"_s << none;
        // Here the scheme fits, but the third slash follows at once and leaves the host empty.
        QTest::newRow("no host") << u"http:///x"_s << none;
        QTest::newRow("relative") << u"a.cn/x"_s << none;
        QTest::newRow("empty") << QString() << none;
        // Line breaks, NUL and blanks in the middle are not removed to rescue the address, since
        // what remained would be a different address.
        QTest::newRow("line break inside") << u"http://a.cn/\r\nx"_s << none;
        QTest::newRow("NUL inside") << u"http://a.cn/"_s + QChar(0) + u"x"_s << none;
        QTest::newRow("blank inside") << u"http://a.cn/a b"_s << none;
    }
    void takesOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(std::optional<QString>, taken);
        QCOMPARE(BookmarkImport::webAddress(address), taken);
    }

    // Folders named like a type give it; any other folder gives 综合类型.
    void foldersGiveTheType_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("type");
        // G is the type of 综合类型 and M that of 影音娱乐. Without any folder the answer is G, so a link
        // always has a type.
        QTest::newRow("none") << QStringList() << u"G"_s;
        QTest::newRow("another") << QStringList{u"书签栏"_s, u"音乐"_s} << u"G"_s;
        QTest::newRow("影音娱乐") << QStringList{u"书签栏"_s, u"影音娱乐"_s} << u"M"_s;
        // The type folder need not be the last one: 歌 names no type, so the M of the folder around
        // it holds.
        QTest::newRow("inside 影音娱乐") << QStringList{u"影音娱乐"_s, u"歌"_s} << u"M"_s;
        // Folders run from outer to inner. 综合类型 lies deeper here, and its G wins over the outer M.
        QTest::newRow("综合类型 inside 影音娱乐") << QStringList{u"影音娱乐"_s, u"综合类型"_s} << u"G"_s;
    }
    void foldersGiveTheType()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, type);
        QCOMPARE(BookmarkImport::favoriteType(folders), type);
    }

    // Addresses the favourites hold are marked, so are later repeats; the rest is offered whole.
    void marksWhatTheFavoritesHold()
    {
        // Six links for one favourite. The first two differ from it only in the closing slash or
        // in letter case, the fourth repeats the third without its slash, the fifth is no web
        // address, and the last has no title.
        const QList<FoundBookmark> found = {
            {u"http://news.cn"_s, u"新闻"_s, {u"书签栏"_s}},
            {u"HTTP://NEWS.CN/"_s, u"新闻，再一次"_s, {}},
            {u"https://a.cn/"_s, u" 很长的名称\t第二行\r\n第三行"_s + QChar(0) + u"结束 "_s, {u"影音娱乐"_s}},
            {u"https://a.cn"_s, u"甲"_s, {}},
            {u"javascript:void(0)"_s, u"小工具"_s, {}},
            {u"https://b.cn/"_s, QString(), {u"甲"_s, u"乙"_s}}};
        const QList<Favorite> favorites = {{u"http://news.cn/"_s, u"新闻"_s, u"G"_s}};
        const QList<BookmarkImport::Candidate> candidates = BookmarkImport::candidates(found, favorites);
        // Addresses are compared loosely but kept as found: the first entry still has no slash and
        // the second its capitals. In the third name the ends are trimmed and each control
        // character becomes one blank, so the tab gives one, CR LF two and the NUL one. A link
        // without a title takes its address as name.
        QCOMPARE(favoritesOf(candidates),
                 (QList<Favorite>{{u"http://news.cn"_s, u"新闻"_s, u"G"_s},
                                  {u"HTTP://NEWS.CN/"_s, u"新闻，再一次"_s, u"G"_s},
                                  {u"https://a.cn/"_s, u"很长的名称 第二行  第三行 结束"_s, u"M"_s},
                                  {u"https://a.cn"_s, u"甲"_s, u"G"_s},
                                  {u"https://b.cn/"_s, u"https://b.cn/"_s, u"G"_s}}));
        QList<Status> statuses;
        for (const BookmarkImport::Candidate &candidate : candidates)
            statuses.append(candidate.status);
        // Five statuses for six links, because the javascript: link is dropped, not marked.
        // Repeated means a match earlier in the same import, whereas InFavorites means a match in
        // the list passed in.
        QCOMPARE(statuses, (QList<Status>{Status::InFavorites, Status::InFavorites, Status::New,
                                          Status::Repeated, Status::New}));
        // The folder shown for a candidate is the whole path, joined from outer to inner.
        QCOMPARE(candidates.last().folder, u"甲 / 乙"_s);
    }

    // Chromium's JSON: the three roots in order, folders nested in folders, only url nodes.
    void readsChromiumsJson()
    {
        // 深处 lies two folders down and carries all three names; 小工具 follows it with two, so the
        // reader must return to 外层 after 里层 ends.
        const QList<FoundBookmark> expected = {
            {u"https://www.example.cn/"_s, u"例子"_s, {u"书签栏"_s}},
            {u"http://deep.example.com/"_s, u"深处"_s, {u"书签栏"_s, u"外层"_s, u"里层"_s}},
            {u"javascript:alert(1)"_s, u"小工具"_s, {u"书签栏"_s, u"外层"_s}},
            {u"https://other.example.com/"_s, u"其他"_s, {u"其他书签"_s}}};
        QCOMPARE(ChromiumBookmarks::read(BookmarkFixtures::ChromiumJson), std::optional(expected));
        // The same file once more through the filter: four links are read, three are offered, and
        // the javascript: one is gone. The favourites are empty, so no address can be missing
        // because it is already held.
        QCOMPARE(addressesOf(BookmarkImport::candidates(
                     *ChromiumBookmarks::read(BookmarkFixtures::ChromiumJson), {})),
                 (QStringList{u"https://www.example.cn/"_s, u"http://deep.example.com/"_s,
                              u"https://other.example.com/"_s}));
    }

    void refusesWhatIsNoChromiumFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no JSON") << QByteArray("<DL><DT><A HREF=\"http://a.cn/\">a</A>");
        // The JSON stops inside an array. It must be refused as a whole, not give the part read so
        // far.
        QTest::newRow("cut short") << QByteArray(R"({"roots": {"bookmark_bar": {"children": [)");
        QTest::newRow("no roots") << QByteArray(R"({"version": 1})");
        // Valid JSON that even contains roots, but the outermost value has to be an object, not an
        // array.
        QTest::newRow("an array") << QByteArray(R"([{"roots": {}}])");
        // A hundred thousand opening brackets would exhaust the stack of a parser that recursed
        // without bound; a parse that is given up must come out as nullopt.
        QTest::newRow("nested past the parser's limit")
            << QByteArray(R"({"roots": {"other": {"children": )") + QByteArray(100000, '[');
    }
    void refusesWhatIsNoChromiumFile()
    {
        QFETCH(QByteArray, json);
        // Compares with nullopt and not with an empty list, so that a file of the wrong kind can
        // be told from one without bookmarks.
        QCOMPARE(ChromiumBookmarks::read(json), std::nullopt);
    }

    // Deep folders within the parser's limit read without recursion.
    void readsDeeplyNestedFolders()
    {
        // Builds 500 folders inside each other with a single link at the bottom. Each round opens
        // one object and one array, which must be closed in the same number below.
        QByteArray json = R"({"roots": {"other": {"children": [)";
        const int depth = 500;
        for (int i = 0; i < depth; ++i)
            json += R"({"type": "folder", "name": "f", "children": [)";
        json += R"({"type": "url", "name": "底", "url": "http://bottom.cn/"})";
        for (int i = 0; i < depth; ++i)
            json += "]}";
        // Closes the array and the three objects opened by the first line: other, roots and the
        // document.
        json += "]}}}";
        const std::optional<QList<FoundBookmark>> found = ChromiumBookmarks::read(json);
        QVERIFY(found);
        QCOMPARE(found->size(), 1);
        // 501 names: the 500 folders called f and, in front of them, the name of the root that
        // holds them.
        QCOMPARE(found->first().folders.size(), depth + 1);
    }

    // The export, byte for byte: UTF-8 with its charset declared, escaped, a folder per run of a type.
    void exportsTheFavorites()
    {
        const QList<Favorite> favorites = {{u"http://a.cn/?q=1&r=<2>\"'"_s, u"甲\"乙'丙&<丁>"_s, u"G"_s},
                                           {u"http://b.cn/"_s, u"乙"_s, u"G"_s},
                                           {u"http://m.com/"_s, u"音乐"_s, u"M"_s},
                                           {u"http://c.cn/"_s, u"丙"_s, u"G"_s}};
        // The types run G, G, M, G, which gives three folders and 综合类型 twice: merging both G runs
        // would move 丙 in front of 音乐. Quotes are escaped in titles as well as in addresses, and
        // the apostrophe as &#39;. Lines end in CR LF, which the comparison by bytes also fixes.
        const QByteArray expected =
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
            "<TITLE>Bookmarks</TITLE>\r\n"
            "<H1>Bookmarks</H1>\r\n"
            "<DL><p>\r\n"
            "    <DT><H3>\xE7\xBB\xBC\xE5\x90\x88\xE7\xB1\xBB\xE5\x9E\x8B</H3>\r\n" // 综合类型
            "    <DL><p>\r\n"
            "        <DT><A HREF=\"http://a.cn/?q=1&amp;r=&lt;2&gt;&quot;&#39;\">"
            "\xE7\x94\xB2&quot;\xE4\xB9\x99&#39;\xE4\xB8\x99&amp;&lt;\xE4\xB8\x81&gt;</A>\r\n" // 甲"乙'丙&<丁>
            "        <DT><A HREF=\"http://b.cn/\">\xE4\xB9\x99</A>\r\n"
            "    </DL><p>\r\n"
            "    <DT><H3>\xE5\xBD\xB1\xE9\x9F\xB3\xE5\xA8\xB1\xE4\xB9\x90</H3>\r\n" // 影音娱乐
            "    <DL><p>\r\n"
            "        <DT><A HREF=\"http://m.com/\">\xE9\x9F\xB3\xE4\xB9\x90</A>\r\n"
            "    </DL><p>\r\n"
            "    <DT><H3>\xE7\xBB\xBC\xE5\x90\x88\xE7\xB1\xBB\xE5\x9E\x8B</H3>\r\n"
            "    <DL><p>\r\n"
            "        <DT><A HREF=\"http://c.cn/\">\xE4\xB8\x99</A>\r\n"
            "    </DL><p>\r\n"
            "</DL><p>\r\n";
        QCOMPARE(BookmarkHtml::write(favorites), expected);
        // An empty list still gives the full head and an empty outer DL, without any folder.
        QCOMPARE(BookmarkHtml::write({}),
                 QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
                            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
                            "<TITLE>Bookmarks</TITLE>\r\n<H1>Bookmarks</H1>\r\n<DL><p>\r\n</DL><p>\r\n"));
    }

    // Read back by the import, an export gives the same list: addresses, names and types.
    void anExportReadsBackAsTheSameList()
    {
        // Each entry carries something easily lost on the way: a name that contains a literal
        // &amp; and so needs its ampersand escaped again, two blanks in a row, characters outside
        // ASCII, and a link titled like one type while it lies in the folder of the other.
        QList<Favorite> favorites = {{u"http://a.cn/?q=1&r=<2>"_s, u"甲\"乙'丙&<丁> &amp;"_s, u"G"_s},
                                     {u"http://m.com/"_s, u"音乐  两个空格"_s, u"M"_s},
                                     {u"https://c.cn/新闻"_s, u"Ünïcode 丙"_s, u"G"_s},
                                     {u"http://d.cn/"_s, u"综合类型"_s, u"M"_s}};
        // Numbers divisible by 3 are M and the rest G, so the type keeps changing: 0 is M, 1 and 2
        // are G, 3 is M again. The order survives only if the export starts a new folder at each
        // change.
        for (int i = 0; i < 200; ++i)
            favorites.append({u"http://site%1.com/"_s.arg(i), u"网站 %1"_s.arg(i), i % 3 ? u"G"_s : u"M"_s});
        // No type is written beside a link; it comes back only through the name of the folder
        // around it. The favourites passed are empty, since status plays no part here.
        QCOMPARE(
            favoritesOf(BookmarkImport::candidates(BookmarkHtml::read(BookmarkHtml::write(favorites)), {})),
            favorites);
    }

    // A file of 50 MB of garbage, NUL bytes, unclosed tags, javascript: and file: links around a
    // few real ones: only those enter.
    void hostileInputLetsOnlyWebAddressesIn()
    {
        QByteArray file;
        // Room for the whole file at once, with a margin because the last round runs past 50 MB;
        // this avoids copying a growing array again and again.
        file.reserve(52 * 1024 * 1024);
        // The piece with NUL bytes states its length of 38, because the constructor without a
        // length stops at the first NUL. The piece with three DL tags closes none of them, so the
        // nesting grows with every round.
        const QList<QByteArray> pieces = {
            QByteArray("<DT><A HREF=\"javascript:fetch('http://evil.cn/')\">js</A>"),
            QByteArray("<DT><A HREF=\"file:///home/user/.ssh/id_rsa\">key</A>"),
            QByteArray("<DT><A HREF=\"file://server/share/x\">share</A>"),
            QByteArray("<DT><A HREF=\"javascript://a.cn/%0Aalert(1)\">js with host</A>"),
            QByteArray("<DT><A HREF=\"  jAvAsCrIpT:alert(1)\">js</A>"),
            QByteArray("\0\0\0<A HREF=\"http://nul.cn/\0x\">nul</A>\0", 38),
            QByteArray("<DL><DL><DL><H3>unclosed<H3"),
            QByteArray("<<<<<<<>>>>>>&&&&&&&#;&#xZZ;&#99999999;"),
            QByteArray("<A HREF=\"data:text/html,<script>alert(1)</script>\">data</A>"),
            QByteArray("\xFF\xFE\x81\x30\xA0 random bytes \x01\x02\x03 "),
            QByteArray("<A HREF='http://line.cn/\r\nSet-Cookie: x'>crlf</A>"),
        };
        int real = 0;
        while (file.size() < 50 * 1024 * 1024) {
            for (const QByteArray &piece : pieces)
                file += piece;
            // The division is in whole steps of 5 MB, so a real link enters after the first round
            // past 5 MB, the next past 10 MB, and so on. The last comes with the round that
            // reaches 50 MB, which makes ten, real0 to real9, spread over the whole file.
            if (file.size() / (5 * 1024 * 1024) > real)
                file += "<DT><A HREF=\"https://real" + QByteArray::number(real++) + ".cn/\">真</A>";
        }
        const QList<BookmarkImport::Candidate> candidates =
            BookmarkImport::candidates(BookmarkHtml::read(file), {});
        QStringList expected;
        // Built from the counter of the loop above, so the expectation follows if the sizes are
        // changed.
        for (int i = 0; i < real; ++i)
            expected.append(u"https://real%1.cn/"_s.arg(i));
        // Equality of the whole list checks both sides: no garbage link got in, and no real one
        // was lost or moved.
        QCOMPARE(addressesOf(candidates), expected);
    }
};

// No application object is created; the tests work on byte arrays and strings in memory.
QTEST_APPLESS_MAIN(TestBookmarkImport)
#include "tst_bookmark_import.moc"
