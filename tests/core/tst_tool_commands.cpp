#include "core/tool_commands.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString VendorBase = u"http://vendor.test/"_s;

const QList<SystemTool> AllTools = {
    SystemTool::Computer,   SystemTool::WebBrowser,   SystemTool::RecycleBin,
    SystemTool::Network,    SystemTool::ControlPanel, SystemTool::DisplaySettings,
    SystemTool::Calculator, SystemTool::Paint,        SystemTool::Terminal};

void writeProgram(const QString &folder, const QString &name, bool executable)
{
    QFile file(folder + u'/' + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

} // namespace

class TestToolCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsRunsTheCommandLine_data();
    void windowsRunsTheCommandLine();
    void linuxHasCandidatesForEveryTool();
    void linuxOpensTheVendorPage();
    void firstAvailableTakesTheFirstInstalled_data();
    void firstAvailableTakesTheFirstInstalled();
    void firstAvailableSearchesEveryFolder();
};

void TestToolCommands::windowsRunsTheCommandLine_data()
{
    QTest::addColumn<SystemTool>("tool");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<ShowMode>("show");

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

    const QList<LaunchCommand> commands = toolCommandCandidates(HostOs::Windows, tool, VendorBase);
    QCOMPARE(commands.size(), 1);
    const LaunchCommand &command = commands.first();
    QCOMPARE((QStringList{command.program} + command.arguments).join(u' '), commandLine);
    // Every space of the command line separates two arguments; none is part of one.
    for (const QString &argument : command.arguments)
        QVERIFY2(!argument.isEmpty() && !argument.contains(u' '), qPrintable(argument));
    QCOMPARE(command.show, show);
}

void TestToolCommands::linuxHasCandidatesForEveryTool()
{
    for (const SystemTool tool : AllTools) {
        const QList<LaunchCommand> candidates = toolCommandCandidates(HostOs::Linux, tool, VendorBase);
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
    const LaunchCommand xdgOpen{u"xdg-open"_s, {u"http://vendor.test/index.htm"_s}};
    QCOMPARE(toolCommandCandidates(HostOs::Linux, SystemTool::WebBrowser, VendorBase),
             QList<LaunchCommand>{xdgOpen});
}

void TestToolCommands::firstAvailableTakesTheFirstInstalled_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<int>("chosen"); // index into the candidates, -1 for none

    QTest::newRow("none installed") << QStringList() << QStringList() << -1;
    QTest::newRow("only the last") << QStringList{u"gamma"_s} << QStringList() << 2;
    QTest::newRow("the earlier of two") << QStringList{u"gamma"_s, u"beta"_s} << QStringList() << 1;
    QTest::newRow("a file that cannot run is skipped")
        << QStringList{u"gamma"_s} << QStringList{u"alpha"_s} << 2;
    QTest::newRow("nothing runnable") << QStringList() << QStringList{u"alpha"_s} << -1;
}

void TestToolCommands::firstAvailableTakesTheFirstInstalled()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, notExecutable);
    QFETCH(int, chosen);

    QTemporaryDir folder;
    for (const QString &name : executables)
        writeProgram(folder.path(), name, true);
    for (const QString &name : notExecutable)
        writeProgram(folder.path(), name, false);

    const QList<LaunchCommand> candidates = {{u"alpha"_s, {u"--one"_s}},
                                             {u"beta"_s, {u"two"_s, u"three"_s}, ShowMode::Restored},
                                             {u"gamma"_s, {}}};
    const std::optional<LaunchCommand> found = firstAvailable(candidates, folder.path());
    if (chosen < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(*found, candidates[chosen]);
}

void TestToolCommands::firstAvailableSearchesEveryFolder()
{
    QTemporaryDir first;
    QTemporaryDir second;
    writeProgram(second.path(), u"beta"_s, true);

    const QString searchPath = first.path() + QDir::listSeparator() + second.path();
    const std::optional<LaunchCommand> found =
        firstAvailable({{u"alpha"_s, {}}, {u"beta"_s, {}}}, searchPath);
    QVERIFY(found);
    QCOMPARE(found->program, u"beta"_s);
}

QTEST_APPLESS_MAIN(TestToolCommands)
#include "tst_tool_commands.moc"
