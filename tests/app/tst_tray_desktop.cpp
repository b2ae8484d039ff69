#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

// The program on a real X desktop with a notification area: a virtual display (Xvfb), the tray
// host trayer, and xdotool to press keys and click as a user does.
class TestTrayDesktop : public QObject
{
    Q_OBJECT
private:
    struct Window
    {
        QString id;
        QString name;
        QSize size;
    };

    TempAppDir m_dir{TempAppDir::Content::ShippedData};
    QProcess m_display;
    QProcess m_trayHost;
    QProcess m_program;
    QString m_displayName;
    std::optional<Window> m_mainWindow; // as init() found it

    QStringList xdotool(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_displayName);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The program's windows that are on the screen.
    QList<Window> visibleWindows()
    {
        QList<Window> windows;
        for (const QString &id : xdotool({"search", "--onlyvisible", "--classname", "velbrin"})) {
            const QStringList name = xdotool({"getwindowname", id});
            const QRegularExpressionMatch size = QRegularExpression("Geometry: (\\d+)x(\\d+)")
                                                     .match(xdotool({"getwindowgeometry", id}).join(u'\n'));
            windows.append({id, name.value(0), QSize(size.captured(1).toInt(), size.captured(2).toInt())});
        }
        return windows;
    }

    std::optional<Window> visibleWindow(const std::function<bool(const Window &)> &which)
    {
        for (const Window &window : visibleWindows()) {
            if (which(window))
                return window;
        }
        return std::nullopt;
    }
    std::optional<Window> mainWindow()
    {
        return visibleWindow([](const Window &w) { return w.name == QStringLiteral("Velbrin Tide3"); });
    }
    std::optional<Window> trayIcon()
    {
        return visibleWindow([](const Window &w) { return w.size.width() <= 64 && w.size.height() <= 64; });
    }
    std::optional<Window> settingsDialog()
    {
        return visibleWindow([](const Window &w) { return w.name == QStringLiteral("程序设置"); });
    }
    // A window of that title larger than the icon, which carries the program's name "Velbrin".
    std::optional<Window> named(const QString &name)
    {
        return visibleWindow([&](const Window &w) { return w.name == name && w.size.width() > 64; });
    }
    std::optional<Window> toolTip()
    {
        return visibleWindow([](const Window &w) { return w.size.width() > 64 && w.size.height() <= 40; });
    }

    bool eventually(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 30000); }
    // Waits for a window and keeps the one found: asking again a moment later may find none.
    bool eventuallyFound(std::optional<Window> &found, const std::function<std::optional<Window>()> &find)
    {
        return eventually([&] { return (found = find()).has_value(); });
    }

    void pressBossKey(const Window &window)
    {
        xdotool({"windowfocus", "--sync", window.id});
        xdotool({"key", "F10"});
    }
    void click(const Window &window, const QString &button)
    {
        xdotool({"mousemove", "--window", window.id, "8", "8", "click", button});
    }
    // The pointer rests on the icon, with the small moves of a hand, until the icon's tip shows.
    // Only then is the program done with its window going away: as it turns inactive it drops
    // a tip about to show and closes a menu that is open.
    bool restOn(const Window &window)
    {
        xdotool({"mousemove", "--sync", "0", "700"});
        int moves = 0;
        return eventually([&] {
            ++moves;
            xdotool({"mousemove", "--sync", "--window", window.id, "8", QString::number(8 + moves % 2)});
            return QTest::qWaitFor([&] { return toolTip().has_value(); }, 5000);
        });
    }

    // A child ends with the test: one that crashed must not leave a display or a program behind
    // that keeps the test's output open.
    static void endsWithTest(QProcess &process)
    {
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "trayer", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
        }
        for (QProcess *process : {&m_display, &m_trayHost, &m_program})
            endsWithTest(*process);
        // Xvfb picks a free display and names it on the given descriptor.
        m_display.start(QStringLiteral("Xvfb"),
                        {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY(m_display.waitForStarted());
        QVERIFY(eventually([&] { return m_display.canReadLine(); }));
        m_displayName = u':' + QString::fromLatin1(m_display.readLine().trimmed());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_displayName);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The icon goes to the X tray host, not to a notifier service of some session bus. With no
        // address at all, D-Bus would fork a bus launcher from a busy process, and under the
        // sanitizers such a child can hang in the allocator and block the program.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_trayHost.setProcessEnvironment(environment);
        // Under the sanitizers: the X and D-Bus plug-ins are unloaded before the leak check runs,
        // so their leaks cannot be told apart from the program's; the offscreen tests check the
        // program's own code for leaks.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                   QStringLiteral(":detect_leaks=0"));
        m_trayHost.start(QStringLiteral("trayer"),
                         {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"});
        QVERIFY(m_trayHost.waitForStarted());
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QVERIFY(QFile::copy(QStringLiteral(VELBRIN_PROGRAM), m_dir.path(u"\\velbrin")));
    }

    void init()
    {
        m_program.start(m_dir.path(u"\\velbrin"), {});
        QVERIFY(m_program.waitForStarted());
        QVERIFY(eventuallyFound(m_mainWindow, [&] { return mainWindow(); }));
    }

    void cleanup()
    {
        m_program.kill();
        m_program.waitForFinished();
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_trayHost, &m_display}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void bossKeyHidesBehindTheIconWhichBringsTheWindowBack()
    {
        QVERIFY(!trayIcon());
        pressBossKey(*m_mainWindow);
        std::optional<Window> icon;
        QVERIFY(eventually([&] { return !mainWindow() && (icon = trayIcon()); }));
        click(*icon, "1");
        QVERIFY(eventually([&] { return mainWindow() && !trayIcon(); }));
    }

    void aSecondStartBringsTheHiddenWindowBack()
    {
        pressBossKey(*m_mainWindow);
        QVERIFY(eventually([&] { return !mainWindow() && trayIcon(); }));
        QProcess second;
        endsWithTest(second);
        second.setProcessEnvironment(m_program.processEnvironment());
        second.start(m_dir.path(u"\\velbrin"), {});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(eventually([&] { return mainWindow() && !trayIcon(); }));
        QCOMPARE(m_program.state(), QProcess::Running);
    }

    // F10 in a dialog or a message box the main window opened hides them with the window; the icon
    // brings all back, the dialog still waiting for its answer: one whose exec() had returned would
    // be gone for good. Closed now, it leaves the main window.
    void bossKeyInAModalWindowHidesItWithTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("button"); // where it lies in the main window
        QTest::addColumn<QString>("opens");
        QTest::newRow("程序设置") << QPoint(666, 584) << QStringLiteral("程序设置");
        // The search button with an empty query warns.
        QTest::newRow("message box") << QPoint(471, 127) << QStringLiteral("Velbrin");
    }
    void bossKeyInAModalWindowHidesItWithTheMainWindow()
    {
        QFETCH(QPoint, button);
        QFETCH(QString, opens);
        xdotool({"mousemove", "--sync", "--window", m_mainWindow->id, QString::number(button.x()),
                 QString::number(button.y()), "click", "1"});
        std::optional<Window> dialog;
        QVERIFY(eventuallyFound(dialog, [&] { return named(opens); }));
        pressBossKey(*dialog);
        std::optional<Window> icon;
        QVERIFY(eventually([&] { return !mainWindow() && !named(opens) && (icon = trayIcon()); }));
        QCOMPARE(visibleWindows().size(), 1);

        click(*icon, "1");
        QVERIFY(eventually([&] { return mainWindow() && (dialog = named(opens)) && !trayIcon(); }));
        xdotool({"windowfocus", "--sync", dialog->id});
        xdotool({"key", "Escape"});
        QVERIFY(eventually([&] { return !named(opens); }));
        QVERIFY(mainWindow());
        QCOMPARE(m_program.state(), QProcess::Running);
    }

    // From the tray menu: the settings dialog opens while the window stays hidden, closing it
    // keeps the program, and 退出程序 ends it and takes the icon away.
    void trayMenuOpensTheSettingsAndQuits()
    {
        pressBossKey(*m_mainWindow);
        std::optional<Window> icon;
        QVERIFY(eventuallyFound(icon, [&] { return trayIcon(); }));
        QVERIFY(restOn(*icon));
        click(*icon, "3");
        QVERIFY(eventually([&] { return visibleWindows().size() == 2; })); // the icon and the menu
        xdotool({"key", "Down", "Down", "Return"});                        // 程序设置
        std::optional<Window> dialog;
        QVERIFY(eventuallyFound(dialog, [&] { return settingsDialog(); }));
        QVERIFY(!mainWindow());

        xdotool({"windowfocus", "--sync", dialog->id});
        xdotool({"key", "Escape"});
        QVERIFY(eventually([&] { return !settingsDialog(); }));
        QVERIFY(!m_program.waitForFinished(2000));
        icon = trayIcon();
        QVERIFY(icon);

        QVERIFY(restOn(*icon));
        click(*icon, "3");
        QVERIFY(eventually([&] { return visibleWindows().size() == 2; }));
        xdotool({"key", "Up", "Return"}); // 退出程序
        QVERIFY(m_program.waitForFinished(30000));
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
        QVERIFY(visibleWindows().isEmpty());
    }
};

VELBRIN_TEST_MAIN(TestTrayDesktop)
#include "tst_tray_desktop.moc"
