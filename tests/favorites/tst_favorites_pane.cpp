/*
 * Works the favourites pane as a user does, by mouse, key and menu, and checks what follows: the
 * captions in the list, the commands handed to the launcher, the messages shown and the bytes of
 * numlist.cfg. PaneFixture supplies the pane, its folder and the doubles for launcher and message
 * boxes. A test writes the file first, then calls start(), or build() where it makes the loading
 * calls itself. A dialog is filled in by a callback that has to be set before the step that opens
 * it. The add-more entry stays last in the list throughout, so its row equals the number of
 * entries.
 */
#include "core/gbk_codec.h"
#include "dialog_driver.h"
#include "favorites/favorites_pane.h"
#include "favorites_fixtures.h"
#include "pane_fixture.h"
#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>

#include <memory>

using namespace DialogDriver;
using namespace FavoritesFixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr char16_t File[] = u"\\numlist.cfg";

// The caption of the last row, which is a button and not a favourite; it is never written to the
// file.
const QString AddMore = u"添加更多"_s;

} // namespace

class TestFavoritesPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entriesStandBeforeAddMore()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        FavoritesPane &pane = fixture.start();
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, u"地图"_s, AddMore}));
        // Copies of one QIcon share their cacheKey, so equal keys mean the same picture without
        // comparing pixels.
        const auto picture = [&](int row) {
            return namedChild<QListWidget>(pane, "ListView1")->item(row)->icon().cacheKey();
        };
        // The first and third entries are of type G and share picture 0, the second is of type M
        // and has picture 1, the add button has picture 2.
        QCOMPARE(picture(0), pane.pictures()[0].cacheKey());
        QCOMPARE(picture(1), pane.pictures()[1].cacheKey());
        QCOMPARE(picture(2), pane.pictures()[0].cacheKey());
        QCOMPARE(picture(3), pane.pictures()[2].cacheKey());
        // An icon whose image failed to load would still have a key, so each is drawn once as
        // well.
        for (const QIcon &icon : pane.pictures())
            QVERIFY(!icon.pixmap(48, 48).isNull());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void menuHoldsItsItems()
    {
        PaneFixture fixture;
        // build() is enough here: the menu belongs to the pane and does not depend on a loaded
        // file.
        const QMenu *sc = namedChild<QMenu>(fixture.build(), "sc");
        QCOMPARE(sc->objectName(), u"sc"_s);
        QCOMPARE(sc->title(), u"收藏菜单"_s);
        QStringList captions;
        // Separators have no text to compare and are noted as "-".
        for (const QAction *action : sc->actions())
            captions.append(action->isSeparator() ? u"-"_s : action->text());
        QCOMPARE(captions, QStringList({u"打开网址"_s, u"-"_s, u"修改网址"_s, u"-"_s, u"删除网址"_s, u"-"_s,
                                        u"导入收藏"_s, u"导出收藏"_s}));
    }

    // The window shows itself on that answer; the pane leaves it alone.
    void loadAnswersWhetherThereIsACount_data() { countedFiles(); }
    void loadAnswersWhetherThereIsACount()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, counted);
        PaneFixture fixture;
        if (!file.isNull())
            fixture.dir.write(File, file);
        // build() leaves the loading to the test, which calls it below to get its return value.
        FavoritesPane &pane = fixture.build();
        QCOMPARE(pane.网址收藏(), counted);
        QVERIFY(!pane.isVisible());
        // The list's edit triggers go with the answer: they are off when there is a count and not
        // off when there is none.
        QCOMPARE(namedChild<QListWidget>(pane, "ListView1")->editTriggers() ==
                     QAbstractItemView::NoEditTriggers,
                 counted);
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void openHandsTheAddressOverAsOneArgument_data()
    {
        QTest::addColumn<QByteArray>("storedAddress");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("byDoubleClick");

        QTest::newRow("menu") << QByteArray("http://news.cn") << u"http://news.cn"_s << false;
        QTest::newRow("double-click") << QByteArray("http://news.cn") << u"http://news.cn"_s << true;
        // http://a.cn/新 闻?q=1 2
        QTest::newRow("Chinese and spaces")
            << QByteArray("http://a.cn/\xD0\xC2 \xCE\xC5?q=1 2") << u"http://a.cn/新 闻?q=1 2"_s << true;
        QTest::newRow("secure") << QByteArray("https://a.cn/x") << u"https://a.cn/x"_s << false;
    }
    void openHandsTheAddressOverAsOneArgument()
    {
        QFETCH(QByteArray, storedAddress);
        QFETCH(QString, address);
        QFETCH(bool, byDoubleClick);
        PaneFixture fixture;
        fixture.dir.write(File, countSection("1") + entrySection(1, storedAddress, News, "G"));
        fixture.start();
        // Both ways of opening a favourite must lead to the same command.
        if (byDoubleClick) {
            fixture.doubleClick(0);
        } else {
            fixture.select(0);
            fixture.choose("dkwz");
        }
        // One command in the list also shows that a double-click does not open the page twice.
        QCOMPARE(fixture.launcher.started, QList<LaunchCommand>({fixture.opening(address)}));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void openRefusesAnythingButWebAndMail_data()
    {
        QTest::addColumn<QByteArray>("storedAddress");

        QTest::newRow("program file") << QByteArray("C:\\Windows\\x.exe");
        QTest::newRow("network share") << QByteArray("\\\\host\\share\\x.exe");
        QTest::newRow("local file") << QByteArray("file:///C:/x.exe");
        // An empty address is refused like the others, and the message quotes it as “”.
        QTest::newRow("empty") << QByteArray("");
    }
    void openRefusesAnythingButWebAndMail()
    {
        QFETCH(QByteArray, storedAddress);
        PaneFixture fixture;
        // The file itself is valid; the address is judged when it is opened, not when it is
        // loaded.
        fixture.dir.write(File, countSection("1") + entrySection(1, storedAddress, News, "G"));
        fixture.start();
        fixture.doubleClick(0);
        QVERIFY(fixture.launcher.started.isEmpty());
        QCOMPARE(fixture.messages.shown.size(), 1);
        // The rows hold ASCII only, so fromLatin1 gives the text the pane shows.
        QCOMPARE(fixture.messages.shown[0].text,
                 u"无法打开“%1”：这不是一个网页或邮件地址。"_s.arg(QString::fromLatin1(storedAddress)));
    }

    void commandsNeedASelection_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("message");

        // The three commands have messages of their own, although the reason is the same.
        QTest::newRow("dkwz") << u"dkwz"_s << u"请选择要打开的网址!"_s;
        QTest::newRow("xg") << u"xg"_s << u"请选择要修改的网址后再进行修改!"_s;
        QTest::newRow("scwz") << u"scwz"_s << u"请先选择要删除的网址!"_s;
    }
    void commandsNeedASelection()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, message);
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        // Nothing has been selected since start().
        fixture.choose(qPrintable(menuItem));
        QCOMPARE(fixture.messages.texts(), QStringList{message});
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::Information);
        // A refused command must not save either, not even an unchanged list.
        QCOMPARE(fixture.dir.read(File), fileOf(2));
        QVERIFY(fixture.launcher.started.isEmpty());
    }

    void modifyAndDeleteRefuseTheAddButton_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("xg") << u"xg"_s;
        QTest::newRow("scwz") << u"scwz"_s;
    }
    void modifyAndDeleteRefuseTheAddButton()
    {
        QFETCH(QString, menuItem);
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        // Two entries fill rows 0 and 1, so row 2 is the add button.
        fixture.select(2);
        fixture.choose(qPrintable(menuItem));
        QCOMPARE(fixture.messages.texts(), QStringList{u"这是添加按钮!"_s});
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, AddMore}));
        QCOMPARE(fixture.dir.read(File), fileOf(2));
    }

    void addButtonOpensTheAddDialog()
    {
        PaneFixture fixture;
        fixture.start();
        QCOMPARE(fixture.captions(), QStringList{AddMore});
        // The callback enters nothing, so the dialog ends without being confirmed.
        const auto seen = whenDialogOpens([](FavoriteDialog &) {});
        // Without a file the add button is the only row.
        fixture.doubleClick(0);
        QCOMPARE(*seen, u"Form2 添加网址"_s);
        // Given up: nothing is written.
        QCOMPARE(fixture.captions(), QStringList{AddMore});
        // A save of the unchanged empty list would have made a file with a count of 0.
        QVERIFY(!QFileInfo::exists(fixture.dir.path(File)));
    }

    void addedEntryIsSavedAsTheLastSection()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        const auto seen = whenDialogOpens(
            [](FavoriteDialog &dialog) { enter(dialog, u"地图"_s, u"http://maps.net"_s, "Option1"); });
        // Row 2 is the add button, behind the two entries.
        fixture.doubleClick(2);
        QCOMPARE(*seen, u"Form2 添加网址"_s);
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, u"地图"_s, AddMore}));
        QCOMPARE(namedChild<QListWidget>(*fixture.pane, "ListView1")->item(2)->icon().cacheKey(),
                 fixture.pane->pictures()[0].cacheKey());
        // The added entry is written as section 3 and the count goes from 2 to 3, so the result is
        // byte for byte the file of three entries.
        QCOMPARE(fixture.dir.read(File), fileOf(3));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void modifiedEntryMovesToTheEnd()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        fixture.start();
        fixture.select(1);
        // Notes what the dialog offers before anything is typed: Text1 holds the address, Text2
        // the name, and Option2 is the type M.
        QString filled;
        const auto seen = whenDialogOpens([&](FavoriteDialog &dialog) {
            filled = box(dialog, "Text1")->text() + u' ' + box(dialog, "Text2")->text() + u' ' +
                     (namedChild<QRadioButton>(dialog, "Option2")->isChecked() ? u"M"_s : u"?"_s);
            enter(dialog, u"视频"_s, u"http://videos.tv"_s, "Option2");
        });
        fixture.choose("xg");
        QCOMPARE(*seen, u"Form3 修改网址"_s);
        QCOMPARE(filled, u"http://music.com 音乐 M"_s);
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"地图"_s, u"视频"_s, AddMore}));
        // The changed entry leaves its place and goes to the end, so 地图 moves up from section 3 to
        // 2 and 视频 is written as 3. The count stays 3.
        QCOMPARE(fixture.dir.read(File), countSection("3") + entrySection(1, "http://news.cn", News, "G") +
                                             entrySection(2, "http://maps.net", Maps, "G") +
                                             entrySection(3, "http://videos.tv", Videos, "M"));
    }

    void changedTypeSurvivesARestart()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        fixture.select(1);
        // Only the type is changed; name and address stay as the dialog filled them in, and
        // Command1 confirms. The entry was already the last, so its row does not change.
        whenDialogOpens([](FavoriteDialog &dialog) { click(dialog, "Option1"), click(dialog, "Command1"); });
        fixture.choose("xg");

        // A second start reads the file again, so the new type can only come from what was saved.
        FavoritesPane &again = fixture.start();
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, AddMore}));
        QCOMPARE(namedChild<QListWidget>(again, "ListView1")->item(1)->icon().cacheKey(),
                 again.pictures()[0].cacheKey());
        QCOMPARE(fixture.dir.read(File), countSection("2") + entrySection(1, "http://news.cn", News, "G") +
                                             entrySection(2, "http://music.com", Music, "G"));
    }

    void deletingTheSecondOfThreeRenumbers()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        fixture.start();
        fixture.select(1);
        fixture.choose("scwz");
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"地图"_s, AddMore}));
        // 地图 moves up into section 2. The old section 3 stays in the file, but the count of 2
        // keeps it from being read, so the entry does not appear twice.
        QCOMPARE(fixture.dir.read(File), countSection("2") + entrySection(1, "http://news.cn", News, "G") +
                                             entrySection(2, "http://maps.net", Maps, "G") +
                                             entrySection(3, "http://maps.net", Maps, "G"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void deletingTheOnlyFavoriteLeavesTheAddButton()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(1));
        fixture.start();
        fixture.select(0);
        fixture.choose("scwz");
        QCOMPARE(fixture.captions(), QStringList{AddMore});
        // The count of 0 alone empties the list; section 1 is still there, unread.
        QCOMPARE(fixture.dir.read(File), countSection("0") + sectionsOf(1));
    }

    // A right-click acts on what is under the pointer: an entry it selects, or blank space that
    // leaves nothing selected.
    void rightClickChoosesWhatItPointsAt()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        FavoritesPane &pane = fixture.start();
        // Row 0 is selected so that the right-click on row 2 has a selection to move.
        fixture.select(0);
        QTest::mousePress(fixture.viewport(), Qt::RightButton, {}, fixture.centreOf(2));
        QVERIFY(namedChild<QMenu>(pane, "sc")->isVisible());
        // The popup is closed before the command is given through choose().
        namedChild<QMenu>(pane, "sc")->hide();
        fixture.choose("scwz");
        // 地图 is gone and 新闻 is not, so the command followed the pointer and not the earlier
        // selection.
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, AddMore}));

        fixture.select(1);
        // This point lies in the blank part of the list, clear of the entries.
        QTest::mousePress(fixture.viewport(), Qt::RightButton, {}, QPoint(700, 280));
        QVERIFY(namedChild<QMenu>(pane, "sc")->isVisible());
        namedChild<QMenu>(pane, "sc")->hide();
        fixture.choose("scwz");
        // Had 音乐 kept its selection from before the click, it would have been deleted. The request
        // to select shows that the click cleared it.
        QCOMPARE(fixture.messages.texts(), QStringList{u"请先选择要删除的网址!"_s});
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, AddMore}));
    }

    void failedSaveIsReportedAndTheListKeepsWhatTheUserSees()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        // The file can still be read, so the load succeeds and only the saves fail.
        QVERIFY(QFile::setPermissions(fixture.dir.path(File), QFile::ReadOwner | QFile::ReadGroup));
        fixture.start();
        whenDialogOpens(
            [](FavoriteDialog &dialog) { enter(dialog, u"地图"_s, u"http://maps.net"_s, "Option1"); });
        fixture.doubleClick(2);
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, u"地图"_s, AddMore}));
        fixture.select(0);
        fixture.choose("scwz");
        // Neither the added nor the deleted entry is rolled back in the list when its save fails.
        QCOMPARE(fixture.captions(), QStringList({u"音乐"_s, u"地图"_s, AddMore}));

        const QString failed = u"收藏的网址没能保存到 numlist.cfg（没有写入权限）。\n"
                               u"列表中的改动在程序下次启动时将会丢失。"_s;
        // Each failed save gives its own warning, two for two changes; a file found bad on loading
        // is reported only once.
        QCOMPARE(fixture.messages.texts(), QStringList({failed, failed}));
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::Warning);
        QCOMPARE(fixture.dir.read(File), fileOf(2));
    }

    // A file that cannot be read, or that no save of the program wrote, is reported once and left as
    // it is, whatever the user does in this run.
    void fileWithAProblemWarnsOnceAndIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: a folder stands where the file should be
        QTest::addColumn<QString>("warning");

        // Both warnings say that the list is only empty for now and that changes in this run are
        // not saved.
        const QString unreadable =
            u"无法读取收藏文件 numlist.cfg（它不是普通文件，而是文件夹、管道、设备或指向它们的链接），"
            u"收藏列表暂时是空的。\n"
            u"为免覆盖其中原有的网址，本次运行不会写入这个文件：这期间添加、修改和删除的网址都不会保存。"_s;
        const QString damaged =
            u"收藏文件 numlist.cfg 已损坏，收藏列表暂时是空的。\n"
            u"为免覆盖其中原有的网址，本次运行不会改动这个文件：这期间添加、修改和删除的网址都不会保存。"_s;
        QTest::newRow("folder in the file's place") << QByteArray() << unreadable;
        for (const char *count : {"two", "+2", "2.0", "-1", "abc"})
            QTest::newRow(qPrintable(u"Incout=%1"_s.arg(QLatin1String(count))))
                << countSection(count) + sectionsOf(3) << damaged;
        QTest::newRow("no Incout over the entries") << sectionsOf(3) << damaged;
        QTest::newRow("a NUL byte inside a name")
            << countSection("2") +
                   entrySection(1, "http://news.cn", News.first(2) + '\0' + News.sliced(2), "G") +
                   entrySection(2, "http://music.com", Music, "M")
            << damaged;
        QTest::newRow("NUL bytes between entries")
            << countSection("2") + sectionsOf(1) + QByteArray(4096, '\0') +
                   entrySection(2, "http://music.com", Music, "M")
            << damaged;
        // Each byte becomes one UTF-16 unit, and the unit's two bytes are then taken as they lie
        // in memory, without a byte order mark. An ASCII character thus brings a NUL byte with it,
        // and that makes the file damaged.
        const QString text = QString::fromLatin1(fileOf(2));
        QTest::newRow("saved as UTF-16")
            << QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) << damaged;
    }
    void fileWithAProblemWarnsOnceAndIsNeverWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        PaneFixture fixture;
        if (file.isNull())
            QVERIFY(QDir().mkpath(fixture.dir.path(File)));
        else
            fixture.dir.write(File, file);
        // The load inside start() gives the one warning; the list holds the add button alone.
        fixture.start();
        QCOMPARE(fixture.captions(), QStringList{AddMore});
        QCOMPARE(fixture.messages.texts(), QStringList{warning});
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::Warning);

        whenDialogOpens(
            [](FavoriteDialog &dialog) { enter(dialog, u"地图"_s, u"http://maps.net"_s, "Option1"); });
        fixture.doubleClick(0);
        whenDialogOpens(
            [](FavoriteDialog &dialog) { enter(dialog, u"新闻"_s, u"http://news.cn"_s, "Option2"); });
        // The first added entry has taken row 0, so the add button is now in row 1.
        fixture.doubleClick(1);
        fixture.select(0);
        fixture.choose("scwz");
        // Adding and deleting work on the list as usual: of the two added entries the second is
        // left.
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, AddMore}));
        // Three changes, and still only the warning from the start: a save that is withheld says
        // nothing more.
        QCOMPARE(fixture.messages.shown.size(), 1);
        // The folder must still be a folder and the file must have its old bytes, whichever of the
        // two the row used.
        if (file.isNull())
            QVERIFY(QFileInfo(fixture.dir.path(File)).isDir());
        else
            QCOMPARE(fixture.dir.read(File), file);
    }

    // An editor's UTF-8 file with a character GBK cannot hold: the first save asks, and 否 leaves
    // the file as it is for the run.
    void aSaveThatWouldLoseCharactersAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("byKey"); // Delete instead of the menu's 删除网址
        QTest::newRow("是") << true << false;
        QTest::newRow("否") << false << false;
        QTest::newRow("是, by Delete") << true << true;
        QTest::newRow("否, by Delete") << false << true;
    }
    void aSaveThatWouldLoseCharactersAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(bool, byKey);
        PaneFixture fixture;
        // A UTF-8 file with its byte order mark, as an editor may save it. The emoji U+1F600 in
        // the first name is what GBK cannot hold.
        const QByteArray file =
            "\xEF\xBB\xBF" + u"[MEUserData]\r\nIncout=2\r\n"
                             u"[1]\r\nImis1=http://a.cn\r\nImis2=地图\U0001F600\r\nImis3=G\r\n"
                             u"[2]\r\nImis1=http://b.cn\r\nImis2=新闻\r\nImis3=G\r\n"_s.toUtf8();
        fixture.dir.write(File, file);
        fixture.start();
        // The loss shows in the list from the start, as a "?", but up to the first save the file
        // still has the character.
        QCOMPARE(fixture.captions(), QStringList({u"地图?"_s, u"新闻"_s, AddMore}));
        // One answer for two deletions: the question must not come back.
        fixture.messages.answers = {yes};
        const auto remove = [&](int row) {
            fixture.select(row);
            if (byKey)
                fixture.press(Qt::Key_Delete);
            else
                fixture.choose("scwz");
        };
        // The lower row goes first, so that row 0 still is the first entry for the second
        // deletion.
        remove(1);
        remove(0);

        // The first save asks. After 是 the second one goes through without asking, after 否 it is
        // withheld without asking.
        QCOMPARE(fixture.messages.texts(),
                 QStringList{u"收藏文件 numlist.cfg 中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n"
                             u"仍然保存吗?（选“否”，本次运行不会改动这个文件。）"_s});
        QCOMPARE(fixture.captions(), QStringList{AddMore});
        // After 是 the whole file is GBK without the byte order mark, the count has gone from 2 to
        // 0 and both sections remain, with "?" for the emoji. After 否 the bytes are the old ones.
        QCOMPARE(fixture.dir.read(File),
                 yes ? GbkCodec::encode(u"[MEUserData]\r\nIncout=0\r\n"
                                        u"[1]\r\nImis1=http://a.cn\r\nImis2=地图?\r\nImis3=G\r\n"
                                        u"[2]\r\nImis1=http://b.cn\r\nImis2=新闻\r\nImis3=G\r\n")
                     : file);
    }

    // A favourite renamed to a name pasted with a line break keeps every entry where it was: the
    // name is saved on one line, a blank for the break.
    void nameWithAPastedLineBreakIsSavedOnOneLine()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        fixture.start();
        fixture.select(0);
        whenDialogOpens([](FavoriteDialog &dialog) {
            // The line break is two characters, and one blank takes their place.
            pasteInto(box(dialog, "Text2"), u"新闻\r\n头条"_s);
            click(dialog, "Command1");
        });
        fixture.choose("xg");
        QCOMPARE(fixture.captions(), QStringList({u"音乐"_s, u"地图"_s, u"新闻 头条"_s, AddMore}));
        QVERIFY(fixture.messages.shown.isEmpty());
        // 新闻 头条
        QCOMPARE(fixture.dir.read(File),
                 countSection("3") + entrySection(1, "http://music.com", Music, "M") +
                     entrySection(2, "http://maps.net", Maps, "G") +
                     entrySection(3, "http://news.cn", News + " \xCD\xB7\xCC\xF5", "G"));

        // Read back from the file, the entry must still be whole: a name that broke the line would
        // have spoilt the section.
        FavoritesPane &again = fixture.start();
        QCOMPARE(fixture.captions(), QStringList({u"音乐"_s, u"地图"_s, u"新闻 头条"_s, AddMore}));
        QCOMPARE(FavoritesPane::entryOf(*namedChild<QListWidget>(again, "ListView1")->item(2)).address,
                 u"http://news.cn"_s);
    }

    // An entry whose name is blank shows a caption all the same, and opens, changes and goes like
    // any other.
    void entryWithABlankNameCanBeOpenedModifiedAndDeleted()
    {
        PaneFixture fixture;
        const QByteArray file = countSection("3") + entrySection(1, "http://news.cn", News, "G") +
                                entrySection(2, "http://blank.cn", "   ", "M") +
                                entrySection(3, "http://maps.net", Maps, "G");
        fixture.dir.write(File, file);
        fixture.start();
        // (无名称) is only what the list shows for a name of blanks; it does not become the name.
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"(无名称)"_s, u"地图"_s, AddMore}));

        fixture.doubleClick(1);
        QCOMPARE(fixture.launcher.started, QList<LaunchCommand>({fixture.opening(u"http://blank.cn"_s)}));

        fixture.select(1);
        QString filled;
        whenDialogOpens([&](FavoriteDialog &dialog) {
            // Taken before enter() overwrites the boxes. The name box is empty, with neither the
            // blanks nor the caption the list shows.
            filled = box(dialog, "Text1")->text() + u'|' + box(dialog, "Text2")->text();
            enter(dialog, u"视频"_s, u"http://videos.tv"_s, "Option2");
        });
        fixture.choose("xg");
        QCOMPARE(filled, u"http://blank.cn|"_s);
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"地图"_s, u"视频"_s, AddMore}));

        // The change above has moved the entries, so the file is put back and loaded anew for the
        // deletion.
        fixture.dir.write(File, file);
        fixture.start();
        fixture.select(1);
        fixture.choose("scwz");
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"地图"_s, AddMore}));
        QCOMPARE(fixture.dir.read(File), countSection("2") + entrySection(1, "http://news.cn", News, "G") +
                                             entrySection(2, "http://maps.net", Maps, "G") +
                                             entrySection(3, "http://maps.net", Maps, "G"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // A long list fills a chunk at a time after the load, each entry in its place before the add-more
    // entry; a command given before the list is full acts on the whole of it.
    void longListFillsInItsOrderAndCommandsSeeAllOfIt()
    {
        // Long enough that the list is not filled in one go; a shorter one could be full before
        // the command below is given.
        constexpr int Count = 2'500;
        PaneFixture fixture;
        QByteArray file = countSection(QByteArray::number(Count));
        for (int i = 1; i <= Count; ++i)
            file += entrySection(i, "http://site" + QByteArray::number(i) + ".cn",
                                 "site " + QByteArray::number(i), "G");
        fixture.dir.write(File, file);
        FavoritesPane &pane = fixture.start();
        // Runs the event loop until the later chunks have arrived: 2,500 entries and the add
        // button.
        QTRY_COMPARE(namedChild<QListWidget>(pane, "ListView1")->count(), Count + 1);
        const QStringList captions = fixture.captions();
        QCOMPARE(captions.first(), u"site 1"_s);
        // The last entry stands just before the add button, so the later chunks went in ahead of
        // it and not behind.
        QCOMPARE(captions[Count - 1], u"site %1"_s.arg(Count));
        QCOMPARE(captions.last(), AddMore);

        // Deleted at once after a fresh start, while the list is still filling.
        fixture.build();
        fixture.pane->网址收藏();
        fixture.pane->建立收藏按钮();
        // Guards the test itself: with a full list the deletion would prove nothing about a list
        // still filling.
        QVERIFY(namedChild<QListWidget>(*fixture.pane, "ListView1")->count() < Count + 1);
        namedChild<QListWidget>(*fixture.pane, "ListView1")->setCurrentRow(0);
        fixture.choose("scwz");
        // 2,500 less the deleted one, and the add button: 2,500 rows again.
        QTRY_COMPARE(namedChild<QListWidget>(*fixture.pane, "ListView1")->count(), Count);
        QCOMPARE(fixture.captions().first(), u"site 2"_s);
        QCOMPARE(fixture.captions().last(), AddMore);
        // The file must have all 2,499 remaining entries, up to site 2500. A save made from the
        // visible rows alone would have cut off those not yet shown.
        const FavoritesFile::Loaded saved = FavoritesFile(fixture.dir.path(File)).load();
        QCOMPARE(saved.entries.size(), Count - 1);
        QCOMPARE(saved.entries.first().name, u"site 2"_s);
        QCOMPARE(saved.entries.last().name, u"site %1"_s.arg(Count));
    }

    // Delete and Enter act on the selected entry as the menu's delete and a double-click do.
    void keysActOnTheSelectedEntry_data()
    {
        QTest::addColumn<int>("row"); // -1: nothing selected
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("messages");

        const QStringList all{u"新闻"_s, u"音乐"_s, u"地图"_s, AddMore};
        const QStringList music{u"http://music.com"_s};
        QTest::newRow("Delete") << 1 << int(Qt::Key_Delete) << Qt::KeyboardModifiers()
                                << QStringList({u"新闻"_s, u"地图"_s, AddMore})
                                << countSection("2") + entrySection(1, "http://news.cn", News, "G") +
                                       entrySection(2, "http://maps.net", Maps, "G") +
                                       entrySection(3, "http://maps.net", Maps, "G")
                                << QStringList() << QStringList();
        // Keys of the keypad arrive with KeypadModifier, which must not make them another key.
        QTest::newRow("keypad Delete")
            << 0 << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::KeypadModifier)
            << QStringList({u"音乐"_s, u"地图"_s, AddMore})
            << countSection("2") + entrySection(1, "http://music.com", Music, "M") +
                   entrySection(2, "http://maps.net", Maps, "G") +
                   entrySection(3, "http://maps.net", Maps, "G")
            << QStringList() << QStringList();
        // Opening changes neither the list nor the file, so both are compared with their first
        // state.
        QTest::newRow("Return") << 1 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << all << fileOf(3)
                                << music << QStringList();
        QTest::newRow("keypad Enter") << 1 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << all << fileOf(3) << music << QStringList();
        // The add button refuses the key with the same message as the menu item.
        QTest::newRow("Delete on 添加更多") << 3 << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << all
                                            << fileOf(3) << QStringList() << QStringList{u"这是添加按钮!"_s};
        // Unlike the menu item, the key gives no request to select something first; it simply does
        // nothing.
        QTest::newRow("Delete with nothing selected") << -1 << int(Qt::Key_Delete) << Qt::KeyboardModifiers()
                                                      << all << fileOf(3) << QStringList() << QStringList();
        QTest::newRow("Return with nothing selected") << -1 << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                                                      << all << fileOf(3) << QStringList() << QStringList();
        // With Ctrl held, the key is not the list's delete command.
        QTest::newRow("Ctrl+Delete") << 1 << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << all << fileOf(3) << QStringList() << QStringList();
    }
    void keysActOnTheSelectedEntry()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, captions);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, messages);
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        fixture.start();
        // For -1 a click on the blank part both gives the list the focus and leaves nothing
        // selected.
        if (row >= 0)
            fixture.select(row);
        else
            QTest::mouseClick(fixture.viewport(), Qt::LeftButton, {}, QPoint(700, 280));
        // Without the focus the key would go elsewhere, and the rows that expect nothing to happen
        // would pass for the wrong reason.
        QVERIFY(namedChild<QListWidget>(*fixture.pane, "ListView1")->hasFocus());
        fixture.press(Qt::Key(key), modifiers);
        QCOMPARE(fixture.captions(), captions);
        QCOMPARE(fixture.dir.read(File), file);
        // The rows name plain addresses; the fixture turns each into the command expected for it.
        QList<LaunchCommand> launches;
        for (const QString &address : opened)
            launches.append(fixture.opening(address));
        QCOMPARE(fixture.launcher.started, launches);
        QCOMPARE(fixture.messages.texts(), messages);
    }

    void enterOnTheAddButtonOpensTheAddDialog()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        fixture.select(2);
        const auto seen = whenDialogOpens(
            [](FavoriteDialog &dialog) { enter(dialog, u"地图"_s, u"http://maps.net"_s, "Option1"); });
        // Enter on the last row does what a double-click there does, up to the saved third
        // section.
        fixture.press(Qt::Key_Return);
        QCOMPARE(*seen, u"Form2 添加网址"_s);
        QCOMPARE(fixture.captions(), QStringList({u"新闻"_s, u"音乐"_s, u"地图"_s, AddMore}));
        QCOMPARE(fixture.dir.read(File), fileOf(3));
    }

    // A shortcut of the window on the same key does not take it from the list.
    void theListKeepsItsKeysFromTheWindowsShortcuts()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(2));
        fixture.start();
        // Declared after the fixture, so it is destroyed before the pane that is its parent.
        QShortcut windowDelete(QKeySequence(Qt::Key_Delete), fixture.pane.get());
        QSignalSpy taken(&windowDelete, &QShortcut::activated);
        fixture.select(0);
        // Before Qt tries a shortcut it offers the key to the focused widget, which can keep it.
        // Here the list has an entry selected and has to do so.
        fixture.press(Qt::Key_Delete);
        QCOMPARE(fixture.captions(), QStringList({u"音乐"_s, AddMore}));
        // The entry was deleted and the shortcut stayed silent, so the key did one thing and not
        // two.
        QCOMPARE(taken.size(), 0);
        // With nothing selected the key is the window's again.
        QTest::mouseClick(fixture.viewport(), Qt::LeftButton, {}, QPoint(700, 280));
        fixture.press(Qt::Key_Delete);
        // The list lets the key pass when it has nothing to delete, and the shortcut fires for the
        // first time.
        QCOMPARE(taken.size(), 1);
        QCOMPARE(fixture.captions(), QStringList({u"音乐"_s, AddMore}));
    }

    // Held down, a key is one command.
    void aKeyHeldDownActsOnce()
    {
        PaneFixture fixture;
        fixture.dir.write(File, fileOf(3));
        fixture.start();
        fixture.select(0);
        // The first, real press, which opens the page.
        fixture.press(Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the event as an automatic repeat, as the system sends while
            // a key is held. It is sent to the list directly because a simulated press would count
            // as a new one.
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(namedChild<QListWidget>(*fixture.pane, "ListView1"), &again);
        }
        // One press and three repeats give one launch.
        QCOMPARE(fixture.launcher.started.size(), 1);
    }
};

VELBRIN_TEST_MAIN(TestFavoritesPane)
#include "tst_favorites_pane.moc"
