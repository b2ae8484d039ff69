/*
 * Checks how bookmarks are found and read where browsers keep them on disk. Temporary directories
 * stand in for a home or a profile: the first test lays out profile folders and asks
 * BrowserBookmarks::installed for its sources, while the others write a single file and read it
 * through FirefoxPlaces::read or, by kind of source, through BrowserBookmarks::read. Firefox
 * databases come from PlacesFixture, whose lifetime matters: closed before reading in most tests,
 * kept open in the one about the log. A file that cannot be read must give nullopt, and
 * BrowserBookmarks::read adds a sentence that says why.
 */
#include "bookmark_fixtures.h"
#include "favorites/bookmark_import.h"
#include "favorites/browser_bookmarks.h"
#include "favorites/firefox_places.h"
#include "places_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Makes the folders of the path first, since QFile creates none. QVERIFY returns only from this
// helper: a failed open is recorded as a failure, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Captions alone show which sources were found and in what order; the path is checked separately.
QStringList captionsOf(const QList<BrowserBookmarks::Source> &sources)
{
    QStringList captions;
    for (const BrowserBookmarks::Source &source : sources)
        captions.append(source.caption);
    return captions;
}

} // namespace

class TestBrowserBookmarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The profiles of each browser that hold bookmarks; the first profile first, then by name.
    void findsTheInstalledBrowsers()
    {
        // Profile 2 is written before Default, so the expected order cannot come from the order of
        // creation. Profile 3 and Crash Reports hold no bookmark file and must not appear. The
        // contents do not matter at this stage: even an empty places.sqlite counts as a source.
        QTemporaryDir home;
        writeFile(home.filePath(u".config/chromium/Profile 2/Bookmarks"_s), "{}");
        writeFile(home.filePath(u".config/chromium/Default/Bookmarks"_s), "{}");
        writeFile(home.filePath(u".config/chromium/Profile 3/Preferences"_s), "{}");
        writeFile(home.filePath(u".config/google-chrome/Profile 1/Bookmarks"_s), "{}");
        writeFile(home.filePath(u".mozilla/firefox/ab12.default-release/places.sqlite"_s), "");
        writeFile(home.filePath(u".mozilla/firefox/Crash Reports/events"_s), "");
        const QList<BrowserBookmarks::Source> sources = BrowserBookmarks::installed(home.path());
        QCOMPARE(captionsOf(sources),
                 (QStringList{u"Chromium（Default）"_s, u"Chromium（Profile 2）"_s,
                              u"Google Chrome（Profile 1）"_s, u"Firefox（ab12.default-release）"_s}));
        QCOMPARE(sources.last().path,
                 home.filePath(u".mozilla/firefox/ab12.default-release/places.sqlite"_s));
        // A home directory that does not exist gives an empty list.
        QVERIFY(BrowserBookmarks::installed(home.filePath(u"nobody"_s)).isEmpty());
    }

    // Firefox's bookmarks in their folders and order; the tags are no bookmarks of their own.
    void readsFirefoxsPlaces()
    {
        QTemporaryDir profile;
        const QString path = profile.filePath(u"places.sqlite"_s);
        {
            // The inner scope closes the database before it is read below.
            PlacesFixture places(path);
            // 第二 goes in first and has the lower id but the higher position, so only sorting by
            // position gives the expected order.
            places.bookmark(10, 3, 1, u"第二"_s, u"https://second.example.com/"_s);
            places.bookmark(11, 3, 0, u"第一"_s, u"https://first.example.com/"_s);
            places.folder(12, 3, 2, u"影音娱乐"_s);
            places.bookmark(13, 12, 0, u"音乐"_s, u"http://music.example.com/"_s);
            places.bookmark(14, 2, 0, u"菜单里"_s, u"http://menu.example.com/"_s, u"网页的标题"_s);
            // Without a title of its own the bookmark takes that of the page; the one before has
            // both and keeps its own.
            places.bookmark(19, 2, 1, QString(), u"http://untitled.example.com/"_s, u"网页的标题"_s);
            places.bookmark(15, 5, 0, u"本地"_s, u"file:///etc/passwd"_s);
            // Folder 16 lies under the tags root, id 4, so neither it nor the link inside may show
            // up in the result.
            places.folder(16, 4, 0, u"a-tag"_s);
            places.bookmark(17, 16, 0, u"标签"_s, u"http://tagged.example.com/"_s);
            // A row of type 3, neither link nor folder and without a page; it must be passed over
            // without disturbing its neighbours.
            places.run(u"INSERT INTO moz_bookmarks (id, type, parent, position) VALUES (18, 3, 3, 3)"_s);
        }
        // The roots follow their positions, menu before toolbar before unfiled. Their names are
        // the Chinese ones and not the stored titles such as menu.
        const QList<FoundBookmark> expected = {
            {u"http://menu.example.com/"_s, u"菜单里"_s, {u"书签菜单"_s}},
            {u"http://untitled.example.com/"_s, u"网页的标题"_s, {u"书签菜单"_s}},
            {u"https://first.example.com/"_s, u"第一"_s, {u"书签工具栏"_s}},
            {u"https://second.example.com/"_s, u"第二"_s, {u"书签工具栏"_s}},
            {u"http://music.example.com/"_s, u"音乐"_s, {u"书签工具栏"_s, u"影音娱乐"_s}},
            {u"file:///etc/passwd"_s, u"本地"_s, {u"其他书签"_s}}};
        QCOMPARE(FirefoxPlaces::read(path), std::optional(expected));
        const QList<BookmarkImport::Candidate> candidates = BookmarkImport::candidates(expected, {});
        // Six links were read and five remain, as the file: link is no web address. Index 4 is
        // therefore the music link, whose M comes from its folder 影音娱乐.
        QCOMPARE(candidates.size(), 5);
        QCOMPARE(candidates[4].favorite, (Favorite{u"http://music.example.com/"_s, u"音乐"_s, u"M"_s}));
    }

    // The copy is read, not the file: it stays as it was, and what Firefox keeps in its log counts.
    void readsFirefoxsLogThroughACopy()
    {
        QTemporaryDir profile;
        const QString path = profile.filePath(u"places.sqlite"_s);
        // No inner scope here: SQLite folds the log into the main file when the last connection
        // closes, and then there would be no log left to test.
        PlacesFixture places(path);
        places.run(u"PRAGMA journal_mode=WAL"_s);
        places.bookmark(10, 3, 0, u"日志里"_s, u"https://logged.example.com/"_s);
        // Makes sure of the precondition: the new row really is in the log, so finding it proves
        // that the log was read.
        QVERIFY(QFileInfo(path + u"-wal"_s).size() > 0);
        // The main file's bytes before the read, to be compared at the end; reading must not write
        // the log back into it.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const std::optional<QList<FoundBookmark>> found = FirefoxPlaces::read(path);
        QVERIFY(found);
        QCOMPARE(found->size(), 1);
        QCOMPARE(found->first().address, u"https://logged.example.com/"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A loop of folders in a damaged database ends.
    void aLoopOfFoldersEnds()
    {
        QTemporaryDir profile;
        const QString path = profile.filePath(u"places.sqlite"_s);
        {
            PlacesFixture places(path);
            places.folder(12, 3, 0, u"甲"_s);
            places.folder(13, 12, 0, u"乙"_s);
            // Folder 12 lies in 3 and 13 in 12; putting 3 into 13 closes the circle 3, 12, 13, 3.
            places.run(u"UPDATE moz_bookmarks SET parent = 13 WHERE id = 3"_s);
            places.bookmark(14, 13, 1, u"圈里"_s, u"http://loop.example.com/"_s);
        }
        // Returning a list at all is what counts. Which links it holds is left open, since the
        // circle no longer hangs from the root.
        QVERIFY(FirefoxPlaces::read(path));
    }

    void refusesWhatIsNoPlacesDatabase_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // SQLite takes a file of zero bytes for an empty database, so opening works and the
        // refusal has to come from the missing tables.
        QTest::newRow("empty file, no tables") << QByteArray();
        QTest::newRow("text") << QByteArray("not a database");
        QTest::newRow("JSON") << BookmarkFixtures::ChromiumJson;
    }
    void refusesWhatIsNoPlacesDatabase()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir profile;
        writeFile(profile.filePath(u"places.sqlite"_s), bytes);
        QCOMPARE(FirefoxPlaces::read(profile.filePath(u"places.sqlite"_s)), std::nullopt);
        // A path without a file gives the same answer as a damaged one.
        QCOMPARE(FirefoxPlaces::read(profile.filePath(u"missing.sqlite"_s)), std::nullopt);
    }

    // Each kind of source read as the import reads it, and why one could not be.
    void readsEachSource_data()
    {
        // The kind travels through the table as an int and is cast back in the test. A count of -1
        // means that no list came back, which differs from 0, a list without links.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("problem");
        const int chromium = int(BrowserBookmarks::Source::Kind::Chromium);
        const int file = int(BrowserBookmarks::Source::Kind::File);
        // Four and five links include the javascript:, place: and file: ones, because this step
        // reads without filtering.
        QTest::newRow("Chromium") << chromium << BookmarkFixtures::ChromiumJson << 4 << QString();
        QTest::newRow("Chromium, damaged")
            << chromium << QByteArray("{\"roots\": ") << -1 << u"它不是 Chromium 的书签文件"_s;
        QTest::newRow("bookmark file") << file << BookmarkFixtures::FirefoxExport << 5 << QString();
        // 64 * 1024 * 1024 is 67108864 bytes; one byte more is the smallest size that must be
        // refused. The blanks would otherwise read as a file without links, so the problem text
        // shows that the size was the reason.
        QTest::newRow("bookmark file of 64 MB and a byte")
            << file << QByteArray(64 * 1024 * 1024 + 1, ' ') << -1 << u"它大于这种文件 64 MB 的上限"_s;
    }
    void readsEachSource()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Bookmarks"_s);
        writeFile(path, bytes);
        const BrowserBookmarks::Read read =
            BrowserBookmarks::read({BrowserBookmarks::Source::Kind(kind), u"来源"_s, path});
        // Turns a missing list into -1 to match the table, and a present one into its size.
        QCOMPARE(read.bookmarks ? int(read.bookmarks->size()) : -1, count);
        QCOMPARE(read.problem, problem);
    }
};

// Creates a QCoreApplication but no GUI; Qt SQL needs one to load its driver.
QTEST_GUILESS_MAIN(TestBrowserBookmarks)
#include "tst_browser_bookmarks.moc"
