#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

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

    bool eventually(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 30000); }

    void pressBossKey(const Window &window)
    {
        xdotool({"windowfocus", "--sync", window.id});
        xdotool({"key", "F10"});
    }
    void click(const Window &window, const QString &button)
    {
        xdotool({"mousemove", "--window", window.id, "8", "8", "click", button});
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "trayer", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
        }
        // Xvfb picks a free display and names it on the given descriptor.
        m_display.start(QStringLiteral("Xvfb"),
                        {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY(m_display.waitForStarted());
        QVERIFY(eventually([&] { return m_display.canReadLine(); }));
        m_displayName = u':' + QString::fromLatin1(m_display.readLine().trimmed());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_displayName);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The icon goes to the X tray host, not to a notifier service of some session bus.
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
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
        QVERIFY(eventually([&] { return mainWindow().has_value(); }));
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
        pressBossKey(*mainWindow());
        QVERIFY(eventually([&] { return !mainWindow() && trayIcon(); }));
        click(*trayIcon(), "1");
        QVERIFY(eventually([&] { return mainWindow() && !trayIcon(); }));
    }

    void aSecondStartBringsTheHiddenWindowBack()
    {
        pressBossKey(*mainWindow());
        QVERIFY(eventually([&] { return !mainWindow() && trayIcon(); }));
        QProcess second;
        second.setProcessEnvironment(m_program.processEnvironment());
        second.start(m_dir.path(u"\\velbrin"), {});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(eventually([&] { return mainWindow() && !trayIcon(); }));
        QCOMPARE(m_program.state(), QProcess::Running);
    }

    // From the tray menu: the settings dialog opens while the window stays hidden, closing it
    // keeps the program, and 退出程序 ends it and takes the icon away.
    void trayMenuOpensTheSettingsAndQuits()
    {
        pressBossKey(*mainWindow());
        QVERIFY(eventually([&] { return trayIcon().has_value(); }));
        click(*trayIcon(), "3");
        QVERIFY(eventually([&] { return visibleWindows().size() == 2; })); // the icon and the menu
        xdotool({"key", "Down", "Down", "Return"});                        // 程序设置
        QVERIFY(eventually([&] { return settingsDialog().has_value(); }));
        QVERIFY(!mainWindow());

        xdotool({"windowfocus", "--sync", settingsDialog()->id});
        xdotool({"key", "Escape"});
        QVERIFY(eventually([&] { return !settingsDialog(); }));
        QVERIFY(!m_program.waitForFinished(2000));
        QVERIFY(trayIcon());

        click(*trayIcon(), "3");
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
