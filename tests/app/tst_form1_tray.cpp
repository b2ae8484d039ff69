/*
 * Drives a complete Form1 through its boss key, its menu actions and its start-up check. Each test
 * builds its own Form1Fixture, which supplies the tray icon, the vendor web site, the message
 * boxes and the data directory that the tests set up or look into. Whatever a test wants
 * different, such as an available tray icon or a settings file, is set before build(), and load()
 * follows before the window is used.
 */
#include "platform/web_view.h"
#include "settings/form6.h"
#include "support/form1_fixture.h"
#include "support/gbk_fixtures.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QLabel>

// The boss key, the program menu and the update check as the main window wires them. The test
// platform has no notification area, so hiding minimises.
class TestForm1Tray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bossKeyInAFocusedWebViewMinimisesWithoutANotificationArea()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        WebView *view = namedChild<WebView>(form, "WebBrowser1(0)");
        QVERIFY(waitForPage(view, QUrl(fixture.vendorSite.baseUrl())));
        view->setFocus();
        // The key goes to the focus proxy, the widget that receives the keys while the view has
        // the focus, so the test shows that the page does not swallow Ctrl+F10.
        QVERIFY(view->focusProxy());
        QTest::keyClick(view->focusProxy(), Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(form.isMinimized());
        // Qt still counts a minimised window as visible, which tells this case from the hidden
        // window of the tray icon case.
        QVERIFY(form.isVisible());
        form.bringBack();
        QVERIFY(!form.isMinimized());
    }

    // With a notification area the window goes behind its icon, and a click on the icon brings it back.
    void bossKeyHidesTheWindowBehindTheTrayIcon()
    {
        Form1Fixture fixture;
        fixture.trayIcon.available = true;
        Form1 &form = fixture.build();
        form.load();
        QTest::keyClick(&form, Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(!form.isVisible());
        QVERIFY(fixture.trayIcon.shown);
        QCOMPARE(fixture.trayIcon.tip, form.windowTitle());
        fixture.trayIcon.releaseLeft();
        QVERIFY(form.isVisible() && !form.isMinimized());
        QVERIFY(!fixture.trayIcon.shown);
    }

    void showItemClosesTheSettingsDialogOpenedFromTheMenu()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        auto *yx = namedChild<QAction>(form, "yx");
        namedChild<QAction>(form, "cxsz")->trigger();
        // The pointer turns null if closing deletes the dialog, so the last check accepts a
        // deleted dialog as well as a hidden one.
        QPointer<Form6> dialog;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<Form6 *>(window); found && found->isVisible())
                dialog = found;
        }
        QVERIFY(dialog);
        // The first trigger turns the caption to "show" and leaves the dialog open; only the
        // second, which brings the window back, closes the dialog.
        yx->trigger();
        QCOMPARE(yx->text(), QStringLiteral("显示程序"));
        QVERIFY(dialog && dialog->isVisible());
        yx->trigger();
        QCOMPARE(yx->text(), QStringLiteral("隐藏程序"));
        QVERIFY(form.isVisible() && !form.isMinimized());
        QVERIFY(!dialog || !dialog->isVisible());
    }

    // The switch read by 运行设置 decides the check about a second after start.
    void startupCheckFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("downloads");
        QTest::newRow("on") << true << "程序最新版本为：Tide3" << 1;
        QTest::newRow("off") << false << "程序最新版本为：无需检测更新" << 0;
    }
    void startupCheckFollowsTheSetting()
    {
        QFETCH(bool, switchedOn);
        QFETCH(QString, caption);
        QFETCH(int, downloads);
        Form1Fixture fixture;
        if (switchedOn)
            fixture.dir.write(u"\\vlbr.ini", GbkFixtures::settingsFile(GbkFixtures::Yes, "0", "0", "0"));
        // Served in both rows, so that the rows differ only in the setting.
        fixture.vendorSite.serve("/vlbrjc.txt", "Tide3", "text/plain");
        Form1 &form = fixture.build();
        form.load();
        auto *label = namedChild<QLabel>(form, "Label12");
        QVERIFY(waitUntil([&] { return label->text() == caption; }, 10000));
        QCOMPARE(fixture.vendorSite.requestCount("/vlbrjc.txt"), downloads);
        QVERIFY(fixture.messages.shown.isEmpty());
    }
};

VELBRIN_TEST_MAIN(TestForm1Tray)
#include "tst_form1_tray.moc"
