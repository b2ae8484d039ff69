/*
 * Checks how the main window starts, from the page each view is sent to and the order of the
 * start-up steps to the skin, links, settings and search engine they leave in place, and how it
 * closes or restarts. A test prepares files and answers on a Form1Fixture, calls build(), then
 * runs the sequence through load() or step by step. Files have to be in place before the step that
 * reads them. The fixture records skin calls, program launches and messages, and the tests compare
 * these records. For a second start, the form is reset and built again over the same folders.
 */
#include "app/link_panel.h"
#include "app/step_sequence.h"
#include "app/user_files.h"
#include "platform/alpha_image.h"
#include "platform/clickable_label.h"
#include "search/search_bar.h"
#include "settings/form6.h"
#include "support/form1_fixture.h"
#include "support/gbk_fixtures.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The settings dialog that is open without blocking, if any.
Form6 *openSettingsDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Visibility is part of the test because a dialog that was closed but not yet deleted is
        // still a top-level widget.
        if (auto *dialog = qobject_cast<Form6 *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Notes the window's first paint among the views' loads.
class PaintLog final : public QObject
{
public:
    // The list belongs to the test and must outlive the filter. The test appends the loads' events
    // to the same list, so positions in it give the order of paint and loads.
    explicit PaintLog(QStringList &events) : m_events(events) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A window is painted many times; only the first paint is noted, so indexOf("paint") gives
        // the moment the window was first seen.
        if (event->type() == QEvent::Paint && !m_events.contains(u"paint"_s))
            m_events.append(u"paint"_s);
        // Returning false passes the event on, so the window still paints as usual.
        return false;
    }

private:
    QStringList &m_events;
};

} // namespace

// Every test builds a fixture of its own, so none depends on what another has left behind. A slot
// with the suffix _data supplies the rows for the slot of the same name.
class TestForm1Startup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyViewIsSentToItsPage()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        // load() returns the names of the steps that failed, so an empty list means that the whole
        // sequence succeeded.
        QCOMPARE(form.load(), QStringList());

        const QString base = fixture.vendorSite.baseUrl();
        // Tabs 2 and 4 and WebBrowser3 are not in this table. Local pages are expected under the
        // fixture's program folder, the others under the address of its vendor site.
        const QList<std::pair<QString, QUrl>> expected = {
            {"WebBrowser1(0)", QUrl(base)},
            {"WebBrowser1(1)", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH1.htm"))},
            {"WebBrowser1(3)", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH3.htm"))},
            {"WebBrowser1(5)", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH5.htm"))},
            {"WebBrowser1(6)", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\GW.htm"))},
            {"WebBrowser2", QUrl(base + "music.html")},
            {"WebBrowser4", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Games\\Game.html"))},
            {"WebBrowser5", QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Apps\\Videos\\index.html"))},
            {"WebBrowser6", QUrl(base + "html/wz.html")},
            {"WebBrowser7", QUrl(base + "tj.html")},
        };
        for (const auto &[name, url] : expected) {
            WebView *view = namedChild<WebView>(form, name);
            QVERIFY2(waitForPage(view, url), qPrintable(name + " " + view->url().toString()));
        }
        // Counted only after the loop has seen WebBrowser7 arrive at its page, so the one request
        // has already been made and a second one would show up as 2.
        QCOMPARE(fixture.vendorSite.requestCount("/tj.html"), 1);
    }

    // Each step is run on its own, in the window's order: what it does must not have happened
    // before it runs, and must have happened right after. Binding a name to another step's work
    // fails here.
    void startUpStepsRunInTheirOrderEachDoingItsWork()
    {
        Form1Fixture fixture;
        // Three different non-zero values, so that the adjust call expected below can only come
        // from this file and a swapped pair would be noticed.
        fixture.dir.write(u"\\vlbr.ini", GbkFixtures::settingsFile(GbkFixtures::Yes, "-35", "20", "-10"));
        Form1 &form = fixture.build();
        const auto view = [&](const char *name) {
            return namedChild<WebView>(form, QString::fromUtf8(name));
        };
        // Until the window is first painted a view only notes where it is sent.
        const auto requested = [&](const char *name) { return !view(name)->requestedAddress().isEmpty(); };
        const auto link = [&](int i) {
            return namedChild<QLabel>(form, QStringLiteral("Label1(%1)").arg(i));
        };
        const QString attach = "attach " + fixture.dir.path(u"/velbrin.skin");
        auto *text2 = namedChild<QPlainTextEdit>(form, "Text2");
        auto *engines = namedChild<QComboBox>(form, "Combo3");
        const std::function<bool()> nothingToSee; // a step whose work shows only through a later one

        // One entry for each start-up step, in the same order, as the loop below pairs them by
        // index. A check must be false before its step and true after it. The navigation pane is
        // checked with isVisibleTo(), because the window itself is shown only by the last step and
        // isVisible() would be false until then.
        const QList<std::pair<QString, std::function<bool()>>> effects = {
            {"列表关闭改名", nothingToSee},
            {"导航页面",
             [&] {
                 // The last condition keeps this step apart from the next one, which sends the
                 // vendor tab to its page.
                 return requested("WebBrowser1(1)") && requested("WebBrowser1(5)") &&
                        !requested("WebBrowser1(0)");
             }},
            {"官网与网购页面", [&] { return requested("WebBrowser1(0)") && requested("WebBrowser1(6)"); }},
            {"打开链接文件", nothingToSee}, // 读取链接文件 fails without it
            {"运行设置", [&] { return form.startupSettings().updateCheck && fixture.skin.calls.isEmpty(); }},
            {"加载皮肤", [&] { return fixture.skin.calls == QStringList{attach}; }},
            {"应用皮肤颜色",
             [&] {
                 // The whole list is compared, so the step must add exactly one call, after the
                 // attach.
                 return fixture.skin.calls == QStringList({attach, "adjust -35,20,-10"});
             }},
            {"读取链接文件",
             [&] { return !text2->toPlainText().isEmpty() && link(1)->text() == u"等待添加"_s; }},
            {"实用功能", [&] { return link(1)->text() != u"等待添加"_s; }},
            {"其他页面静默", [&] { return view("WebBrowser2")->isSilent() && !requested("WebBrowser2"); }},
            {"其他页面",
             [&] {
                 return requested("WebBrowser2") && requested("WebBrowser4") && requested("WebBrowser5") &&
                        requested("WebBrowser6") && requested("WebBrowser7");
             }},
            {"窗口宽度", nothingToSee}, // the width is fixed from the start
            {"显示导航", [&] { return namedChild<QWidget>(form, "Picture9(0)")->isVisibleTo(&form); }},
            {"翻译语言列表", nothingToSee},
            {"网址收藏", nothingToSee},
            {"提醒列表读取", nothingToSee},
            {"建立收藏按钮", nothingToSee},
            {"搜索引擎列表", [&] { return engines->count() == 5 && engines->currentText() == u"淘宝"_s; }},
            {"显示窗口", [&] { return form.isVisible(); }},
        };
        const QList<StepSequence::Step> &steps = form.startupSequence().steps();
        // Compared before the loop, which indexes effects by the step's number; a missing or
        // additional step ends the test here.
        QCOMPARE(steps.size(), effects.size());
        for (qsizetype n = 0; n < steps.size(); ++n) {
            const auto &[name, effect] = effects[n];
            QCOMPARE(steps[n].name, name);
            // An empty std::function converts to false, so steps with nothingToSee skip both
            // checks and only have to succeed.
            QVERIFY2(!effect || !effect(), qPrintable(name + " had happened before its step"));
            QVERIFY2(steps[n].run(), qPrintable(name + " failed"));
            QVERIFY2(!effect || effect(), qPrintable(name + " did not do its work"));
        }
    }

    // Before the window is first painted only the first tab loads; the other views wait.
    void onlyTheFirstTabLoadsBeforeTheFirstPaint()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        // Stops after the step that sends the navigation tabs to their pages. 显示窗口 comes last in
        // the sequence and is not reached, so the window cannot have been painted.
        for (const StepSequence::Step &step : form.startupSequence().steps()) {
            QVERIFY2(step.run(), qPrintable(step.name));
            if (step.name == u"导航页面"_s)
                break;
        }
        QVERIFY(!form.isVisible());
        WebView *first = namedChild<WebView>(form, "WebBrowser1(1)");
        // Waiting for the first tab also gives the others time to load, if they wrongly started,
        // before they are checked.
        QVERIFY(waitForPage(first, QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH1.htm"))));
        for (int n = 2; n <= 5; ++n) {
            const WebView *view = namedChild<WebView>(form, QStringLiteral("WebBrowser1(%1)").arg(n));
            // Being sent and loading are two things here: the address is already noted, while
            // url() stays empty until the view really loads.
            QVERIFY(!view->requestedAddress().isEmpty());
            QVERIFY2(view->url().isEmpty(), qPrintable(view->url().toString()));
        }
    }

    // What the user sees comes first: the window is painted before any view out of sight starts
    // loading, and those then load one at a time, each after the one before has finished.
    void viewsOutOfSightLoadOneAtATimeAfterTheFirstPaint()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        QStringList events;
        PaintLog paints(events);
        // The filter and the connections below are in place before load(), so neither the first
        // paint nor an early load can be missed.
        form.installEventFilter(&paints);
        QList<WebView *> outOfSight;
        for (WebView *view : form.findChildren<WebView *>()) {
            connect(view, &WebView::loadStarted, &form,
                    [&events, view] { events.append("start " + view->objectName()); });
            connect(view, &WebView::loadFinished, &form,
                    [&events, view] { events.append("end " + view->objectName()); });
            if (view->objectName() != u"WebBrowser1(1)"_s)
                outOfSight.append(view);
        }
        form.load();
        QVERIFY(waitUntil([&] {
            return std::ranges::all_of(outOfSight, [&](const WebView *view) {
                // A view that the start sends nowhere never finishes a load, so an empty requested
                // address counts as done; otherwise the wait would run into its time limit.
                return view->requestedAddress().isEmpty() || events.contains("end " + view->objectName());
            });
        }));
        const qsizetype paint = events.indexOf("paint");
        QVERIFY(paint >= 0);
        // The view out of sight that is loading now, or empty between loads. "start WebBrowser2"
        // sets it and "end WebBrowser2" clears it; a "start WebBrowser4" between the two fails the
        // test.
        QString loading;
        for (qsizetype n = 0; n < events.size(); ++n) {
            // Everything after the first space: "start WebBrowser1(3)" gives "WebBrowser1(3)",
            // while "paint" has no space and gives an empty name.
            const QString name = events[n].section(u' ', 1);
            if (name == u"WebBrowser1(1)"_s || events[n] == u"paint"_s)
                continue;
            if (events[n].startsWith(u"start"_s)) {
                QVERIFY2(n > paint, qPrintable(events.join(u", ")));
                // A repeated start of the same view is accepted; only a different view starting
                // before the end is an overlap.
                QVERIFY2(loading.isEmpty() || loading == name, qPrintable(events.join(u", ")));
                loading = name;
            } else if (name == loading) {
                loading.clear();
            }
        }
    }

    // The views load once the window has first been painted; a window hidden before that, by
    // the boss key at once, still gets its pages.
    void pagesLoadAlsoWhenTheWindowIsHiddenBeforeItsFirstPaint()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        // Hidden straight after load(), without a wait that would let the first paint happen.
        form.hide();
        WebView *counter = namedChild<WebView>(form, "WebBrowser7");
        QVERIFY(waitForPage(counter, QUrl(fixture.vendorSite.baseUrl() + "tj.html")));
    }

    // Both sides are checked: tabs 0 and 6 must not be silent, while tabs 1 to 5 and the six views
    // outside the tabs must be. Silencing all views would therefore fail too.
    void silentExactlyWhereScriptErrorsMustNotShow()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        const auto tab = [&](int n) {
            return namedChild<WebView>(form, QStringLiteral("WebBrowser1(%1)").arg(n));
        };
        QVERIFY(!tab(0)->isSilent());
        QVERIFY(!tab(6)->isSilent());
        for (int n = 1; n <= 5; ++n)
            QVERIFY(tab(n)->isSilent());
        for (const char *name :
             {"WebBrowser2", "WebBrowser3", "WebBrowser4", "WebBrowser5", "WebBrowser6", "WebBrowser7"})
            QVERIFY2(namedChild<WebView>(form, name)->isSilent(), name);
    }

    // With the vendor site out of reach, its three views show our own page, and still know the
    // address they were sent to.
    void vendorViewsShowOurPageWhenTheSiteCannotBeReached()
    {
        Form1Fixture fixture;
        // A port on this machine where no server is expected, so the connection fails without
        // depending on an outside network.
        const QString unreachable = QStringLiteral("http://127.0.0.1:1/");
        fixture.vendor.VendorSiteBase = unreachable;
        // The music address is a setting of its own and does not follow the base address, so both
        // have to be changed, and before build().
        fixture.vendor.MusicPlayerUrl = unreachable + "music.html";
        Form1 &form = fixture.build();
        form.load();
        const QList<std::pair<QString, QString>> views = {{"WebBrowser1(0)", unreachable},
                                                          {"WebBrowser2", unreachable + "music.html"},
                                                          {"WebBrowser6", unreachable + "html/wz.html"}};
        for (const auto &[name, address] : views) {
            WebView *view = namedChild<WebView>(form, name);
            // The script tests document.body first because the page may not have one yet while the
            // view is still between two pages.
            QVERIFY2(waitForScript(
                         view,
                         "document.body && document.body.innerText.indexOf('\u6682\u65f6\u65e0\u6cd5') >= 0",
                         "true"),
                     qPrintable(name));
            // The view shows a replacement page, yet it must go on reporting the address it was
            // asked for.
            QCOMPARE(view->requestedAddress(), address);
        }
    }

    // An installed copy keeps the user's files in a folder of their own: a setting saved through
    // the dialog lands there, not beside the program, and the next start reads it back.
    void settingsOfAnInstalledCopyLiveInTheUserFolder()
    {
        Form1Fixture fixture;
        QTemporaryDir userFolder;
        // The program folder stays the same and only the user folder differs, so the checks below
        // can tell which of the two was written to. It is replaced before build(), so the window
        // starts with it.
        fixture.services.appDir = AppDir(fixture.dir.appDir().root(), userFolder.path(), userFiles());
        Form1 &form = fixture.build();
        form.load();
        // The menu opens the dialog without blocking, so the test can go on working its controls.
        namedChild<QAction>(form, "cxsz")->trigger();
        Form6 *dialog = openSettingsDialog();
        QVERIFY(dialog);
        namedChild<QCheckBox>(*dialog, "Check6")->setChecked(true);
        // Saving asks whether to restart; the answer must be waiting before the click.
        fixture.messages.answers = {false}; // no restart now
        namedChild<QPushButton>(*dialog, "Command1")->click();
        dialog->close();

        QVERIFY(!QFile::exists(fixture.dir.appDir().root() + "/vlbr.ini"));
        QFile saved(userFolder.path() + "/vlbr.ini");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith(GbkFixtures::updateSection(GbkFixtures::Yes)));

        // The first window is destroyed before the second is built. The changed services stay on
        // the fixture, so the second start looks in the same user folder.
        fixture.form.reset();
        fixture.build().load();
        QVERIFY(fixture.form->startupSettings().updateCheck);
    }

    void theWindowAsItOpens()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Velbrin Tide3"));
        QCOMPARE(form.width(), 719);
        QCOMPARE(form.height(), 599);
        const auto pane = [&](int k) {
            return namedChild<QWidget>(form, QStringLiteral("Picture9(%1)").arg(k));
        };
        // Exactly one of the eight panes may be visible, the first.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(pane(k)->isVisible(), k == 0);
        QCOMPARE(pane(0)->pos(), QPoint(-8, 112));

        const QTabWidget *tabs = namedChild<QTabWidget>(form, "SSTab1");
        QStringList captions;
        for (int t = 0; t < tabs->count(); ++t)
            captions.append(tabs->tabText(t));
        QCOMPARE(captions, QStringList({"名站导航", "娱乐试听", "新闻财经", "数码生活", "银行邮箱",
                                        "时尚网购", "官方网站"}));
        QCOMPARE(namedChild<QLabel>(form, "Label12")->text(), QStringLiteral("程序最新版本为：检测中"));
        QCOMPARE(namedChild<QPushButton>(form, "Command9")->text(), QStringLiteral("检测更新"));
        QCOMPARE(namedChild<QPushButton>(form, "Command10")->text(), QStringLiteral("程序设置"));
        QVERIFY(!namedChild<QWidget>(form, "Text2")->isVisible());
        QVERIFY(!namedChild<QWidget>(form, "Slider1")->isVisible());
        // The counter view lies beyond the right edge, at x 719 or more: it loads its page without
        // being seen.
        QVERIFY(namedChild<QWidget>(form, "WebBrowser7")->x() >= form.width());

        const SearchBar *search = namedChild<SearchBar>(form, "Picture11");
        // The engine list and the button are looked up inside the search bar, and both must name
        // the same engine.
        QCOMPARE(namedChild<QComboBox>(*search, "Combo3")->currentText(), QStringLiteral("淘宝"));
        QCOMPARE(namedChild<QPushButton>(*search, "Command4")->text(), QStringLiteral("淘宝"));
    }

    void skinIsAttachedThenAdjustedOnce()
    {
        Form1Fixture fixture;
        fixture.build().load();
        // Without a vlbr.ini the colours are zero, and the adjust call is still made. Comparing
        // the full list also rules out a second attach or adjust.
        QCOMPARE(fixture.skin.calls,
                 QStringList({"attach " + fixture.dir.path(u"/velbrin.skin"), "adjust 0,0,0"}));
    }

    void storedColoursAreAppliedRightAfterTheAttach()
    {
        Form1Fixture fixture;
        // [Information] 检测更新=是, [自定皮肤] 颜色=-35 色调=20 亮度=-10
        fixture.dir.write(u"\\vlbr.ini", GbkFixtures::settingsFile(GbkFixtures::Yes, "-35", "20", "-10"));
        Form1 &form = fixture.build();
        form.load();
        // The order matters as much as the values: the stored colours must follow the attach, and
        // no call with zeros may come between.
        QCOMPARE(fixture.skin.calls,
                 QStringList({"attach " + fixture.dir.path(u"/velbrin.skin"), "adjust -35,20,-10"}));
        QVERIFY(form.startupSettings().updateCheck);
    }

    void linkCaptionsComeFromTheLinkFile()
    {
        Form1Fixture fixture;
        // GBK bytes, as the link file has them. A caption runs from the equals sign to "Left", so
        // the first line gives 实用 and the second 天气. There is no third line, so link 2 keeps its
        // waiting text.
        fixture.dir.write(u"\\Data\\Nav1\\sycx.txt",
                          "Caption0=\xCA\xB5\xD3\xC3Left url0=http://a.cn/link\r\n"
                          "Caption1=\xCC\xEC\xC6\xF8Left url1=http://b.cn/link\r\n");
        Form1 &form = fixture.build();
        form.load();
        const auto link = [&](int i) {
            return namedChild<ClickableLabel>(form, QStringLiteral("Label1(%1)").arg(i))->text();
        };
        QCOMPARE(link(0), QStringLiteral("实用"));
        QCOMPARE(link(1), QStringLiteral("天气"));
        QCOMPARE(link(2), QStringLiteral("等待添加"));
        // Text2 keeps the text of the file itself, not the captions taken from it.
        QVERIFY(namedChild<QPlainTextEdit>(form, "Text2")->toPlainText().startsWith("Caption0="));
    }

    void missingLinkFileLeavesTheLinksWaiting()
    {
        Form1Fixture fixture;
        fixture.dir.remove(u"\\Data\\Nav1\\sycx.txt");
        Form1 &form = fixture.build();
        const QStringList failed = form.load();
        // One missing file fails two steps, the opening and the reading that depends on it; no
        // other step may be in the list.
        QCOMPARE(failed, QStringList({"打开链接文件", "读取链接文件"}));
        QVERIFY(namedChild<QPlainTextEdit>(form, "Text2")->toPlainText().isEmpty());
        const auto *links = namedChild<LinkPanel>(form, "Picture7");
        // All 40 links are checked, since none may be left blank when there is nothing to read.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(namedChild<ClickableLabel>(*links, QStringLiteral("Label1(%1)").arg(i))->text(),
                     QStringLiteral("等待添加"));
        // The steps after the failed ones still ran.
        QCOMPARE(namedChild<QComboBox>(form, "Combo3")->count(), 5);
        QVERIFY(form.isVisible());
    }

    // The engine the user picks in one run is the one the next start selects, caption and logo;
    // the start itself writes nothing.
    void theEngineChosenLastIsSelectedAtTheNextStart()
    {
        Form1Fixture fixture;
        Form1 &first = fixture.build();
        first.load();
        // Checked before any choice is made: selecting the default engine during the start must
        // not count as a choice and create the file.
        QVERIFY(!QFile::exists(fixture.dir.path(u"\\vlbr.ini")));
        QComboBox *engines = namedChild<QComboBox>(first, "Combo3");
        // The choice is made with keys in the open list, as a user would make it, rather than by
        // setting the index from code.
        engines->showPopup();
        QTest::keyClick(engines->view(), Qt::Key_Up); // from 淘宝 to 谷歌
        QTest::keyClick(engines->view(), Qt::Key_Return);
        QCOMPARE(engines->currentText(), u"谷歌"_s);
        // [Information] 搜索引擎=3
        QCOMPARE(fixture.dir.read(u"\\vlbr.ini"), "[Information]\r\n\xCB\xD1\xCB\xF7\xD2\xFD\xC7\xE6=3\r\n");
        first.close();
        // The first window has to be gone before the next start, so that the engine can only come
        // from the file.
        fixture.form.reset();

        Form1 &again = fixture.build();
        again.load();
        const SearchBar *search = namedChild<SearchBar>(again, "Picture11");
        QCOMPARE(namedChild<QComboBox>(*search, "Combo3")->currentText(), u"谷歌"_s);
        QCOMPARE(namedChild<QPushButton>(*search, "Command4")->text(), u"Google"_s);
        const QImage logo = namedChild<AlphaImage>(*search, "AlphaImage3")->picture().toImage();
        // Images of different formats never compare equal, so the file's picture is first
        // converted to the format of the one shown. The comparison with 4.gif then proves that the
        // two logos can be told apart at all.
        QCOMPARE(logo, QImage(fixture.dir.path(u"\\Data\\sc\\3.gif")).convertToFormat(logo.format()));
        QVERIFY(logo != QImage(fixture.dir.path(u"\\Data\\sc\\4.gif")).convertToFormat(logo.format()));
        // The file is unchanged after the second start, so restoring the engine does not write it
        // again.
        QCOMPARE(fixture.dir.read(u"\\vlbr.ini"), "[Information]\r\n\xCB\xD1\xCB\xF7\xD2\xFD\xC7\xE6=3\r\n");
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // vlbr.ini is read once at start, by 运行设置: what stands in its place by the time the engine
    // list is filled changes neither the engine selected nor whether the user's choice is kept.
    void theSettingsFileIsReadOnceAtStart_data()
    {
        // The folder rows rely on QByteArray telling null from empty: a null value asks for a
        // folder, whereas an empty one would be written as an empty file.
        QTest::addColumn<QByteArray>("atStart");    // a folder where the file should be when null
        QTest::addColumn<QByteArray>("afterwards"); // the same
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("afterChoice"); // vlbr.ini once the user has picked 百度
        QTest::addColumn<QStringList>("messages");

        const auto naming = [](const QByteArray &engine) {
            return "[Information]\r\n" + GbkFixtures::searchEngineLine(engine);
        };
        // Engine 1 is 搜狗 and stays selected although the file names 2 by the time the list is
        // filled. The choice of 百度 is then stored as 0.
        QTest::newRow("another engine named since")
            << naming("1") << naming("2") << u"搜狗"_s << naming("0") << QStringList();
        // The start went well, so 搜狗 is selected; only storing the choice fails, with one message,
        // and the folder stays.
        QTest::newRow("a folder since")
            << naming("1") << QByteArray() << u"搜狗"_s << QByteArray()
            << QStringList{u"无法在设置文件 vlbr.ini "
                           u"中记下所选的搜索引擎：它不是普通文件，而是文件夹、管道或设备之类。\n"
                           "下次启动时不会选中它，本次运行不再提示。"_s};
        // The file could not be read at the start, so the default 淘宝 applies and the run leaves
        // the file alone: it still names engine 2 after 百度 was picked.
        QTest::newRow("readable only since")
            << QByteArray() << naming("2") << u"淘宝"_s << naming("2")
            << QStringList{
                   u"无法读取设置文件 vlbr.ini：它不是普通文件，而是文件夹、管道、设备或指向它们的链接。\n"
                   "程序这次按默认设置启动，本次运行也不会改动这个文件。"_s};
    }
    void theSettingsFileIsReadOnceAtStart()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, afterwards);
        QFETCH(QString, engine);
        QFETCH(QByteArray, afterChoice);
        QFETCH(QStringList, messages);
        Form1Fixture fixture;
        const QString ini = fixture.dir.path(u"\\vlbr.ini");
        const auto put = [&](const QByteArray &bytes) {
            // Clears the way for either kind of replacement: a file is removed, an empty folder is
            // removed, or nothing was there to begin with.
            QVERIFY(QFile::remove(ini) || QDir().rmdir(ini) || !QFileInfo::exists(ini));
            if (bytes.isNull())
                QVERIFY(QDir().mkdir(ini));
            else
                fixture.dir.write(u"\\vlbr.ini", bytes);
        };
        put(atStart);
        Form1 &form = fixture.build();
        for (const StepSequence::Step &step : form.startupSequence().steps()) {
            QVERIFY2(step.run(), qPrintable(step.name + " failed"));
            // The exchange happens right after the step that reads the settings and before the one
            // that fills the engine list, so a second reading would be noticed.
            if (step.name == u"运行设置"_s)
                put(afterwards);
        }
        QComboBox *engines = namedChild<QComboBox>(form, "Combo3");
        QCOMPARE(engines->currentText(), engine);

        engines->showPopup();
        // Home goes to the first entry, 百度, whichever engine was selected before, so all rows make
        // the same choice.
        QTest::keyClick(engines->view(), Qt::Key_Home);
        QTest::keyClick(engines->view(), Qt::Key_Return);
        QCOMPARE(engines->currentText(), u"百度"_s);
        if (afterChoice.isNull())
            QVERIFY(QFileInfo(ini).isDir());
        else
            QCOMPARE(fixture.dir.read(u"\\vlbr.ini"), afterChoice);
        // Compared after the choice, so it covers the messages of the start as well as those of
        // storing the engine.
        QCOMPARE(fixture.messages.texts(), messages);
    }

    void closingEndsTheWindow()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        // An ordinary close must not start the program again; only a restart may do that.
        QVERIFY(fixture.launcher.started.isEmpty());
    }

    // The restart asked for in the settings dialog closes the window through its closing steps,
    // then starts the program again, once.
    void restartFromTheSettingsDialogClosesThenStartsTheProgramAgain()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        namedChild<QAction>(form, "cxsz")->trigger();
        Form6 *dialog = openSettingsDialog();
        QVERIFY(dialog);
        // The answer yes to the restart question, given before the click that asks it.
        fixture.messages.answers = {true};
        namedChild<QPushButton>(*dialog, "Command1")->click();
        QVERIFY(!form.isVisible());
        // Exactly one start: the closing steps and the restart must not both launch the program.
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].program, QCoreApplication::applicationFilePath());
    }

    // The dialog opened from the program menu outlives the main window; its restart then starts
    // the program without reaching into the closed window.
    void restartAfterTheMainWindowHasClosedStartsTheProgram()
    {
        Form1Fixture fixture;
        // A QPointer becomes null when the dialog is deleted, so the test can ask whether it is
        // still there after the window has gone and after the restart.
        QPointer<Form6> dialog;
        {
            Form1 &form = fixture.build();
            form.load();
            namedChild<QAction>(form, "cxsz")->trigger();
            dialog = openSettingsDialog();
            QVERIFY(dialog);
            form.close();
            // The window is destroyed here, not only closed, so a restart that still used it would
            // touch a deleted object.
            fixture.form.reset();
        }
        QVERIFY(dialog && dialog->isVisible());
        fixture.messages.answers = {true};
        namedChild<QPushButton>(*dialog, "Command1")->click();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].program, QCoreApplication::applicationFilePath());
        if (dialog)
            dialog->close();
    }

    void settingsButtonOpensTheDialogModally()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QString seen;
        // Queued before the click, because the click returns only once the modal dialog has
        // closed. The timer fires in the dialog's own event loop, notes what is open and closes
        // it, which lets the test go on.
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            seen = dialog ? dialog->objectName() + " " + dialog->windowTitle() : QStringLiteral("none");
            if (dialog)
                dialog->close();
        });
        QTest::mouseClick(namedChild<QPushButton>(form, "Command10"), Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("Form6 程序设置"));
    }

    void programMenuOpensTheDialogWithoutBlocking()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        namedChild<QAction>(form, "cxsz")->trigger();
        QWidget *dialog = openSettingsDialog();
        QVERIFY(dialog);
        // Opened from the menu the dialog must not be modal, unlike the one opened by the settings
        // button.
        QVERIFY(!dialog->isModal());
        // The main window's close leaves it open.
        form.close();
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void vendorMenuItemOpensTheSite()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        // Triggered without load(), so the menu item has to work as soon as the window is built.
        namedChild<QAction>(form, "fwgw")->trigger();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0], fixture.opening(fixture.vendorSite.baseUrl()));
    }

    void popupMenusHoldTheirItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("menu") << "menu"
                              << "程序菜单"
                              << QStringList{"隐藏程序", "-", "程序设置", "-", "访问官网", "-", "退出程序"};
    }
    void popupMenusHoldTheirItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        const QMenu *found = form.findChild<QMenu *>(menu);
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QStringList captions;
        // Separators are written as "-", so their places between the items are compared along with
        // the captions.
        for (const QAction *action : found->actions())
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions, items);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VELBRIN_TEST_MAIN(TestForm1Startup)
#include "tst_form1_startup.moc"
