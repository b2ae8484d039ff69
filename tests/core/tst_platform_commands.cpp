/*
 * Checks which program and arguments are chosen for opening addresses, text files, folders and
 * files and for starting a program. PlatformCommands gets the host system as a value and returns a
 * LaunchCommand, so the choices for Windows and Linux can both be compared on one machine.
 * Arguments form a list, and the tests insist that a path or address stays one entry in it,
 * whatever characters it contains.
 */
#include "core/platform_commands.h"

#include <QTest>

// Lets the table columns hold these types. The macro has to stand at global scope, before the
// first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(HostOs)
Q_DECLARE_METATYPE(LaunchCommand)

class TestPlatformCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnlyWebAndMailAddresses_data()
    {
        QTest::addColumn<HostOs>("os");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("argument"); // empty: refused

        // The literals become QString, which reads them as UTF-8, so the row with Chinese text
        // needs the source file in that encoding.
        struct Address
        {
            const char *name;
            QString address;
            QString argument;
        };
        // Blanks, quotes and percent escapes are expected back exactly as given: decoding %61%62
        // to ab, or encoding the blank, would change the address the browser receives.
        const Address addresses[] = {
            {"web", "http://www.velbrin.cn/index.htm", "http://www.velbrin.cn/index.htm"},
            {"https", "https://x.cn/?q=%D6%D0", "https://x.cn/?q=%D6%D0"},
            {"ftp", "ftp://ftp.velbrin.cn/", "ftp://ftp.velbrin.cn/"},
            {"mail", "mailto:support@velbrin.cn", "mailto:support@velbrin.cn"},
            {"no scheme", "www.sina.com.cn", "http://www.sina.com.cn"},
            {"spaces stay in one argument", "http://x.cn/a b", "http://x.cn/a b"},
            {"spaces and quote", "http://x.cn/a b\"c", "http://x.cn/a b\"c"},
            {"chinese", "http://x.cn/中文", "http://x.cn/中文"},
            {"escapes kept as written", "http://x.cn/s?wd=%61%62", "http://x.cn/s?wd=%61%62"},
            {"local program", "/usr/bin/xterm", ""},
            {"file url", "file:///etc/passwd", ""},
            {"windows path", "C:\\x.exe", ""},
            {"windows share", "\\\\host\\share\\x.exe", ""},
            {"option-like", "--help", ""},
            {"script", "javascript:alert(1)", ""},
            {"empty", "", ""},
        };
        // Each address is tried on both systems, since the decision must not depend on the
        // platform; only the program differs.
        const std::tuple<HostOs, const char *, QString> platforms[] = {
            {HostOs::Windows, "windows", "explorer.exe"}, {HostOs::Linux, "linux", "xdg-open"}};
        // Row names join both parts, as in "linux: mail", which keeps them unique.
        for (const auto &[os, osName, program] : platforms)
            for (const Address &row : addresses)
                QTest::addRow("%s: %s", osName, row.name) << os << program << row.address << row.argument;
    }
    void opensOnlyWebAndMailAddresses()
    {
        QFETCH(HostOs, os);
        QFETCH(QString, program);
        QFETCH(QString, address);
        QFETCH(QString, argument);
        const auto command = PlatformCommands(os).openAddress(address);
        // A refusal is an empty optional. The return is needed, as the checks below would read a
        // command that is not there.
        if (argument.isEmpty()) {
            QVERIFY(!command);
            return;
        }
        QVERIFY(command);
        // The braces hold the address as the only argument. The extra parentheses keep the macro
        // from splitting the expression at its commas.
        QCOMPARE(*command, (LaunchCommand{program, {argument}, ShowMode::MinimizedWithFocus}));
    }

    // On Windows the slashes become backslashes, C:/Velbrin/Txt.ini to C:\Velbrin\Txt.ini; on
    // Linux the path is passed on unchanged.
    void editsTextFilesInThePlainTextEditor_data()
    {
        QTest::addColumn<HostOs>("os");
        QTest::addColumn<QString>("path");
        QTest::addColumn<LaunchCommand>("command");
        QTest::newRow("windows") << HostOs::Windows << "C:/Velbrin/Txt.ini"
                                 << LaunchCommand{"notepad.exe", {"C:\\Velbrin\\Txt.ini"}, ShowMode::Normal};
        QTest::newRow("linux") << HostOs::Linux << "/opt/velbrin/Txt.ini"
                               << LaunchCommand{"xdg-open", {"/opt/velbrin/Txt.ini"}, ShowMode::Normal};
        // No shell takes the list apart, so quotes, blanks and the semicolon need no escaping.
        // Adding quotes would make them part of the file name.
        QTest::newRow("linux, blanks and quotes stay in one argument")
            << HostOs::Linux << "/home/u/my notes/\"x\";rm -rf ~.ini"
            << LaunchCommand{"xdg-open", {"/home/u/my notes/\"x\";rm -rf ~.ini"}, ShowMode::Normal};
    }
    void editsTextFilesInThePlainTextEditor()
    {
        QFETCH(HostOs, os);
        QFETCH(QString, path);
        QFETCH(LaunchCommand, command);
        QCOMPARE(PlatformCommands(os).editTextFile(path), command);
    }

    // The separators change as they do for text files, but Windows uses explorer.exe here, while
    // Linux has xdg-open for both.
    void opensFoldersInTheFileManager_data()
    {
        QTest::addColumn<HostOs>("os");
        QTest::addColumn<QString>("path");
        QTest::addColumn<LaunchCommand>("command");
        QTest::newRow("windows") << HostOs::Windows << "C:/Velbrin/Data/Txt"
                                 << LaunchCommand{
                                        "explorer.exe", {"C:\\Velbrin\\Data\\Txt"}, ShowMode::Normal};
        QTest::newRow("linux") << HostOs::Linux << "/opt/velbrin/Data/Txt"
                               << LaunchCommand{"xdg-open", {"/opt/velbrin/Data/Txt"}, ShowMode::Normal};
        QTest::newRow("linux, blanks and quotes stay in one argument")
            << HostOs::Linux << "/home/u/my \"notes\";rm -rf ~/Data/Txt"
            << LaunchCommand{"xdg-open", {"/home/u/my \"notes\";rm -rf ~/Data/Txt"}, ShowMode::Normal};
    }
    // One table serves openFolder and openFile, so a change to one of them alone fails here.
    void opensFoldersInTheFileManager()
    {
        QFETCH(HostOs, os);
        QFETCH(QString, path);
        QFETCH(LaunchCommand, command);
        QCOMPARE(PlatformCommands(os).openFolder(path), command);
        // A downloaded file opens the same way, as a double click on it in the file manager.
        QCOMPARE(PlatformCommands(os).openFile(path), command);
    }

    // The given path is itself the program, with an empty argument list and no opener such as
    // xdg-open in between.
    void restartStartsTheProgramItself()
    {
        const LaunchCommand command = PlatformCommands(HostOs::Linux).startProgram("/opt/velbrin/velbrin");
        QCOMPARE(command, (LaunchCommand{"/opt/velbrin/velbrin", {}, ShowMode::Normal}));
    }
};

QTEST_APPLESS_MAIN(TestPlatformCommands)
#include "tst_platform_commands.moc"
