#include "app/program_lifetime.h"
#include "app/single_instance.h"
#include "support/test_main.h"

#include <QCloseEvent>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>

namespace {

// Qt tells of the last window's close only while its event loop runs, as the program's does.
void insideTheEventLoop(const std::function<void()> &body)
{
    QTimer::singleShot(0, qApp, body);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Counts the quits Qt itself makes, as it does when it thinks the last window has closed.
class QtQuitCounter final : public QObject
{
public:
    QtQuitCounter() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Quit) {
            ++count;
            return true;
        }
        return false;
    }
};

} // namespace

// Closes as the program's main window does: it tells when it accepts a close, and refuses one while
// the user keeps unsaved work.
class MainWindowStandIn final : public QWidget
{
    Q_OBJECT
public:
    bool keepsUnsavedWork = false;

Q_SIGNALS:
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (keepsUnsavedWork) {
            event->ignore();
            return;
        }
        Q_EMIT closing();
    }
};

// A main window and a dialog of the program, the program's lifetime rule over them, and the
// quits it asked for.
struct LifetimeFixture
{
    LifetimeFixture()
    {
        QObject::connect(&mainWindow, &MainWindowStandIn::closing, &lifetime,
                         &ProgramLifetime::mainWindowCloses);
        QVERIFY(instance.listen());
        mainWindow.show();
    }

    // Runs what the rule left for the event loop.
    int quitsAfterEvents()
    {
        QCoreApplication::processEvents();
        return quits;
    }

    QString name = QStringLiteral("velbrin-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance instance{name};
    MainWindowStandIn mainWindow;
    QWidget dialog;
    int quits = 0;
    QtQuitCounter qtQuits;
    ProgramLifetime lifetime{mainWindow, instance, [this] { ++quits; }};
};

class TestProgramLifetime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closingTheMainWindowEndsTheProgram()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.mainWindow.close();
            QVERIFY(fixture.quitsAfterEvents() >= 1);
        });
    }

    // "退出程序" from the tray menu closes a window that is hidden.
    void closingTheHiddenMainWindowEndsTheProgram()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.mainWindow.hide();
            fixture.mainWindow.close();
            QVERIFY(fixture.quitsAfterEvents() >= 1);
        });
    }

    // With the main window hidden in the notification area, the settings dialog opened from there
    // is the last visible window; closing it must not end the program.
    void closingTheLastVisibleDialogWhileHiddenKeepsTheProgram()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.dialog.show();
            fixture.mainWindow.hide();
            fixture.dialog.close();
            QCOMPARE(fixture.quitsAfterEvents(), 0);
            QCOMPARE(fixture.qtQuits.count, 0);
        });
    }

    // A dialog that outlives the main window keeps the program until it closes too.
    void aDialogOpenAtTheCloseKeepsTheProgramUntilItCloses()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.dialog.show();
            fixture.mainWindow.close();
            QCOMPARE(fixture.quitsAfterEvents(), 0);
            fixture.dialog.close();
            QVERIFY(fixture.quitsAfterEvents() >= 1);
        });
    }

    // Once the main window has closed, a start is a new program: a restart's new copy must not hand
    // over to the closing one.
    void theClosedMainWindowTakesNoHandOver()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            SingleInstance second(fixture.name);
            QVERIFY(second.handOverToRunningCopy());
            fixture.mainWindow.close();
            QVERIFY(!second.handOverToRunningCopy());
            QVERIFY(second.listen());
        });
    }

    // A close the main window refuses (the user kept unsaved work) is no close: the program keeps
    // running, takes the hand-over of a second start, and the dialog's close does not end it.
    void aRefusedCloseKeepsTheProgram()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.dialog.show();
            fixture.mainWindow.hide();
            fixture.mainWindow.keepsUnsavedWork = true;
            QVERIFY(!fixture.mainWindow.close());
            QCOMPARE(fixture.quitsAfterEvents(), 0);
            SingleInstance second(fixture.name);
            QVERIFY(second.handOverToRunningCopy());
            fixture.dialog.close();
            QCOMPARE(fixture.quitsAfterEvents(), 0);

            fixture.mainWindow.keepsUnsavedWork = false;
            QVERIFY(fixture.mainWindow.close());
            QVERIFY(fixture.quitsAfterEvents() >= 1);
        });
    }

    void theSessionsEndClosesTheMainWindow()
    {
        insideTheEventLoop([] {
            LifetimeFixture fixture;
            fixture.lifetime.sessionEnds();
            QVERIFY(!fixture.mainWindow.isVisible());
            QVERIFY(fixture.quitsAfterEvents() >= 1);
        });
    }
};

VELBRIN_TEST_MAIN(TestProgramLifetime)
#include "tst_program_lifetime.moc"
