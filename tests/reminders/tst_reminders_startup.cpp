#include "app/step_sequence.h"
#include "reminder_fixtures.h"
#include "reminders/reminder_file.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/startup_steps.h"
#include "support/test_main.h"

#include <QAction>
#include <QTreeWidget>

using namespace ReminderFixtures;
using namespace Qt::StringLiterals;

namespace {

int rowCount(const Form1 &form)
{
    return namedChild<QTreeWidget>(form, "ListView2")->topLevelItemCount();
}

} // namespace

class TestRemindersStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The reminder pane is the main window's Picture9(4), and its steps do their work in their turn:
    // editing in place goes off first, the list is read after the favourites.
    void reminderStepsDoTheirWorkInTheirTurn()
    {
        Form1Fixture fixture;
        fixture.dir.write(File, exampleFile());
        Form1 &form = fixture.build();
        QTreeWidget *list = namedChild<QTreeWidget>(*namedChild<QWidget>(form, "Picture9(4)"), "ListView2");
        const QList<std::pair<QString, std::function<bool()>>> effects = {
            {u"列表关闭改名"_s, [&] { return list->editTriggers() == QAbstractItemView::NoEditTriggers; }},
            {u"提醒列表读取"_s, [&] { return rowCount(form) == 2; }},
        };
        checkStepsDoTheirWorkInTheirTurn(form.startupSequence(), effects);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void missingFileStartsAnEmptyListWithoutAMessage()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        QCOMPARE(form.load(), QStringList());
        QCOMPARE(rowCount(form), 0);
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // However the window closes, the list is written first.
    void closingWritesTheList_data()
    {
        QTest::addColumn<bool>("throughTheMenu");
        QTest::newRow("title bar") << false;
        QTest::newRow("退出程序") << true;
    }
    void closingWritesTheList()
    {
        QFETCH(bool, throughTheMenu);
        Form1Fixture fixture;
        fixture.dir.write(File, exampleFile());
        Form1 &form = fixture.build();
        form.load();
        // The file goes behind the program's back; the close puts the list back into it.
        fixture.dir.remove(File);
        if (throughTheMenu)
            namedChild<QAction>(form, "endd")->trigger();
        else
            QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture.dir.read(File), exampleFile());
    }
};

VELBRIN_TEST_MAIN(TestRemindersStartup)
#include "tst_reminders_startup.moc"
