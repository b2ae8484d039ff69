#include "core/platform_commands.h"

#include <QTest>

Q_DECLARE_METATYPE(LaunchCommand)

class TestPlatformCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsHandsEveryAddressToExplorerAsOneArgument_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << "http://www.velbrin.cn/";
        QTest::newRow("spaces and quote") << "http://x.cn/a b\"c";
        QTest::newRow("chinese") << "http://x.cn/中文";
        QTest::newRow("empty") << "";
    }
    void windowsHandsEveryAddressToExplorerAsOneArgument()
    {
        QFETCH(QString, address);
        const auto command = PlatformCommands(HostOs::Windows).openAddress(address);
        QVERIFY(command);
        QCOMPARE(*command, (LaunchCommand{"explorer.exe", {address}, ShowMode::MinimizedWithFocus}));
    }

    void linuxOpensOnlyWebAndMailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("argument"); // empty: refused
        QTest::newRow("http") << "http://www.velbrin.cn/index.htm"
                              << "http://www.velbrin.cn/index.htm";
        QTest::newRow("https") << "https://x.cn/?q=%D6%D0"
                               << "https://x.cn/?q=%D6%D0";
        QTest::newRow("no scheme") << "www.sina.com.cn"
                                   << "http://www.sina.com.cn";
        QTest::newRow("mail") << "mailto:support@velbrin.cn"
                              << "mailto:support@velbrin.cn";
        QTest::newRow("spaces stay in one argument") << "http://x.cn/a b"
                                                     << "http://x.cn/a b";
        QTest::newRow("escapes kept as written") << "http://x.cn/s?wd=%61%62"
                                                 << "http://x.cn/s?wd=%61%62";
        QTest::newRow("local program") << "/usr/bin/xterm"
                                       << "";
        QTest::newRow("file url") << "file:///home/u/run.desktop"
                                  << "";
        QTest::newRow("option-like") << "--help"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("other scheme") << "javascript:alert(1)"
                                      << "";
    }
    void linuxOpensOnlyWebAndMailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, argument);
        const auto command = PlatformCommands(HostOs::Linux).openAddress(address);
        if (argument.isEmpty()) {
            QVERIFY(!command);
            return;
        }
        QVERIFY(command);
        QCOMPARE(*command, (LaunchCommand{"xdg-open", {argument}, ShowMode::MinimizedWithFocus}));
    }

    void restartStartsTheProgramItself()
    {
        const LaunchCommand command = PlatformCommands(HostOs::Linux).startProgram("/opt/velbrin/velbrin");
        QCOMPARE(command, (LaunchCommand{"/opt/velbrin/velbrin", {}, ShowMode::Normal}));
    }
};

QTEST_APPLESS_MAIN(TestPlatformCommands)
#include "tst_platform_commands.moc"
