/*
 * Drives the import and export of favourites from the button or menu of the pane to the bytes of
 * numlist.cfg. ImportFixture points HOME at a temporary folder, so the browser profiles the dialog
 * finds are the ones a test has put there. Answers for the file and message boxes are queued
 * before the step that asks for them, the dialog is worked by a callback while it is open, and
 * what the callback noted is compared after it has closed. The limit on the number of entries and
 * the place of the button are tested on the widgets directly.
 */
#include "bookmark_fixtures.h"
#include "core/gbk_codec.h"
#include "favorites/bookmark_html.h"
#include "favorites/bookmark_import.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_pane.h"
#include "favorites/import_dialog.h"
#include "favorites_fixtures.h"
#include "pane_fixture.h"
#include "places_fixture.h"
#include "support/fake_services.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using namespace FavoritesFixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr char16_t File[] = u"\\numlist.cfg";

// A bookmark file made by hand: a link the favourites hold, a folder of the media type, a
// bookmarklet and a local file.
const QByteArray HandMadeFile = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                                "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                                "<DL><p>\n"
                                "<DT><A HREF=\"http://news.cn/\">新闻</A>\n"
                                "<DT><A HREF=\"https://a.cn/\">甲</A>\n"
                                "<DT><H3>影音娱乐</H3>\n"
                                "<DL><p>\n"
                                "<DT><A HREF=\"http://m.com/\">歌</A>\n"
                                "<DT><A HREF=\"javascript:alert(1)\">小工具</A>\n"
                                "</DL><p>\n"
                                "<DT><A HREF=\"file:///etc/passwd\">本地</A>\n"
                                "</DL><p>\n";

// The favourites pane over test doubles, with a home folder of its own for the browsers' files.
struct ImportFixture : PaneFixture
{
    // The old value is fetched in the initializer list, before the body overwrites HOME.
    // QFile::encodeName gives the path in the bytes the system uses for file names.
    ImportFixture() : m_oldHome(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home.path())); }
    // The environment belongs to the whole process, so the old value goes back for the next test.
    // This body runs before the members are destroyed, so HOME never names the removed folder.
    ~ImportFixture() { qputenv("HOME", m_oldHome); }

    // The pane started over this numlist.cfg.
    FavoritesPane &startWith(const QByteArray &favorites)
    {
        // The file has to be there before start(), which is when the pane reads it.
        dir.write(File, favorites);
        return start();
    }

    // Writes a file below the temporary home, making the folders on its way, and returns its full
    // path so that it can serve as a dialog answer. A failed write ends the run by qFatal, since
    // the test would otherwise go on without its input.
    QString homeFile(const QString &path, const QByteArray &bytes) const
    {
        const QString full = home.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(full));
        // The QFile closes as it goes out of scope, so the bytes are on disk when the caller gets
        // the path.
        return full;
    }

    // Equals an empty array as long as nothing has been saved, which the tests use to show that no
    // entry was written.
    QByteArray file() const { return dir.read(File); }

    // Opens 导入收藏 by its button and works the dialog while it is open.
    void import(const std::function<void(ImportDialog &)> &work)
    {
        // The callback has to be in place before the click, because the click does not return
        // until the modal dialog has closed.
        const auto seen = whenModalDialogOpens<ImportDialog>(work);
        namedChild<QPushButton>(*pane, "ImportFavorites")->click();
        // Shows that the right dialog was opened, by object name and title. A failed QCOMPARE
        // leaves this helper only; the test that called it runs on.
        QCOMPARE(*seen, u"ImportDialog 导入收藏"_s);
    }

    // 导出收藏 to path, as the save dialog answers.
    void exportTo(const QString &path)
    {
        // Replaces whatever answers were left. The menu item then asks for a path and gets this
        // one.
        dialogs.saveAnswers = {path};
        choose("dcsc");
    }

    QTemporaryDir home;

private:
    QByteArray m_oldHome;
};

// Each row of the list as its cells show it: name, address, source, folder, type, status, and
// "+" for a ticked box, "-" for an empty one, "x" for a row that cannot be ticked.
QStringList rowsOf(ImportDialog &dialog)
{
    // The list is flat, so the top-level items are all its rows; a bookmark's folder is text in a
    // column, not a parent item.
    const QTreeWidget *list = namedChild<QTreeWidget>(dialog, "ImportList");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells.append(row->text(column));
        // Whether the row is enabled is asked first, so a disabled row reads "x" whatever its
        // check state.
        const QString box = !(row->flags() & Qt::ItemIsEnabled) ? u"x"_s
                            : row->checkState(0) == Qt::Checked ? u"+"_s
                                                                : u"-"_s;
        rows.append(box + u' ' + cells.join(u'|'));
    }
    return rows;
}

void click(ImportDialog &dialog, const char *button)
{
    namedChild<QPushButton>(dialog, button)->click();
}

} // namespace

class TestFavoritesImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A bookmark file made by hand, chosen in the dialog: its web addresses join the favourites,
    // the one they hold is marked and skipped; numlist.cfg holds them byte for byte.
    void importsAHandMadeBookmarkFile()
    {
        ImportFixture fixture;
        fixture.startWith(fileOf(1));
        // ImportFile asks the file dialog double for a path and gets this one.
        fixture.dialogs.openAnswers = {fixture.homeFile(u"bookmarks.html"_s, HandMadeFile)};
        QStringList rows;
        QString before;
        // The callback only notes what it sees; a QCOMPARE inside it would end the callback and
        // not the test.
        fixture.import([&](ImportDialog &dialog) {
            before = namedChild<QLabel>(dialog, "ImportLabel")->text();
            click(dialog, "ImportFile");
            rows = rowsOf(dialog);
            click(dialog, "ImportOk");
        });
        // The home folder is still empty at this point, so the dialog opens without rows and says
        // so.
        QCOMPARE(before, u"浏览器中没有找到可以导入的网址，可以从书签文件添加。"_s);
        QCOMPARE(rows, (QStringList{u"x 新闻|http://news.cn/|bookmarks.html||综合类型|已在收藏中"_s,
                                    u"+ 甲|https://a.cn/|bookmarks.html||综合类型|"_s,
                                    u"+ 歌|http://m.com/|bookmarks.html|影音娱乐|影音娱乐|"_s}));
        QCOMPARE(fixture.captions(), (QStringList{u"新闻"_s, u"甲"_s, u"歌"_s, u"添加更多"_s}));
        // The held entry keeps its address without the slash, the new ones follow in list order.
        // Names are stored in GBK, and the type 影音娱乐 becomes M.
        QCOMPARE(fixture.file(), countSection("3") + entrySection(1, "http://news.cn", News, "G") +
                                     entrySection(2, "https://a.cn/", "\xBC\xD7", "G") +
                                     entrySection(3, "http://m.com/", "\xB8\xE8", "M"));
        // No new key: the file's reader, unchanged, gives the entries back.
        QCOMPARE(FavoritesFile(fixture.dir.path(File)).load().entries,
                 (QList<Favorite>{NewsEntry,
                                  {u"https://a.cn/"_s, u"甲"_s, u"G"_s},
                                  {u"http://m.com/"_s, u"歌"_s, u"M"_s}}));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // The menu's 导入收藏 lists every installed browser's bookmarks; only the ticked rows are taken.
    void importsTheTickedBookmarksOfTheInstalledBrowsers()
    {
        ImportFixture fixture;
        fixture.homeFile(u".config/chromium/Default/Bookmarks"_s, BookmarkFixtures::ChromiumJson);
        // The empty file is written only to get the profile folder made. It is removed again so
        // that PlacesFixture starts a database of its own at that path.
        const QString places = fixture.homeFile(u".mozilla/firefox/ab12.default-release/places.sqlite"_s, {});
        QFile::remove(places);
        {
            // The inner block ends the fixture's hold on the database before the dialog reads it.
            PlacesFixture firefox(places);
            firefox.bookmark(10, 3, 0, u"例子，又一次"_s, u"https://www.example.cn"_s);
            firefox.bookmark(11, 3, 1, u"火狐"_s, u"https://fox.example.com/"_s);
        }
        fixture.start();
        QStringList rows;
        const auto seen = whenModalDialogOpens<ImportDialog>([&](ImportDialog &dialog) {
            rows = rowsOf(dialog);
            // Rows that can be taken start ticked, so they are cleared first and just rows 1 and
            // 4, 深处 and 火狐, are ticked again.
            click(dialog, "ImportNone");
            namedChild<QTreeWidget>(dialog, "ImportList")->topLevelItem(1)->setCheckState(0, Qt::Checked);
            namedChild<QTreeWidget>(dialog, "ImportList")->topLevelItem(4)->setCheckState(0, Qt::Checked);
            click(dialog, "ImportOk");
        });
        // The menu leads to the same dialog as the button; the callback above had to be set before
        // this call.
        fixture.choose("drsc");
        QCOMPARE(*seen, u"ImportDialog 导入收藏"_s);
        // Chromium's rows come before Firefox's. The fourth address differs from the first by its
        // final slash alone, so it is a 重复: the first one found keeps its tick, the later one
        // cannot be ticked.
        QCOMPARE(
            rows,
            (QStringList{
                u"+ 例子|https://www.example.cn/|Chromium（Default）|书签栏|综合类型|"_s,
                u"+ 深处|http://deep.example.com/|Chromium（Default）|书签栏 / 外层 / 里层|综合类型|"_s,
                u"+ 其他|https://other.example.com/|Chromium（Default）|其他书签|综合类型|"_s,
                u"x 例子，又一次|https://www.example.cn|Firefox（ab12.default-release）|书签工具栏|综合类型|重复"_s,
                u"+ 火狐|https://fox.example.com/|Firefox（ab12.default-release）|书签工具栏|综合类型|"_s}));
        // The two taken rows are numbered 1 and 2 in list order, whatever their rows were.
        QCOMPARE(fixture.file(), countSection("2") +
                                     entrySection(1, "http://deep.example.com/", "\xC9\xEE\xB4\xA6", "G") +
                                     entrySection(2, "https://fox.example.com/", "\xBB\xF0\xBA\xFC", "G"));
    }

    // Names GBK cannot hold are told before the save, as the notes do: No goes back to the list.
    void asksBeforeNamesLoseCharacters_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void asksBeforeNamesLoseCharacters()
    {
        QFETCH(bool, yes);
        ImportFixture fixture;
        fixture.start();
        fixture.dialogs.openAnswers = {
            fixture.homeFile(u"emoji.html"_s, u"<DT><A HREF=\"http://e.cn/\">笑😀</A>"_s.toUtf8())};
        // Exactly one question is expected, so one answer is queued.
        fixture.messages.answers = {yes};
        bool stayedOpen = false;
        fixture.import([&](ImportDialog &dialog) {
            click(dialog, "ImportFile");
            click(dialog, "ImportOk");
            // Noted while the callback still runs: after a No the dialog has to be open at this
            // moment, after a Yes it has closed.
            stayedOpen = dialog.isVisible();
        });
        QCOMPARE(
            fixture.messages.texts(),
            QStringList{u"要导入的名称中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n仍然导入吗?"_s});
        QCOMPARE(stayedOpen, !yes);
        // 笑 is kept as \xD0\xA6 and the emoji becomes a single "?", although it takes two UTF-16
        // units. After a No there is no file.
        QCOMPARE(fixture.file(),
                 yes ? countSection("1") + entrySection(1, "http://e.cn/", "\xD0\xA6?", "G") : QByteArray());
    }

    // Cancel, or 导入 with nothing ticked, adds nothing.
    void nothingTickedAddsNothing()
    {
        ImportFixture fixture;
        fixture.startWith(fileOf(2));
        fixture.dialogs.openAnswers = {fixture.homeFile(u"bookmarks.html"_s, HandMadeFile)};
        bool stayedOpen = false;
        fixture.import([&](ImportDialog &dialog) {
            click(dialog, "ImportFile");
            click(dialog, "ImportNone");
            // With no row ticked, ImportOk shows a message and leaves the dialog open.
            click(dialog, "ImportOk");
            stayedOpen = dialog.isVisible();
            // Ticking the rows again before the cancel shows that ImportCancel drops a real
            // selection, not an empty one.
            click(dialog, "ImportAll");
            click(dialog, "ImportCancel");
        });
        QVERIFY(stayedOpen);
        QCOMPARE(fixture.messages.texts(), QStringList{u"请先勾选要导入的网址。"_s});
        QCOMPARE(fixture.file(), fileOf(2));
        QCOMPARE(fixture.captions(), (QStringList{u"新闻"_s, u"音乐"_s, u"添加更多"_s}));
    }

    // The favourites hold at most 32,767 entries, the most their file's count can say.
    void importsNoMoreThanTheFavoritesHold_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("taken");
        // Two addresses are imported: 32765 + 2 = 32767 just fits, 32766 + 2 = 32768 is one too
        // many.
        QTest::newRow("room for both") << 32765 << true;
        QTest::newRow("room for one") << 32766 << false;
    }
    void importsNoMoreThanTheFavoritesHold()
    {
        QFETCH(int, held);
        QFETCH(bool, taken);
        ImportFixture fixture;
        // Copies of one entry will do, as the limit goes by the number of entries, not by
        // different addresses.
        const QList<Favorite> favorites(held, NewsEntry);
        // Built without the pane, so result() can be read after the click and no file of 32,766
        // sections is needed.
        ImportDialog dialog(fixture.messages, fixture.dialogs, favorites, nullptr);
        fixture.dialogs.openAnswers = {
            fixture.homeFile(u"two.html"_s, "<A HREF=\"http://a.cn/\">a</A><A HREF=\"http://b.cn/\">b</A>")};
        dialog.show();
        click(dialog, "ImportFile");
        click(dialog, "ImportOk");
        // Rejected is also the result of a dialog that has not finished, so the visibility below
        // is what tells a refusal from a closed dialog.
        QCOMPARE(dialog.result(), taken ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(dialog.isVisible(), !taken);
        QCOMPARE(fixture.messages.texts(),
                 taken
                     ? QStringList()
                     : QStringList{
                           u"收藏最多能有 32767 个网址：现有 32766 个，最多还能导入 1 个，请少勾选一些。"_s});
    }

    // What cannot be read is told, with the reason; what can is still listed.
    void tellsOfWhatCannotBeRead()
    {
        ImportFixture fixture;
        // JSON that breaks off in the middle, where Chrome keeps its default profile.
        fixture.homeFile(u".config/google-chrome/Default/Bookmarks"_s, "{\"roots\": [");
        fixture.start();
        // The answers are used in order, one for each click on ImportFile: first a path with no
        // file, then a readable page without a web address.
        fixture.dialogs.openAnswers = {
            fixture.home.filePath(u"gone.html"_s),
            fixture.homeFile(u"empty.html"_s, "<DT><A HREF=\"javascript:x\">x</A>")};
        fixture.import([&](ImportDialog &dialog) {
            click(dialog, "ImportFile");
            click(dialog, "ImportFile");
        });
        // The browser's failure is told as the dialog opens, ahead of the two clicks. A file that
        // is readable but has nothing to take gets a message of its own, with the full path.
        QCOMPARE(fixture.messages.texts(),
                 (QStringList{
                     u"无法读取 Google Chrome（Default） 中的书签（它不是 Chromium 的书签文件）。"_s,
                     u"无法读取 gone.html 中的书签（文件不存在）。"_s,
                     u"书签文件 %1 中没有可以导入的网址。"_s.arg(fixture.home.filePath(u"empty.html"_s))}));
        QCOMPARE(fixture.file(), QByteArray());
    }

    // 导出收藏 writes every favourite; the import reads the same list back from it.
    void exportsEveryFavorite()
    {
        ImportFixture fixture;
        fixture.startWith(fileOf(5));
        const QString path = fixture.home.filePath(u"out.html"_s);
        fixture.exportTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The header names UTF-8, the encoding the names are written in, unlike the GBK of
        // numlist.cfg.
        QVERIFY(bytes.startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<META HTTP-EQUIV=\"Content-Type\" "
                                 "CONTENT=\"text/html; charset=UTF-8\">\r\n"));
        QVERIFY(bytes.contains("<DT><A HREF=\"http://music.com\">\xE9\x9F\xB3\xE4\xB9\x90</A>"));
        // No held favourites are passed, so none is dropped as a duplicate. The comparison covers
        // address, name and type, so the exported file has to carry the type as well.
        QList<Favorite> readBack;
        for (const BookmarkImport::Candidate &candidate :
             BookmarkImport::candidates(BookmarkHtml::read(bytes), {}))
            readBack.append(candidate.favorite);
        QCOMPARE(readBack, (QList<Favorite>{NewsEntry, MusicEntry, MapsEntry, VideosEntry, SearchEntry}));
        QCOMPARE(fixture.messages.texts(), QStringList{u"已把 5 个网址导出到 %1。"_s.arg(path)});
    }

    void toldWhenTheExportFails()
    {
        ImportFixture fixture;
        fixture.startWith(fileOf(1));
        // The folder missing does not exist, and the export must not make it.
        const QString path = fixture.home.filePath(u"missing/out.html"_s);
        fixture.exportTo(path);
        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown.first().form, MessageBoxes::Form::Warning);
        // The reason in the brackets comes from the system, so only the text before it is
        // compared.
        QVERIFY(fixture.messages.texts().first().startsWith(u"收藏没能导出到 %1（"_s.arg(path)));
        QVERIFY(!QFileInfo::exists(path));
        // A cancelled save dialog ends quietly.
        fixture.choose("dcsc");
        // Still one message: the only queued path was used up by the first export, so this save
        // dialog is answered as cancelled.
        QCOMPARE(fixture.messages.shown.size(), 1);
    }

    // The button stands in the strip under the list, whole and uncovered, at every scale.
    void theButtonStandsClearOfTheList()
    {
        ImportFixture fixture;
        FavoritesPane &pane = fixture.startWith(fileOf(5));
        QPushButton *button = namedChild<QPushButton>(pane, "ImportFavorites");
        QCOMPARE(button->text(), u"导入收藏"_s);
        const QRect place = button->geometry();
        QVERIFY(pane.rect().contains(place));
        // Neighbours may touch the button but not overlap it.
        for (const char *neighbour : {"ListView1", "WebBrowser6"})
            QVERIFY2(!namedChild<QWidget>(pane, neighbour)->geometry().intersects(place), neighbour);
        // A place smaller than the size hint would cut the caption.
        QVERIFY(button->sizeHint().width() <= place.width());
        QVERIFY(button->sizeHint().height() <= place.height());
        // What the pane shows there is the button itself.
        const QImage shown = pane.grab(place).toImage();
        // The pane's picture of that place must match the button drawn alone; anything lying over
        // it would show up as a difference.
        const QImage own = button->grab().toImage();
        QCOMPARE(shown.size(), own.size());
        // Both go to RGB32 so that only colours are compared and not how each picture stores its
        // alpha.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), own.convertToFormat(QImage::Format_RGB32));
    }
};

// A new test needs only a private slot in the class: moc lists the slots and the include below
// brings in its output.
VELBRIN_TEST_MAIN(TestFavoritesImport)
#include "tst_favorites_import.moc"
