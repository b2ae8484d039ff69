#include "pane_fixture.h"
#include "reminder_dialog_driver.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QFileInfo>

using namespace ReminderDialogDriver;
using namespace ReminderFixtures;
using namespace Qt::StringLiterals;
using Rows = QList<ReminderRow>;

namespace {

const QStringList SnoozeButtons{u"5 分钟后再提醒"_s, u"10 分钟后再提醒"_s};

// Chooses the rule from Combo3 with the arrow keys.
void chooseRepeat(const ReminderDialog &dialog, const QString &caption)
{
    auto *Combo3 = namedChild<QComboBox>(dialog, u"Combo3"_s);
    const int index = Combo3->findText(caption);
    QVERIFY2(index >= 0, qPrintable(caption));
    while (Combo3->currentIndex() != index)
        QTest::keyClick(Combo3, Combo3->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

QDateTime on(int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(2013, 5, day), QTime(hour, minute, second, msec));
}

// 补报错过的提醒=否
const QByteArray MissedRemindersOff =
    "[Information]\r\n\xB2\xB9\xB1\xA8\xB4\xED\xB9\xFD\xB5\xC4\xCC\xE1\xD0\xD1=\xB7\xF1\r\n";

} // namespace

// Reminders that come back on the pane: repeating ones, snoozed ones, and those whose time came
// while the program was not running; down to the bytes of ABC.ini.
class TestRemindersComingBack : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Created in Form4 as 每天, the reminder pops up on two days running, Check1 ticked or not, and
    // after each pop-up goes on to the next day, saved at once.
    void dailyReminderPopsUpOnTwoDaysRunning()
    {
        PaneFixture fixture;
        fixture.clock.set(on(24, 9, 5, 37));
        RemindersPane &pane = fixture.start();
        namedChild<QCheckBox>(pane, "Check1")->setChecked(true);
        const auto opened = whenDialogOpens([](ReminderDialog &Form4) {
            chooseRepeat(Form4, u"每天"_s);
            click(Form4, "Command1");
        });
        click(pane, "Command12");
        QCOMPARE(*opened, u"Form4 新建提醒"_s);
        const QByteArray content =
            "\xCA\xB1\xBC\xE4\xB5\xBD\xC1\xCB,\xC1\xA2\xBC\xB4\xB8\xF8\xCB\xFB(\xCB\xFD)"
            "\xB4\xF2\xB5\xE7\xBB\xB0.."; // 时间到了,立即给他(她)打电话..
        QCOMPARE(fixture.dir.read(File), countSection("1") +
                                             rowSection(1, "1", "2013-05-24 9:06:00", content, NoNote) +
                                             repeatKey(Daily + "|2013-05-24 9:06:00"));

        QStringList popUps;
        for (const int day : {24, 25}) {
            fixture.tickAt(on(day, 9, 5, 59, 3));
            fixture.tickAt(on(day, 9, 6, 0, 3));
            fixture.tickAt(on(day, 9, 6, 1, 3));
            const QString next = on(day + 1, 9, 6, 0).toString(u"yyyy-MM-dd H:mm:ss"_s);
            QCOMPARE(fixture.rows(), Rows({{u"1"_s, next, u"时间到了,立即给他(她)打电话.."_s, u"暂无"_s}}));
            QCOMPARE(fixture.dir.read(File),
                     countSection("1") +
                         checkedKey(on(day, 9, 6, 0).toString(u"yyyy-MM-dd H:mm:ss"_s).toLatin1()) +
                         rowSection(1, "1", next.toLatin1(), content, NoNote) +
                         repeatKey(Daily + "|" + next.toLatin1()));
        }
        QCOMPARE(fixture.alarms(),
                 QStringList(
                     {u"[2013-05-24 9:06:00]定时提醒时间到!  提醒内容：[时间到了,立即给他(她)打电话..]"_s,
                      u"[2013-05-25 9:06:00]定时提醒时间到!  提醒内容：[时间到了,立即给他(她)打电话..]"_s}));
        QCOMPARE(fixture.messages.shown.last().choices, SnoozeButtons);
        // The pointer on the time tells the rule; a one-time reminder's time says nothing.
        QCOMPARE(fixture.list()->topLevelItem(0)->toolTip(RemindersPane::sj1), u"重复：每天"_s);
        fixture.load({{u"1"_s, u"2013-05-26 9:06:00"_s, u"开会"_s, u"暂无"_s}});
        QCOMPARE(fixture.list()->topLevelItem(0)->toolTip(RemindersPane::sj1), QString());
    }

    // 5 分钟后再提醒 and 10 分钟后再提醒 put the pop-up off: the row stays, Check1 ticked or not, and
    // the pop-up comes again after that time with the same text, also after a restart. A repeating
    // reminder has gone on to its next time meanwhile.
    void snoozedPopUpComesAgainAfterARestart_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<QDateTime>("again");
        QTest::newRow("5 minutes") << 1 << false << on(24, 9, 10, 0);
        QTest::newRow("10 minutes") << 2 << false << on(24, 9, 15, 0);
        QTest::newRow("5 minutes, 每天") << 1 << true << on(24, 9, 10, 0);
    }
    void snoozedPopUpComesAgainAfterARestart()
    {
        QFETCH(int, choice);
        QFETCH(bool, repeating);
        QFETCH(QDateTime, again);
        PaneFixture fixture;
        fixture.start();
        ReminderRow meeting{u"1"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"暂无"_s};
        if (repeating)
            meeting.repeat = ReminderRepeat{ReminderRepeat::Kind::Daily};
        fixture.load({meeting});
        namedChild<QCheckBox>(*fixture.pane, "Check1")->setChecked(true);
        fixture.messages.choiceAnswers = {choice};
        fixture.tickAt(on(24, 9, 5, 0, 400));
        const QString shown = u"[2013-05-24 9:05:00]定时提醒时间到!  提醒内容：[开会]"_s;
        QCOMPARE(fixture.alarms(), QStringList{shown});
        QCOMPARE(fixture.messages.shown.last().choices, SnoozeButtons);
        const QByteArray time = repeating ? "2013-05-25 9:05:00" : "2013-05-24 9:05:00";
        const QByteArray snooze =
            snoozeKey(again.toString(u"yyyy-MM-dd H:mm:ss"_s).toLatin1() + "|2013-05-24 9:05:00");
        QCOMPARE(fixture.dir.read(File), countSection("1") + checkedKey("2013-05-24 9:05:00") +
                                             rowSection(1, "1", time, Meet, NoNote) +
                                             (repeating ? repeatKey(Daily + "|" + time) : QByteArray()) +
                                             snooze);

        fixture.clock.set(on(24, 9, 6, 0));
        fixture.start();
        QCOMPARE(fixture.rows(), Rows({{u"1"_s, QString::fromLatin1(time), u"开会"_s, u"暂无"_s}}));
        namedChild<QCheckBox>(*fixture.pane, "Check1")->setChecked(true);
        fixture.tickAt(again.addSecs(-1));
        QCOMPARE(fixture.messages.shown.size(), 1);
        fixture.tickAt(again);
        fixture.tickAt(again.addSecs(1));
        QCOMPARE(fixture.alarms(), QStringList({shown, shown}));
        // Closed with 确定, the snooze is over: the one-time reminder goes by Check1, the repeating stays.
        meeting.sj1 = QString::fromLatin1(time);
        const Rows left = repeating ? Rows{meeting} : Rows();
        QCOMPARE(fixture.stored(), left);
        QCOMPARE(QFileInfo::exists(fixture.dir.path(File)), repeating);
        if (repeating)
            QVERIFY(!fixture.dir.read(File).contains(snooze));
    }

    // At start, the reminders whose time came while the program was not running pop up once, in one
    // box with their times, unless 程序设置 switched that off; a repeating one goes on to its next
    // time either way, and a reminder of before the last run, or still to come, is not among them.
    void missedRemindersPopUpOnceAtStart_data()
    {
        QTest::addColumn<QByteArray>("settings"); // null: no vlbr.ini
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("on by default")
            << QByteArray()
            << QStringList{
                   u"以下提醒在程序未运行时已到时间：\n[2013-05-23 20:00:00] 看电视\n[2013-05-24 8:00:00] 吃药"_s};
        QTest::newRow("switched off") << MissedRemindersOff << QStringList();
    }
    void missedRemindersPopUpOnceAtStart()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, messages);
        PaneFixture fixture;
        if (!settings.isNull())
            fixture.dir.write(u"\\vlbr.ini", settings);
        const QByteArray tv = "\xBF\xB4\xB5\xE7\xCA\xD3"; // 看电视
        const QByteArray pills = "\xB3\xD4\xD2\xA9";      // 吃药
        const QByteArray old = "\xBE\xC9\xB5\xC4";        // 旧的
        const QByteArray rows = rowSection(1, "4", "2013-05-24 10:00:00", Meet, NoNote) +
                                rowSection(2, "3", "2013-05-24 8:00:00", pills, NoNote) +
                                repeatKey(Daily + "|2013-05-24 8:00:00") +
                                rowSection(3, "2", "2013-05-23 20:00:00", tv, NoNote) +
                                rowSection(4, "1", "2013-05-23 9:00:00", old, NoNote);
        fixture.dir.write(File, countSection("4") + checkedKey("2013-05-23 18:00:00") + rows);
        fixture.clock.set(on(24, 9, 4, 58, 500));
        fixture.start();
        QCOMPARE(fixture.messages.texts(), QStringList());
        fixture.tickAt(on(24, 9, 4, 59));
        fixture.tickAt(on(24, 9, 5, 0));
        QCOMPARE(fixture.messages.texts(), messages);
        for (const ScriptedMessageBoxes::Shown &box : fixture.messages.shown) {
            QCOMPARE(box.title, u"Velbrin定时提醒"_s);
            QCOMPARE(box.form, MessageBoxes::Form::Information);
        }
        const QByteArray moved = rowSection(2, "3", "2013-05-25 8:00:00", pills, NoNote) +
                                 repeatKey(Daily + "|2013-05-25 8:00:00");
        QCOMPARE(fixture.dir.read(File), countSection("4") + checkedKey("2013-05-24 9:04:59") +
                                             rowSection(1, "4", "2013-05-24 10:00:00", Meet, NoNote) + moved +
                                             rowSection(3, "2", "2013-05-23 20:00:00", tv, NoNote) +
                                             rowSection(4, "1", "2013-05-23 9:00:00", old, NoNote));
    }

    // The machine asleep while the program runs: on waking, what came due meanwhile pops up in the
    // same box, and with Check1 ticked the one-time reminders then go.
    void remindersDueWhileAsleepPopUpOnWaking()
    {
        PaneFixture fixture;
        fixture.start();
        fixture.load({{u"2"_s, u"2013-05-24 9:30:00"_s, u"开会"_s, u"暂无"_s},
                      {u"1"_s, u"2013-05-24 11:00:00"_s, u"午饭"_s, u"暂无"_s}});
        namedChild<QCheckBox>(*fixture.pane, "Check1")->setChecked(true);
        fixture.tickAt(on(24, 9, 5, 0));
        fixture.tickAt(on(24, 10, 0, 0));
        QCOMPARE(fixture.messages.texts(),
                 QStringList{u"以下提醒在程序未运行时已到时间：\n[2013-05-24 9:30:00] 开会"_s});
        const Rows left = {{u"1"_s, u"2013-05-24 11:00:00"_s, u"午饭"_s, u"暂无"_s}};
        QCOMPARE(fixture.rows(), left);
        QCOMPARE(fixture.stored(), left);
    }

    // Form5 shows the rule of the row it modifies, and the row keeps what the dialog then holds.
    void modifyShowsAndChangesTheRule()
    {
        PaneFixture fixture;
        fixture.start();
        ReminderRow weekly{u"1"_s, u"2013-05-31 9:05:00"_s, u"开会"_s, u"暂无"_s,
                           ReminderRepeat{ReminderRepeat::Kind::Weekly}};
        fixture.load({weekly});
        fixture.select(0);
        QString shown;
        whenDialogOpens([&](ReminderDialog &Form5) {
            shown = namedChild<QComboBox>(Form5, u"Combo3"_s)->currentText();
            chooseRepeat(Form5, u"不重复"_s);
            click(Form5, "Command1");
        });
        fixture.choose("xgts");
        QCOMPARE(shown, u"每周"_s);
        weekly.repeat = {};
        QCOMPARE(fixture.stored(), Rows{weekly});
        QCOMPARE(fixture.dir.read(File),
                 countSection("1") + rowSection(1, "1", "2013-05-31 9:05:00", Meet, NoNote) + repeatKey(""));
    }
};

VELBRIN_TEST_MAIN(TestRemindersComingBack)
#include "tst_reminders_coming_back.moc"
