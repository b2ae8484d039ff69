// Importing and exporting favourites at the size of a large bookmark collection: 10,000
// bookmarks in folders read from a Netscape bookmark file, from Chromium's Bookmarks and from
// Firefox's places.sqlite, and marked against 1,000 favourites; the same shown in the import list;
// and 10,000 favourites exported to a bookmark file. Each should take under 200 ms.

#include "core/atomic_file.h"
#include "favorites/bookmark_html.h"
#include "favorites/bookmark_import.h"
#include "favorites/browser_bookmarks.h"
#include "favorites/import_dialog.h"
#include "platform/web_engine_setup.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Each folder gets Bookmarks / Folders = 100 links. Folders has to divide Bookmarks exactly: the
// division drops the remainder, so the three source writers would write fewer links than Bookmarks
// says.
constexpr int Bookmarks = 10'000;
constexpr int Folders = 100;
constexpr int Held = 1'000;

// arg() fills both %1 markers with the same number, so two different indexes never give the same
// address. held() calls this too, which is how its entries come to match bookmarks in the sources.
QString address(int i)
{
    return QStringLiteral("https://www.site%1.com.cn/频道/index.html?from=bookmark&id=%1").arg(i);
}

QString title(int i)
{
    return QStringLiteral("收藏的网站 %1 — 一个相当长的标题，像网页的标题那样").arg(i);
}

// QFile does not make missing folders, and the Chromium profile lies several levels deep, so the
// parents are made first. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// As a browser exports it: folders of a hundred links, each with its dates and an inline icon.
QByteArray netscapeFile()
{
    QByteArray bytes =
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
        "charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n";
    for (int folder = 0; folder < Folders; ++folder) {
        bytes += "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000000\">文件夹 " +
                 QByteArray::number(folder) + "</H3>\n    <DL><p>\n";
        // Folder 3 takes the bookmarks 300 to 399, so the numbering runs on from one folder to the
        // next. The other two writers split the range the same way, which gives all three sources
        // the same content.
        for (int i = folder * (Bookmarks / Folders); i < (folder + 1) * (Bookmarks / Folders); ++i) {
            // The address holds an ampersand, which must stand escaped inside the HREF attribute.
            // The reader therefore has to undo the escaping before the address can equal one from
            // held().
            bytes += "        <DT><A HREF=\"" + address(i).toHtmlEscaped().toUtf8() +
                     "\" ADD_DATE=\"1700000000\" "
                     "ICON=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAABAAAAAQ\">" +
                     title(i).toUtf8() + "</A>\n";
        }
        bytes += "    </DL><p>\n";
    }
    return bytes + "</DL><p>\n";
}

// All the folders hang under the bookmark bar, while the other root is there with an empty list of
// children. The dates and ids are strings, as Chromium itself writes them.
QByteArray chromiumFile()
{
    QJsonArray folders;
    for (int folder = 0; folder < Folders; ++folder) {
        QJsonArray children;
        for (int i = folder * (Bookmarks / Folders); i < (folder + 1) * (Bookmarks / Folders); ++i) {
            children.append(QJsonObject{{"type", "url"},
                                        {"name", title(i)},
                                        {"url", address(i)},
                                        {"date_added", "13300000000000000"},
                                        {"id", QString::number(i)}});
        }
        folders.append(QJsonObject{
            {"type", "folder"}, {"name", QStringLiteral("文件夹 %1").arg(folder)}, {"children", children}});
    }
    const QJsonObject roots{{"bookmark_bar", QJsonObject{{"children", folders}, {"type", "folder"}}},
                            {"other", QJsonObject{{"children", QJsonArray()}, {"type", "folder"}}}};
    return QJsonDocument(QJsonObject{{"roots", roots}, {"version", 1}}).toJson();
}

bool writePlaces(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    bool written = false;
    {
        // The connection and its queries live in this inner block so that they are gone before
        // removeDatabase() below. Qt warns about a connection still in use if a copy or a query
        // outlives that point.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        database.setDatabaseName(path);
        if (!database.open())
            return false;
        QSqlQuery query(database);
        // The steps are chained, so the first that fails stops the rest. The transaction opens
        // before the inserts: without it SQLite would commit each of the roughly 20,000 rows on
        // its own, which is very slow.
        written =
            query.exec(QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, "
                                      "title LONGVARCHAR)")) &&
            query.exec(QStringLiteral("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, "
                                      "fk INTEGER, parent INTEGER, position INTEGER, title LONGVARCHAR, "
                                      "guid TEXT)")) &&
            database.transaction() &&
            query.exec(QStringLiteral("INSERT INTO moz_bookmarks VALUES (1, 2, NULL, 0, 0, '', "
                                      "'root________'), (3, 2, NULL, 1, 0, 'toolbar', 'toolbar_____')"));
        QSqlQuery folder(database);
        // Type 2 rows are folders and type 1 rows are links. The folders name row 3, the toolbar,
        // as their parent, so that row has to be in the table for the tree to hang together.
        folder.prepare(QStringLiteral("INSERT INTO moz_bookmarks VALUES (?, 2, NULL, 3, ?, ?, NULL)"));
        QSqlQuery place(database);
        place.prepare(QStringLiteral("INSERT INTO moz_places VALUES (?, ?, ?)"));
        QSqlQuery bookmark(database);
        bookmark.prepare(QStringLiteral("INSERT INTO moz_bookmarks VALUES (?, 1, ?, ?, ?, ?, NULL)"));
        for (int f = 0; written && f < Folders; ++f) {
            // Folders and links share the id column of moz_bookmarks, so their ranges must not
            // meet: links take 1,000 to 10,999 and folders 100,000 to 100,099. Raising Bookmarks
            // to 99,001 or more would make them collide.
            const int folderId = 100'000 + f;
            folder.addBindValue(folderId);
            folder.addBindValue(f);
            folder.addBindValue(QStringLiteral("文件夹 %1").arg(f));
            written = folder.exec();
            for (int i = f * (Bookmarks / Folders); written && i < (f + 1) * (Bookmarks / Folders); ++i) {
                // Values bind in the order of the calls, so these must follow the question marks
                // of the prepared statements. The i + 1 given as the place's id is given again as
                // the bookmark's fk, which ties the link to its address.
                place.addBindValue(i + 1);
                place.addBindValue(address(i));
                place.addBindValue(title(i));
                bookmark.addBindValue(1'000 + i);
                bookmark.addBindValue(i + 1);
                bookmark.addBindValue(folderId);
                bookmark.addBindValue(i);
                bookmark.addBindValue(title(i));
                written = place.exec() && bookmark.exec();
            }
        }
        // The commit is tried only when all the rows went in, and its own failure counts too, so
        // true means that the whole database was written.
        written = written && database.commit();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return written;
}

// Takes every seventh bookmark, from 0 up to 999 * 7 = 6,993. That stays below Bookmarks, so each
// of the 1,000 favourites has its counterpart in the sources to be marked against.
QList<Favorite> held()
{
    QList<Favorite> favorites;
    for (int i = 0; i < Held; ++i)
        favorites.append({address(i * 7), title(i * 7), QStringLiteral("G")});
    return favorites;
}

// The fastest of three runs, in milliseconds.
double best(const std::function<void()> &run)
{
    // Starts far above any real run, so the first one always replaces it. Taking the lowest leaves
    // out the runs that something else on the machine slowed down.
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// The limit is strict: exactly 200 ms is already over. The verdict rests on the time, and the
// count is there for whoever reads the output.
bool report(const char *what, double ms, qsizetype count)
{
    const bool fast = ms < 200;
    std::printf("%-58s %8.1f ms  (%lld entries)%s\n", what, ms, static_cast<long long>(count),
                fast ? "" : "  OVER 200 ms");
    return fast;
}

} // namespace

// Exits with 0 when all the figures are under the limit, 1 when at least one is over, and 2 when
// the sources could not be written.
int main(int argc, char **argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareWebEngine();
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("bookmarks.html"));
    const QString chromiumHome = home.filePath(QStringLiteral("chromium-home"));
    const QString firefoxHome = home.filePath(QStringLiteral("firefox-home"));
    // Each browser gets a home folder of its own, laid out as on Linux, so that a search there
    // meets one browser's profile and value(0) below picks it.
    if (!writeFile(file, netscapeFile()) ||
        !writeFile(chromiumHome + QStringLiteral("/.config/chromium/Default/Bookmarks"), chromiumFile()) ||
        !writePlaces(firefoxHome + QStringLiteral("/.mozilla/firefox/ab12.default-release/places.sqlite"))) {
        std::fprintf(stderr, "cannot write the bookmark sources\n");
        return 2;
    }
    const QList<Favorite> favorites = held();
    const QList<BrowserBookmarks::Source> sources = {BrowserBookmarks::file(file),
                                                     BrowserBookmarks::installed(chromiumHome).value(0),
                                                     BrowserBookmarks::installed(firefoxHome).value(0)};
    const char *names[] = {"bookmark file: read and marked", "Chromium Bookmarks: read and marked",
                           "Firefox places.sqlite: copied, read and marked"};
    bool fast = true;
    for (int s = 0; s < 3; ++s) {
        qsizetype count = 0;
        const double ms = best([&] {
            const BrowserBookmarks::Read read = BrowserBookmarks::read(sources[s]);
            // A source that could not be read shows as -1, which tells it apart from one read with
            // no bookmarks in it.
            count = read.bookmarks ? BookmarkImport::candidates(*read.bookmarks, favorites).size() : -1;
        });
        // report() stands on the left of && so that it runs and prints even after an earlier
        // figure was over the limit.
        fast = report(names[s], ms, count) && fast;
    }

    FakeServices doubles;
    const char *listed[] = {"bookmark file: read, marked and listed",
                            "Chromium Bookmarks: read, marked and listed",
                            "Firefox places.sqlite: read, marked and listed"};
    for (int s = 0; s < 3; ++s) {
        qsizetype count = 0;
        const double ms = best([&] {
            // The dialog is made and destroyed inside the timed run, so each run begins with a
            // fresh list and the figure includes building the window's widgets.
            ImportDialog dialog(doubles.messages, doubles.dialogs, favorites, nullptr);
            if (s == 0) {
                // The answer for the file dialog has to be set before the click, as click() runs
                // the connected slots before it returns. The count below is read straight
                // afterwards, without an event loop in between.
                doubles.dialogs.openAnswers = {file};
                namedChild<QPushButton>(dialog, "ImportFile")->click();
            } else {
                dialog.findInstalled(s == 1 ? chromiumHome : firefoxHome);
            }
            count = namedChild<QTreeWidget>(dialog, "ImportList")->topLevelItemCount();
        });
        fast = report(listed[s], ms, count) && fast;
    }

    // Mixes both kinds of entry: the indexes divisible by 3, which are 3,334 of the 10,000, get M
    // and the others G.
    QList<Favorite> exported;
    for (int i = 0; i < Bookmarks; ++i)
        exported.append({address(i), title(i), i % 3 ? QStringLiteral("G") : QStringLiteral("M")});
    const QString out = home.filePath(QStringLiteral("exported.html"));
    // Building the HTML is timed along with the writing. The second and third runs write over the
    // file that the first one left.
    const double ms = best([&] { writeFileAtomically(out, BookmarkHtml::write(exported)); });
    fast = report("export: written and synced", ms, exported.size()) && fast;
    return fast ? 0 : 1;
}
