/*
 * Clicks the buttons of SystemToolsFrame and checks what reaches the launcher and the message
 * boxes, both of them fakes. Fixture::install() puts a program into the folder where tools are
 * looked up, and candidates() gives the commands for a tool in order of preference. A click then
 * ends as an entry in launcher.started, as a message, or as both when the start fails. Two tests
 * are skipped where the platform's command table is used as written, because no lookup takes place
 * there.
 */
#include "app/system_tools_frame.h"

#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QFile>
#include <QGridLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The frame with the host's commands, every program looked up only in the test's own folder.
struct Fixture : FakeServices
{
    QPushButton *button(const QString &name) const { return frame.findChild<QPushButton *>(name); }

    // Makes a program count as installed: an empty file of that name with the owner's execute
    // permission. It need not be runnable, since the launcher only records what it is asked to
    // start.
    void install(const QString &program) const
    {
        QFile file(programs.path() + u'/' + program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }

    QList<LaunchCommand> candidates(SystemTool tool) const
    {
        return services.commands.toolCandidates(tool, vendor.VendorSiteBase);
    }

    // The services and the vendor data come from the base class, so they are built before the
    // frame and outlive it. Without a parent widget, the frame belongs to the fixture alone.
    SystemToolsFrame frame{services, vendor.VendorSiteBase, nullptr};
};

} // namespace

class TestSystemToolsFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonsFillTheGridRowByRow();
    void clickStartsTheToolCommand_data();
    void clickStartsTheToolCommand();
    void startsTheInstalledTool();
    void withoutTheToolSaysSo();
    void failedStartSaysSo();
};

void TestSystemToolsFrame::buttonsFillTheGridRowByRow()
{
    Fixture f;
    QCOMPARE(f.frame.objectName(), u"Frame3"_s);
    QCOMPARE(f.frame.title(), u"其他工具"_s);

    const QStringList captions = {u"打开我的电脑"_s, u"打开IE浏览器"_s, u"打开回收站"_s,
                                  u"打开网上邻居"_s, u"打开控制面板"_s, u"打开屏幕分辨"_s,
                                  u"运行计算器"_s,   u"运行画图"_s,     u"运行CMD"_s};
    QList<QPushButton *> members; // Command21 ... Command29
    // The name lookup and the grid position are checked against each other below, so a button with
    // the right name in the wrong cell fails.
    for (int n = 21; n <= 29; ++n)
        members.append(namedChild<QPushButton>(f.frame, u"Command%1"_s.arg(n)));
    auto *grid = qobject_cast<QGridLayout *>(f.frame.layout());
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 3);
    for (int i = 0; i < 9; ++i) {
        // Row and column follow from the index: 5 gives row 1, column 2, which must hold Command26
        // with the caption 打开屏幕分辨.
        auto *button = qobject_cast<QPushButton *>(grid->itemAtPosition(i / 3, i % 3)->widget());
        QVERIFY(button);
        QCOMPARE(button, members[i]);
        QCOMPARE(button->objectName(), u"Command%1"_s.arg(21 + i));
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->size(), QSize(81, 41));
    }
}

void TestSystemToolsFrame::clickStartsTheToolCommand_data()
{
    // QFETCH finds a column by its name and type, so both must match the variables in
    // clickStartsTheToolCommand().
    QTest::addColumn<QString>("button");
    QTest::addColumn<SystemTool>("tool");

    QTest::newRow("Command21") << u"Command21"_s << SystemTool::Computer;
    QTest::newRow("Command22") << u"Command22"_s << SystemTool::WebBrowser;
    QTest::newRow("Command23") << u"Command23"_s << SystemTool::RecycleBin;
    QTest::newRow("Command24") << u"Command24"_s << SystemTool::Network;
    QTest::newRow("Command25") << u"Command25"_s << SystemTool::ControlPanel;
    QTest::newRow("Command26") << u"Command26"_s << SystemTool::DisplaySettings;
    QTest::newRow("Command27") << u"Command27"_s << SystemTool::Calculator;
    QTest::newRow("Command28") << u"Command28"_s << SystemTool::Paint;
    QTest::newRow("Command29") << u"Command29"_s << SystemTool::Terminal;
}

void TestSystemToolsFrame::clickStartsTheToolCommand()
{
    QFETCH(QString, button);
    QFETCH(SystemTool, tool);

    Fixture f;
    // first() needs a list that is not empty, so each tool in the table must have at least one
    // candidate on every platform.
    const LaunchCommand preferred = f.candidates(tool).first();
    f.install(preferred.program);
    f.button(button)->click();
    // Comparing whole lists also proves that one click starts exactly one command.
    QCOMPARE(f.launcher.started, QList<LaunchCommand>{preferred});
    QVERIFY(f.messages.shown.isEmpty());
}

void TestSystemToolsFrame::startsTheInstalledTool()
{
    Fixture f;
    if (f.services.commands.table().toolLookup == PlatformCommands::ToolLookup::AsWritten)
        QSKIP("This platform runs its own command lines and looks nothing up.");
    const QList<LaunchCommand> calculators = f.candidates(SystemTool::Calculator);
    // The first candidate stays missing, and the last is installed before the second. With
    // candidates a, b and c, the files c and b exist and b must start: the order of the list
    // decides, not the order of installing. This needs at least two candidates; with exactly two,
    // both calls install the same program.
    f.install(calculators.last().program);
    f.install(calculators[1].program);
    namedChild<QPushButton>(f.frame, "Command27")->click();
    QCOMPARE(f.launcher.started, QList<LaunchCommand>{calculators[1]});
    QVERIFY(f.messages.shown.isEmpty());
}

void TestSystemToolsFrame::withoutTheToolSaysSo()
{
    Fixture f;
    if (f.services.commands.table().toolLookup == PlatformCommands::ToolLookup::AsWritten)
        QSKIP("This platform runs its own command lines, which are always there.");
    // Nothing was installed in this fixture, so the lookup fails for every candidate and the
    // launcher must not be asked at all.
    namedChild<QPushButton>(f.frame, "Command27")->click();
    QVERIFY(f.launcher.started.isEmpty());
    QCOMPARE(f.messages.texts(), QStringList{u"无法运行计算器：系统中没有找到可用的计算器程序。"_s});
    QCOMPARE(f.messages.shown.first().form, MessageBoxes::Form::Warning);
}

void TestSystemToolsFrame::failedStartSaysSo()
{
    Fixture f;
    const QString paint = f.candidates(SystemTool::Paint).first().program;
    f.install(paint);
    // The launcher still records the attempt but reports failure. The program is installed, so the
    // click gets past the lookup.
    f.launcher.succeeds = false;
    namedChild<QPushButton>(f.frame, "Command28")->click();
    // One recorded start shows that the message below is about a failed start and not about a
    // missing program.
    QCOMPARE(f.launcher.started.size(), 1);
    QCOMPARE(f.messages.texts(), QStringList{u"无法运行画图：程序“%1”未能启动。"_s.arg(paint)});
}

VELBRIN_TEST_MAIN(TestSystemToolsFrame)
#include "tst_system_tools_frame.moc"
