#include "settings/form6.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWebEngineSettings>

namespace {

// A page that plays a tone from the start.
constexpr QByteArrayView soundPage =
    "<html><body>sound<script>var c=new AudioContext(),o=c.createOscillator();"
    "o.connect(c.destination);o.start();</script></body></html>";

QMap<QString, bool> mutedViews(const Form1 &form)
{
    QMap<QString, bool> muted;
    for (WebView *view : form.findChildren<WebView *>())
        muted[view->objectName()] = view->page()->isAudioMuted();
    return muted;
}

} // namespace

// What the pages of the main window hear of being out of sight: the boss key and the tray silence
// them all, and panes the user does not see tell their pages so.
class TestForm1OutOfSight : public QObject
{
    Q_OBJECT
private:
    // Shows the category as Ctrl and its number does.
    static void showCategory(Form1 &form, int category)
    {
        QTest::keyClick(namedChild<QWidget>(form, "Command10"), Qt::Key(Qt::Key_1 + category),
                        Qt::ControlModifier);
    }

private Q_SLOTS:
    // The music pane's view and the games pane's play a tone; the user had muted the games.
    void hidingMutesEveryViewAndTheReturnRestoresWhatPlayed_data()
    {
        QTest::addColumn<bool>("notificationArea");
        QTest::addColumn<QString>("hideBy");
        QTest::addColumn<QString>("returnBy");
        QTest::newRow("boss key, tray icon") << true << "F10"
                                             << "icon";
        QTest::newRow("program menu") << true << "menu"
                                      << "menu";
        QTest::newRow("boss key, minimised") << false << "F10"
                                             << "bringBack";
        QTest::newRow("boss key, back from the taskbar") << false << "F10"
                                                         << "taskbar";
    }
    void hidingMutesEveryViewAndTheReturnRestoresWhatPlayed()
    {
        QFETCH(bool, notificationArea);
        QFETCH(QString, hideBy);
        QFETCH(QString, returnBy);
        Form1Fixture fixture;
        fixture.trayIcon.available = notificationArea;
        fixture.vendorSite.serve("/music.html", soundPage.toByteArray());
        fixture.dir.write(u"\\Data\\Games\\Game.html", soundPage.toByteArray());
        Form1 &form = fixture.build();
        WebView *music = namedChild<WebView>(form, "WebBrowser2");
        WebView *games = namedChild<WebView>(form, "WebBrowser4");
        // In place of the user's click on play.
        for (WebView *view : {music, games})
            view->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        form.load();
        QVERIFY(
            waitUntil([&] { return music->page()->recentlyAudible() && games->page()->recentlyAudible(); }));
        games->page()->setAudioMuted(true);
        // Another window of the program, with a view of its own.
        namedChild<QAction>(form, "cxsz")->trigger();
        // The dialog outlives the main window on purpose; the row closes what it opened.
        const auto closeSettings = qScopeGuard([] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (qobject_cast<Form6 *>(window))
                    delete window;
            }
        });
        QPointer<WebView> settingsView;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Form6 *>(window) && window->isVisible())
                settingsView = namedChild<WebView>(*window, "WebBrowser1");
        }
        QVERIFY(settingsView && !settingsView->page()->isAudioMuted());
        const QMap<QString, bool> before = mutedViews(form);
        QCOMPARE(before.values().count(true), 1);

        auto *yx = namedChild<QAction>(form, "yx");
        if (hideBy == QLatin1String("menu"))
            yx->trigger();
        else
            QTest::keyClick(&form, Qt::Key_F10);
        QVERIFY(!form.isVisible() || form.isMinimized());
        const QMap<QString, bool> away = mutedViews(form);
        QCOMPARE(away.values().count(false), 0);
        QVERIFY(settingsView->page()->isAudioMuted());
        QVERIFY(waitForScript(music, "document.visibilityState", "hidden"));

        if (returnBy == QLatin1String("icon"))
            fixture.trayIcon.releaseLeft();
        else if (returnBy == QLatin1String("menu"))
            yx->trigger();
        else if (returnBy == QLatin1String("bringBack"))
            form.bringBack();
        else
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        QVERIFY(form.isVisible() && !form.isMinimized());
        QCOMPARE(mutedViews(form), before);
        // The menu's 显示程序 closes the settings dialog it may have opened.
        QVERIFY(!settingsView || !settingsView->page()->isAudioMuted());
        // The engine tells what a page plays a moment after it plays it.
        QVERIFY(waitUntil([&] { return music->page()->recentlyAudible(); }));
        QVERIFY(waitForScript(music, "document.visibilityState", "visible"));
    }

    // With the navigation pane shown after the music pane: the view of the shown tab is seen, the
    // other tabs, the hidden panes and the counter view beside the window are not; the music pane
    // goes on as seen.
    void panesOutOfSightReportHidden_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("state");
        QTest::newRow("shown tab") << "WebBrowser1(1)"
                                   << "visible";
        QTest::newRow("music pane") << "WebBrowser2"
                                    << "visible";
        QTest::newRow("other tab") << "WebBrowser1(2)"
                                   << "hidden";
        QTest::newRow("vendor tab") << "WebBrowser1(0)"
                                    << "hidden";
        QTest::newRow("games pane") << "WebBrowser4"
                                    << "hidden";
        QTest::newRow("favourites pane") << "WebBrowser6"
                                         << "hidden";
        QTest::newRow("counter view") << "WebBrowser7"
                                      << "hidden";
    }
    void panesOutOfSightReportHidden()
    {
        QFETCH(QString, view);
        QFETCH(QString, state);
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        showCategory(form, 1);
        showCategory(form, 0);
        WebView *shown = namedChild<WebView>(form, view);
        QVERIFY(waitForScript(shown, "document.readyState", "complete"));
        QVERIFY(waitForScript(shown, "document.visibilityState", state));
    }

    // The music pane and the games pane count; the games pane is left for another pane or the
    // window is hidden in the tray. The music goes on, the games stand still until shown again.
    void onlyTheMusicRunsOnOutOfSight_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("another pane") << "pane";
        QTest::newRow("tray") << "F10";
    }
    void onlyTheMusicRunsOnOutOfSight()
    {
        QFETCH(QString, leaveBy);
        Form1Fixture fixture;
        fixture.trayIcon.available = true;
        fixture.vendorSite.serve("/music.html", countingPage.toByteArray());
        fixture.dir.write(u"\\Data\\Games\\Game.html", countingPage.toByteArray());
        Form1 &form = fixture.build();
        form.load();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        WebView *music = namedChild<WebView>(form, "WebBrowser2");
        WebView *games = namedChild<WebView>(form, "WebBrowser4");
        const auto count = [](const WebView *view) { return view->title().toInt(); };
        showCategory(form, 1);
        showCategory(form, 6);
        QVERIFY(waitUntil([&] { return count(games) >= 3 && count(music) >= 3; }));

        if (leaveBy == QLatin1String("pane"))
            showCategory(form, 0);
        else
            QTest::keyClick(&form, Qt::Key_F10);
        QVERIFY(waitUntil(
            [&] { return games->page()->lifecycleState() == QWebEnginePage::LifecycleState::Frozen; }));
        // What the page counted before it stopped may still be on its way.
        QTest::qWait(500);
        const int gamesStoppedAt = count(games);
        const int musicAt = count(music);
        // A page out of sight that runs on counts at least once a second still.
        QTest::qWait(2500);
        QCOMPARE(count(games), gamesStoppedAt);
        QVERIFY2(count(music) > musicAt, qPrintable(QString::number(count(music))));

        if (leaveBy == QLatin1String("F10")) {
            QVERIFY(!form.isVisible());
            fixture.trayIcon.releaseLeft();
        }
        showCategory(form, 6);
        QVERIFY(waitUntil([&] { return count(games) >= gamesStoppedAt + 3; }));
    }

    // Leaving a category blanks the TV view; one the user never chose has nothing to blank and
    // starts no renderer for a blank page. Chosen and left, it blanks in the renderer it has.
    void theTvViewStartsNoRendererUntilItsCategoryIsChosen()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        WebView *tv = namedChild<WebView>(form, "WebBrowser3");
        showCategory(form, 1);
        showCategory(form, 0);
        QTest::qWait(1000);
        QCOMPARE(tv->page()->renderProcessPid(), 0);

        showCategory(form, 4);
        QVERIFY(waitUntil([&] { return tv->url().fileName() == QLatin1String("zhibo.html"); }));
        showCategory(form, 0);
        QVERIFY(waitUntil([&] { return tv->url() == QUrl(QStringLiteral("about:blank")); }));
    }
};

VELBRIN_TEST_MAIN(TestForm1OutOfSight)
#include "tst_form1_out_of_sight.moc"
