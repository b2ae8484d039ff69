#include "app/tray_controller.h"
#include "platform/qt_message_boxes.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/fake_tray_icon.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QWindow>

// A main window that counts its closes.
class MainWindow final : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *) override { ++closes; }
};

// A main window with a line edit and a web view, its icon and its tray controller.
struct TrayFixture : FakeServices
{
    TrayFixture()
    {
        icon.available = true; // unless a test takes the notification area away
        window.setWindowTitle(QStringLiteral("Velbrin Tide3"));
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        window.setWindowIcon(QIcon(picture));
        window.resize(400, 300);
        edit->setGeometry(0, 0, 200, 24);
        view->setGeometry(0, 40, 400, 260);
        window.show();
    }

    MainWindow window;
    QLineEdit *edit = new QLineEdit(&window);
    WebView *view = new WebView(services, &window);
    FakeTrayIcon &icon = trayIcon;
    QWidget settingsDialog; // stands for the dialog 程序设置 opens
    TrayController tray{window,
                        services,
                        QStringLiteral("http://vendor.example/"),
                        {[this] { settingsDialog.show(); }, [this] { settingsDialog.close(); }}};

    QAction *item(const char *name) { return namedChild<QAction>(window, QString::fromUtf8(name)); }
    bool hiddenBehindTheIcon() const { return !window.isVisible() && icon.shown; }
    bool shownWithoutIcon() const { return window.isVisible() && !window.isMinimized() && !icon.shown; }
};

// Whether any window of the program is on the screen, as Qt and the platform see it.
bool anyWindowOnTheScreen()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return true;
    }
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed())
            return true;
    }
    return false;
}

bool onTheScreen(const QWidget &window)
{
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

// After a failed check in work queued into a dialog's exec(), ends every dialog, hidden ones too,
// so that the failure is reported instead of the test waiting for ever.
void endEveryDialogOnFailure()
{
    if (!QTest::currentTestFailed())
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->done(QDialog::Rejected);
    }
}

// Runs work in the exec() of the dialog open by then, unless the context has gone before.
void whileModal(const QObject *context, std::function<void()> work)
{
    QTimer::singleShot(0, context, [work = std::move(work)] {
        work();
        endEveryDialogOnFailure();
    });
}

// The ways back from the notification area.
enum class WayBack
{
    LeftButton,
    ShowItem, // 隐藏程序 hides the hidden program again, then 显示程序
    SecondStart,
};
Q_DECLARE_METATYPE(WayBack)

void comeBack(TrayFixture &fixture, WayBack way)
{
    switch (way) {
    case WayBack::LeftButton:
        fixture.icon.releaseLeft();
        return;
    case WayBack::ShowItem:
        fixture.item("yx")->trigger();
        QCOMPARE(fixture.item("yx")->text(), QStringLiteral("显示程序"));
        fixture.item("yx")->trigger();
        return;
    case WayBack::SecondStart:
        fixture.tray.bringBack();
        return;
    }
}

class TestTrayController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bossKeyHidesWhateverTheModifiers_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F10") << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F10") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+F10") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+F10") << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+Shift+Alt+F10") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    }
    void bossKeyHidesWhateverTheModifiers()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TrayFixture fixture;
        fixture.edit->setFocus();
        QTest::keyClick(fixture.edit, Qt::Key_F10, modifiers);
        QVERIFY(fixture.hiddenBehindTheIcon());
        QCOMPARE(fixture.icon.tip, QStringLiteral("Velbrin Tide3"));
        QVERIFY2(fixture.edit->text().isEmpty(), "the key also reached the control");
    }

    void otherKeysReachTheControl()
    {
        TrayFixture fixture;
        QTest::keyClicks(fixture.edit, "ab");
        QTest::keyClick(fixture.edit, Qt::Key_F9);
        QCOMPARE(fixture.edit->text(), QStringLiteral("ab"));
        QVERIFY(fixture.shownWithoutIcon());
    }

    // The web engine takes keys through a focus proxy of its own, which would keep F10 for the page.
    void bossKeyHidesWhenAWebPageHasTheFocus()
    {
        TrayFixture fixture;
        fixture.view->setHtml("<html><body><input id='field' autofocus></body></html>");
        QVERIFY(waitForScript(fixture.view, "document.readyState", "complete"));
        fixture.view->setFocus();
        QWidget *proxy = fixture.view->focusProxy();
        QVERIFY(proxy);
        QVERIFY(waitForScript(fixture.view, "document.activeElement.id", "field"));
        // The page does get the keys sent this way.
        QTest::keyClick(proxy, Qt::Key_A);
        QVERIFY(waitForScript(fixture.view, "document.getElementById('field').value", "a"));

        QTest::keyClick(proxy, Qt::Key_F10);
        QVERIFY(fixture.hiddenBehindTheIcon());
    }

    void leftButtonBringsTheWindowBackAndRemovesTheIcon()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        QVERIFY(fixture.hiddenBehindTheIcon());
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
    }

    // The first release of a double click shows the window; the second finds no icon.
    void doubleClickShowsOnceAndFindsNoIconTheSecondTime()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        fixture.icon.releaseLeft();
        QCOMPARE(fixture.icon.leftButtonListeners(), 0);
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
        QCOMPARE(fixture.icon.timesShown, 1);
    }

    void rightButtonPopsUpTheProgramMenu()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        auto *menu = namedChild<QMenu>(fixture.window, "menu");
        QVERIFY(!menu->isVisible());
        fixture.icon.releaseRight();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->title(), QStringLiteral("程序菜单"));
        menu->close();
        // The menu leaves the window hidden.
        QVERIFY(fixture.hiddenBehindTheIcon());
    }

    void noIconAndNoMenuWhileTheWindowIsShown()
    {
        TrayFixture fixture;
        fixture.icon.releaseRight();
        fixture.icon.releaseLeft();
        QVERIFY(!namedChild<QMenu>(fixture.window, "menu")->isVisible());
        QVERIFY(fixture.shownWithoutIcon());
        QCOMPARE(fixture.icon.timesShown, 0);
    }

    // Hidden by F10 the item still reads 隐藏程序: it hides the hidden window again, which must
    // change nothing but its caption; then 显示程序 shows the window and closes the settings dialog.
    void hideItemTellsWhichWayItWorks()
    {
        TrayFixture fixture;
        QAction *yx = fixture.item("yx");
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        QCOMPARE(yx->text(), QStringLiteral("隐藏程序"));
        fixture.item("cxsz")->trigger();
        QVERIFY(fixture.settingsDialog.isVisible());

        yx->trigger();
        QVERIFY(fixture.hiddenBehindTheIcon());
        QCOMPARE(yx->text(), QStringLiteral("显示程序"));
        QCOMPARE(fixture.icon.timesShown, 1);
        QCOMPARE(fixture.icon.leftButtonListeners(), 1);

        yx->trigger();
        QVERIFY(fixture.shownWithoutIcon());
        QCOMPARE(yx->text(), QStringLiteral("隐藏程序"));
        QVERIFY(!fixture.settingsDialog.isVisible());
    }

    void bossKeyAndIconLeaveTheItemsCaption()
    {
        TrayFixture fixture;
        QAction *yx = fixture.item("yx");
        yx->trigger(); // hides, now reads 显示程序
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        QCOMPARE(yx->text(), QStringLiteral("显示程序"));
    }

    void settingsDialogOpenedFromTheMenuSurvivesTheLeftButton()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        fixture.item("cxsz")->trigger();
        QVERIFY(fixture.settingsDialog.isVisible());
        QVERIFY(!fixture.window.isVisible());
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
        QVERIFY(fixture.settingsDialog.isVisible());
    }

    void vendorItemOpensTheSite()
    {
        TrayFixture fixture;
        fixture.item("fwgw")->trigger();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0], fixture.opening("http://vendor.example/"));
    }

    void quitItemClosesTheWindow()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        fixture.item("endd")->trigger();
        QCOMPARE(fixture.window.closes, 1);
    }

    void removingTheIconTwiceIsHarmless()
    {
        TrayFixture fixture;
        fixture.tray.RemoveTrayIcon();
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        fixture.tray.RemoveTrayIcon();
        fixture.tray.RemoveTrayIcon();
        QVERIFY(!fixture.icon.shown);
        QCOMPARE(fixture.icon.leftButtonListeners(), 0);
    }

    void tipIsCutToTheTraysLength()
    {
        TrayFixture fixture;
        fixture.tray.SetTrayTip(QString(70, u'x'));
        QCOMPARE(fixture.icon.tip, QString(64, u'x'));
    }

    // Without a notification area a hidden window could not be brought back.
    void withoutNotificationAreaTheBossKeyMinimises()
    {
        TrayFixture fixture;
        fixture.icon.available = false;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        QVERIFY(fixture.window.isMinimized());
        QVERIFY(fixture.window.isVisible());
        QCOMPARE(fixture.icon.timesShown, 0);
        fixture.tray.bringBack();
        QVERIFY(fixture.shownWithoutIcon());
    }

    void bringBackShowsTheHiddenWindow()
    {
        TrayFixture fixture;
        QTest::keyClick(fixture.edit, Qt::Key_F10);
        fixture.tray.bringBack();
        QVERIFY(fixture.shownWithoutIcon());
    }

    // F10 in a window of the program other than the main window hides the whole program.
    void bossKeyInAnotherWindowHidesItWithTheMainWindow()
    {
        TrayFixture fixture;
        QLineEdit other;
        other.show();
        QTest::keyClick(&other, Qt::Key_F10);
        QVERIFY(fixture.hiddenBehindTheIcon());
        QVERIFY(!other.isVisible());
        QVERIFY(other.text().isEmpty());
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
        QVERIFY(other.isVisible());
    }

    // A message box asked for while 新建提醒 is open beside the main window: F10 in the box hides all
    // three, and the way back shows all three, the box still modal and still waiting for its
    // answer, which is the button pressed after the return.
    void bossKeyInAMessageBoxHidesEveryWindowUntilTheReturn_data()
    {
        QTest::addColumn<WayBack>("way");
        QTest::newRow("left button") << WayBack::LeftButton;
        QTest::newRow("显示程序") << WayBack::ShowItem;
        QTest::newRow("second start") << WayBack::SecondStart;
    }
    void bossKeyInAMessageBoxHidesEveryWindowUntilTheReturn()
    {
        QFETCH(WayBack, way);
        TrayFixture fixture;
        QDialog form4(&fixture.window); // stands for 新建提醒, open without blocking
        form4.setObjectName(QStringLiteral("Form4"));
        auto *content = new QLineEdit(&form4);
        form4.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form4));
        QtMessageBoxes messages;
        messages.setParentWindow(&fixture.window);

        bool returned = false;
        bool answeredWhileWaiting = false;
        whileModal(&form4, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QTest::keyClick(box, Qt::Key_F10);
            QVERIFY(fixture.icon.shown);
            QCOMPARE(fixture.icon.tip, QStringLiteral("Velbrin Tide3"));
            QVERIFY(waitUntil([] { return !anyWindowOnTheScreen(); }));
            QVERIFY(!returned);

            comeBack(fixture, way);
            QVERIFY(!fixture.icon.shown);
            QVERIFY(waitUntil(
                [&] { return onTheScreen(fixture.window) && onTheScreen(form4) && onTheScreen(*box); }));
            QCOMPARE(QApplication::activeModalWidget(), box);
            QVERIFY(!returned);
            // Answered only once this work is over, in a later turn of the box's own event loop:
            // a loop ended by the hiding would have returned before then.
            whileModal(box, [&, box] {
                answeredWhileWaiting = !returned && QApplication::activeModalWidget() == box;
                QVERIFY(answeredWhileWaiting);
                box->button(QMessageBox::No)->click();
            });
        });
        const MessageBoxes::Answer answer =
            messages.askYesNoCancel(QStringLiteral("记事内容已修改，是否保存？"));
        returned = true;
        QVERIFY(answeredWhileWaiting);
        QCOMPARE(answer, MessageBoxes::Answer::No);
        QVERIFY(form4.isVisible());
        QTest::keyClicks(content, "ok");
        QCOMPARE(content->text(), QStringLiteral("ok"));
    }

    // A message box over a modal dialog: both come back modal, the box above the dialog, and each
    // exec() returns what its own button chose.
    void modalWindowsComeBackInTheOrderTheyWereOpened()
    {
        TrayFixture fixture;
        QDialog settings(&fixture.window); // stands for 程序设置 opened with its button
        settings.setObjectName(QStringLiteral("Form6"));
        QtMessageBoxes messages;
        messages.setParentWindow(&fixture.window);

        std::optional<MessageBoxes::Answer> boxAnswer;
        whileModal(&settings, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &settings);
            whileModal(&settings, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                QTest::keyClick(box, Qt::Key_F10);
                QVERIFY(waitUntil([] { return !anyWindowOnTheScreen(); }));
                fixture.icon.releaseLeft();
                QVERIFY(waitUntil([&] { return onTheScreen(settings) && onTheScreen(*box); }));
                QCOMPARE(QApplication::activeModalWidget(), box);
                whileModal(box, [box] { box->button(QMessageBox::Yes)->click(); });
            });
            boxAnswer = messages.askYesNoCancel(QStringLiteral("设置成功!需重启生效,现在为您重启软件?"));
            QCOMPARE(QApplication::activeModalWidget(), &settings);
            QVERIFY(onTheScreen(settings));
            settings.done(QDialog::Accepted);
        });
        QCOMPARE(settings.exec(), int(QDialog::Accepted));
        QCOMPARE(boxAnswer, MessageBoxes::Answer::Yes);
        QVERIFY(fixture.shownWithoutIcon());
    }

    // Without a notification area every window is minimised, and comes back with the main window,
    // also when the taskbar brings that back.
    void withoutNotificationAreaEveryWindowIsMinimised()
    {
        TrayFixture fixture;
        fixture.icon.available = false;
        QDialog form4(&fixture.window);
        form4.show();
        QtMessageBoxes messages;
        messages.setParentWindow(&fixture.window);
        bool answeredWhileWaiting = false;
        whileModal(&form4, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_F10);
            QVERIFY(fixture.window.isMinimized() && form4.isMinimized() && box->isMinimized());
            QCOMPARE(fixture.icon.timesShown, 0);
            fixture.window.setWindowState(Qt::WindowNoState); // the taskbar's button
            QVERIFY(!form4.isMinimized() && !box->isMinimized());
            whileModal(box, [&, box] {
                answeredWhileWaiting = QApplication::activeModalWidget() == box;
                QVERIFY(answeredWhileWaiting);
                box->button(QMessageBox::Yes)->click();
            });
        });
        QCOMPARE(messages.askYesNoCancel(QStringLiteral("继续吗?")), MessageBoxes::Answer::Yes);
        QVERIFY(answeredWhileWaiting);
    }

    // An open menu goes when the program hides, and does not come back with it.
    void anOpenMenuIsDroppedNotBroughtBack()
    {
        TrayFixture fixture;
        QMenu menu;
        menu.addAction(QStringLiteral("打开网址"));
        menu.popup(QPoint(10, 10));
        QVERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_F10);
        QVERIFY(fixture.hiddenBehindTheIcon());
        QVERIFY(!menu.isVisible());
        fixture.icon.releaseLeft();
        QVERIFY(fixture.shownWithoutIcon());
        QVERIFY(!menu.isVisible());
    }
};

VELBRIN_TEST_MAIN(TestTrayController)
#include "tst_tray_controller.moc"
