/*
 * Checks which programs PlatformCommands picks for the system tools on Windows and on Linux,
 * without starting any of them. Rows from the data slots reach the test slots through QFETCH,
 * which then ask toolCandidates for the full list and toolCommand for the one to launch. The
 * Windows tests expect a single fixed candidate. The Linux tests fill temporary folders with small
 * files and pass those folders as the search path, so what is installed on the test machine has no
 * influence on the choice.
 */
#include "core/platform_commands.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Ends with a slash; the expected page address is this text followed directly by index.htm.
const QString VendorBase = u"http://vendor.test/"_s;

// The order counts: the table test compares whole lists, so a tool moved here must move in both
// platform tables too. The Linux candidates test also walks this list, so a tool missing here is
// not covered there.
const QList<SystemTool> AllTools = {
    SystemTool::Computer,   SystemTool::WebBrowser,   SystemTool::RecycleBin,
    SystemTool::Network,    SystemTool::ControlPanel, SystemTool::DisplaySettings,
    SystemTool::Calculator, SystemTool::Paint,        SystemTool::Terminal};

// Puts a small file of the given name into a folder that serves as search path. The files are
// looked up but not run, so their text does not matter. A QVERIFY that fails in here marks the
// test as failed but returns from this helper alone; the calling test goes on.
void writeProgram(const QString &folder, const QString &name, bool executable)
{
    QFile file(folder + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // Without this step the file keeps the permissions of a newly created one, which on Linux
    // include no run bit. That is how the rows get a file that is present but cannot run.
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

} // namespace

class TestToolCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyTableHoldsEveryToolOnce_data();
    void everyTableHoldsEveryToolOnce();
    void windowsRunsTheCommandLine_data();
    void windowsRunsTheCommandLine();
    void linuxHasCandidatesForEveryTool();
    void linuxOpensTheVendorPage();
    void linuxTakesTheFirstInstalled_data();
    void linuxTakesTheFirstInstalled();
    void linuxSearchesEveryFolder();
};

void TestToolCommands::everyTableHoldsEveryToolOnce_data()
{
    QTest::addColumn<HostOs>("os");
    QTest::newRow("windows") << HostOs::Windows;
    QTest::newRow("linux") << HostOs::Linux;
}

void TestToolCommands::everyTableHoldsEveryToolOnce()
{
    QFETCH(HostOs, os);
    QList<SystemTool> listed;
    for (const PlatformCommands::Tool &row : PlatformCommands(os).table().tools) {
        // The message is the enum's number, to be looked up in the declaration of SystemTool.
        QVERIFY2(!row.candidates.isEmpty(), qPrintable(QString::number(int(row.tool))));
        listed.append(row.tool);
    }
    // One comparison finds a tool that is missing, listed twice or out of order.
    QCOMPARE(listed, AllTools);
}

void TestToolCommands::windowsRunsTheCommandLine_data()
{
    QTest::addColumn<SystemTool>("tool");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<ShowMode>("show");

    // Letter case is part of the expectation, as the comparison is case-sensitive: EXPLORER.EXE,
    // Explorer and explorer.exe are three different results here.
    QTest::newRow("computer") << SystemTool::Computer
                              << u"EXPLORER.EXE ::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"_s
                              << ShowMode::Normal;
    QTest::newRow("web browser") << SystemTool::WebBrowser << u"explorer.exe http://vendor.test/index.htm"_s
                                 << ShowMode::MinimizedWithFocus;
    QTest::newRow("recycle bin") << SystemTool::RecycleBin
                                 << u"Explorer ::{645FF040-5081-101B-9F08-00AA002F954E}"_s
                                 << ShowMode::Normal;
    QTest::newRow("network") << SystemTool::Network << u"Explorer ::{208D2C60-3AEA-1069-A2D7-08002B30309D}"_s
                             << ShowMode::Normal;
    QTest::newRow("control panel") << SystemTool::ControlPanel << u"rundll32.exe shell32.dll,Control_RunDLL"_s
                                   << ShowMode::Restored;
    // Splits at the spaces into the program rundll32.exe and two arguments,
    // "shell32.dll,Control_RunDLL" and "desk.cpl,,3". The commas stay inside their argument.
    QTest::newRow("display") << SystemTool::DisplaySettings
                             << u"rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,3"_s
                             << ShowMode::Restored;
    QTest::newRow("calculator") << SystemTool::Calculator << u"calc.exe"_s << ShowMode::Normal;
    QTest::newRow("paint") << SystemTool::Paint << u"mspaint.exe"_s << ShowMode::Normal;
    QTest::newRow("terminal") << SystemTool::Terminal << u"cmd.exe"_s << ShowMode::Normal;
}

void TestToolCommands::windowsRunsTheCommandLine()
{
    QFETCH(SystemTool, tool);
    QFETCH(QString, commandLine);
    QFETCH(ShowMode, show);

    const QList<LaunchCommand> commands = PlatformCommands(HostOs::Windows).toolCandidates(tool, VendorBase);
    // Must come before first(), which needs a list that is not empty.
    QCOMPARE(commands.size(), 1);
    const LaunchCommand &command = commands.first();
    // The system's own programs are never looked up: a search path that holds nothing does not matter.
    QTemporaryDir empty;
    // toolCommand returns an optional; an empty one equals no command, so this line also fails
    // when nothing was found.
    QCOMPARE(PlatformCommands(HostOs::Windows, empty.path()).toolCommand(tool, VendorBase), command);
    // The joined text alone would not show where one argument ends and the next begins. Together
    // with the loop below it fixes the split exactly.
    QCOMPARE((QStringList{command.program} + command.arguments).join(u' '), commandLine);
    // Every space of the command line separates two arguments; none is part of one.
    for (const QString &argument : command.arguments)
        QVERIFY2(!argument.isEmpty() && !argument.contains(u' '), qPrintable(argument));
    QCOMPARE(command.show, show);
}

void TestToolCommands::linuxHasCandidatesForEveryTool()
{
    for (const SystemTool tool : AllTools) {
        // No search path is given, because the candidates are listed whether or not they are
        // installed.
        const QList<LaunchCommand> candidates =
            PlatformCommands(HostOs::Linux).toolCandidates(tool, VendorBase);
        QVERIFY(!candidates.isEmpty());
        for (const LaunchCommand &candidate : candidates) {
            // Bare program names looked up in PATH, never a shell with a command line.
            QVERIFY2(!candidate.program.isEmpty() && !candidate.program.contains(u'/') &&
                         !candidate.program.contains(u' '),
                     qPrintable(candidate.program));
            QVERIFY2(candidate.program != u"sh"_s && candidate.program != u"bash"_s,
                     qPrintable(candidate.program));
        }
    }
}

void TestToolCommands::linuxOpensTheVendorPage()
{
    // The page address is an argument of its own, and no second candidate may follow.
    const LaunchCommand xdgOpen{u"xdg-open"_s, {u"http://vendor.test/index.htm"_s}};
    QCOMPARE(PlatformCommands(HostOs::Linux).toolCandidates(SystemTool::WebBrowser, VendorBase),
             QList<LaunchCommand>{xdgOpen});
}

void TestToolCommands::linuxTakesTheFirstInstalled_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("notExecutable");
    // An index rather than a name, so that the test can compare with the candidate itself. A
    // change in the order of the display settings' candidates means changing the numbers in these
    // rows.
    QTest::addColumn<int>("chosen"); // index into the display settings' candidates, -1 for none

    QTest::newRow("none installed") << QStringList() << QStringList() << -1;
    QTest::newRow("only the last") << QStringList{u"lxqt-config-monitor"_s} << QStringList() << 6;
    // The later candidate, at index 6, is named first here and index 1 is still expected: the
    // order of the candidates decides, not the order in which the files were made.
    QTest::newRow("the earlier of two")
        << QStringList{u"lxqt-config-monitor"_s, u"kcmshell6"_s} << QStringList() << 1;
    // Being present is not enough. The file without a run bit is passed over and the search ends
    // at index 6.
    QTest::newRow("a file that cannot run is skipped")
        << QStringList{u"lxqt-config-monitor"_s} << QStringList{u"gnome-control-center"_s} << 6;
    QTest::newRow("nothing runnable") << QStringList() << QStringList{u"gnome-control-center"_s} << -1;
}

void TestToolCommands::linuxTakesTheFirstInstalled()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, notExecutable);
    QFETCH(int, chosen);

    // A new folder for each row, so no program from an earlier row can be found.
    QTemporaryDir folder;
    for (const QString &name : executables)
        writeProgram(folder.path(), name, true);
    for (const QString &name : notExecutable)
        writeProgram(folder.path(), name, false);

    const PlatformCommands commands(HostOs::Linux, folder.path());
    const std::optional<LaunchCommand> found = commands.toolCommand(SystemTool::DisplaySettings, VendorBase);
    // With nothing to run the result is an empty optional, not a command with an empty program.
    // The return keeps -1 from being used as an index below.
    if (chosen < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    // Taken whole, with its arguments.
    QCOMPARE(*found, commands.toolCandidates(SystemTool::DisplaySettings, VendorBase)[chosen]);
}

void TestToolCommands::linuxSearchesEveryFolder()
{
    // Stays empty, so the program can be found only if the search goes on to the second folder.
    QTemporaryDir first;
    QTemporaryDir second;
    writeProgram(second.path(), u"kcalc"_s, true);

    // The separator depends on the platform the test runs on, a colon on Linux, and not on the
    // HostOs passed in.
    const QString searchPath = first.path() + QDir::listSeparator() + second.path();
    const std::optional<LaunchCommand> found =
        PlatformCommands(HostOs::Linux, searchPath).toolCommand(SystemTool::Calculator, VendorBase);
    QVERIFY(found);
    // The program stays a bare name, without the folder it was found in. The extra parentheses are
    // needed because the preprocessor would otherwise split the macro's arguments at the comma
    // inside the braces.
    QCOMPARE(*found, (LaunchCommand{u"kcalc"_s, {}}));
}

// Runs without an application object, so code under test must not depend on one.
QTEST_APPLESS_MAIN(TestToolCommands)
#include "tst_tool_commands.moc"
