#include "reminders/reminder_list.h"
#include "reminders/reminder_schedule.h"
#include "support/fake_clock.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(2013, 5, 24), QTime(hour, minute, second, msec));
}

ReminderRow reminder(const QString &xh, const QString &time, const QString &content)
{
    return {xh, u"2013-05-24 "_s + time, content, u"暂无"_s};
}

// A list and its schedule on the fake clock; the alarm notes the content of every due row, and
// whileShown stands for what happens while its pop-up is open.
struct Scheduled
{
    FakeClock clock{at(9, 4, 58)};
    ReminderList list;
    QStringList alarms;
    std::function<void(ReminderList::Id)> whileShown;
    ReminderSchedule schedule{list, clock, [this](ReminderList::Id id, const ReminderRow &row) {
                                  alarms.append(row.ts1);
                                  if (whileShown)
                                      whileShown(id);
                              }};

    void tickAt(const QDateTime &moment)
    {
        clock.set(moment);
        schedule.tick(moment);
    }
};

} // namespace

class TestReminderSchedule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Ticked second by second, a reminder is due in its second only, once, however early or late
    // in that second the ticks fall.
    void dueInItsSecondOnly_data()
    {
        QTest::addColumn<QList<int>>("msecs"); // of the ticks in every second
        QTest::newRow("one tick on the second") << QList<int>{0};
        QTest::newRow("one tick late in the second") << QList<int>{640};
        QTest::newRow("an early tick before the right one") << QList<int>{2, 999};
    }
    void dueInItsSecondOnly()
    {
        QFETCH(QList<int>, msecs);
        Scheduled scheduled;
        scheduled.list.reset({reminder(u"1"_s, u"9:05:00"_s, u"开会"_s)});
        QStringList seen; // the ticks that saw the pop-up
        for (QDateTime second = at(9, 4, 50); second <= at(9, 5, 10); second = second.addSecs(1)) {
            for (const int msec : msecs) {
                const qsizetype before = scheduled.alarms.size();
                scheduled.tickAt(second.addMSecs(msec));
                if (scheduled.alarms.size() != before)
                    seen.append(second.addMSecs(msec).toString(u"H:mm:ss.zzz"_s));
            }
        }
        QCOMPARE(seen, QStringList{at(9, 5, 0, msecs.first()).toString(u"H:mm:ss.zzz"_s)});
        QCOMPARE(scheduled.alarms, QStringList{u"开会"_s});
    }

    // A tick held up by a busy program still checks the seconds it missed, in order; after a long
    // gap (the machine asleep, the clock set) the seconds that passed are not made up for.
    void lateTickChecksTheSecondsItMissed_data()
    {
        QTest::addColumn<int>("lastSecond"); // seconds after 9:04:00 of the tick before; -1: none
        QTest::addColumn<int>("nextSecond");
        QTest::addColumn<int>("alarms");
        QTest::newRow("three seconds late") << 59 << 62 << 3;
        QTest::newRow("a minute late") << 2 << 62 << 3;
        QTest::newRow("after a long gap") << 1 << 62 << 1;
        QTest::newRow("clock set back") << 70 << 62 << 1;
        QTest::newRow("first tick after the start") << -1 << 62 << 1;
    }
    void lateTickChecksTheSecondsItMissed()
    {
        QFETCH(int, lastSecond);
        QFETCH(int, nextSecond);
        QFETCH(int, alarms);
        Scheduled scheduled;
        scheduled.list.reset({reminder(u"3"_s, u"9:05:02"_s, u"三"_s),
                              reminder(u"2"_s, u"9:05:01"_s, u"二"_s),
                              reminder(u"1"_s, u"9:05:00"_s, u"一"_s)});
        const QDateTime base = at(9, 4, 0);
        if (lastSecond >= 0)
            scheduled.tickAt(base.addSecs(lastSecond));
        scheduled.tickAt(base.addSecs(nextSecond).addMSecs(5));
        // Rows of the missed seconds come top to bottom, within one pass.
        QCOMPARE(scheduled.alarms, (QStringList{u"三"_s, u"二"_s, u"一"_s}).first(alarms));
    }

    // The limit of the catch-up, counted second by second from the last tick that checked.
    void catchUpReachesSixtySecondsBack_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("due");
        QTest::newRow("59 seconds") << 59 << true;
        QTest::newRow("60 seconds") << 60 << true;
        QTest::newRow("61 seconds") << 61 << false;
    }
    void catchUpReachesSixtySecondsBack()
    {
        QFETCH(int, gap);
        QFETCH(bool, due);
        Scheduled scheduled;
        // Due in the first second after the last check, the oldest one a late tick can reach.
        scheduled.list.reset({reminder(u"1"_s, u"9:05:00"_s, u"开会"_s)});
        scheduled.tickAt(at(9, 4, 59, 500));
        scheduled.tickAt(at(9, 4, 59, 500).addSecs(gap));
        QCOMPARE(scheduled.alarms, due ? QStringList{u"开会"_s} : QStringList());
    }

    // A clock set back checks its current second and goes on from there: a late tick catches up
    // from the new second, and the reminder's second, reached once more, pops it up once more.
    void clockSetBackGoesOnFromTheNewSecond()
    {
        Scheduled scheduled;
        scheduled.list.reset({reminder(u"1"_s, u"9:05:00"_s, u"开会"_s)});
        for (int s = 58; s <= 62; ++s)
            scheduled.tickAt(at(9, 4, 0).addSecs(s));
        QCOMPARE(scheduled.alarms.size(), 1);
        scheduled.tickAt(at(9, 4, 30));
        scheduled.tickAt(at(9, 4, 58));
        QCOMPARE(scheduled.alarms.size(), 1);
        scheduled.tickAt(at(9, 5, 1, 500));
        QCOMPARE(scheduled.alarms, QStringList({u"开会"_s, u"开会"_s}));
    }

    void reminderOfThePastNeverPopsUp()
    {
        Scheduled scheduled;
        scheduled.list.reset({reminder(u"1"_s, u"8:00:00"_s, u"早了"_s)});
        for (int s = 0; s < 5; ++s)
            scheduled.tickAt(at(9, 4, 58 + s));
        QCOMPARE(scheduled.alarms, QStringList());
    }

    void timeTextWithAWordAfterItIsDue()
    {
        Scheduled scheduled;
        ReminderRow row = reminder(u"1"_s, u"9:05:00"_s, u"开会"_s);
        row.sj1 += u" 下午"_s;
        scheduled.list.reset({row});
        scheduled.tickAt(at(9, 4, 59));
        scheduled.tickAt(at(9, 5, 0));
        QCOMPARE(scheduled.alarms, QStringList{u"开会"_s});
    }

    // Two reminders of one second: the lower pops up only if the first box closed within the second.
    void twoRemindersOfOneSecond_data()
    {
        QTest::addColumn<int>("boxOpenMs");
        QTest::addColumn<int>("alarms");
        QTest::newRow("first closed within the second") << 300 << 2;
        QTest::newRow("first open to the last millisecond") << 899 << 2;
        QTest::newRow("first open past the second") << 900 << 1;
    }
    void twoRemindersOfOneSecond()
    {
        QFETCH(int, boxOpenMs);
        QFETCH(int, alarms);
        Scheduled scheduled;
        scheduled.list.reset(
            {reminder(u"2"_s, u"9:05:00"_s, u"上"_s), reminder(u"1"_s, u"9:05:00"_s, u"下"_s)});
        scheduled.whileShown = [&](ReminderList::Id) {
            scheduled.clock.set(scheduled.clock.now().addMSecs(boxOpenMs));
            scheduled.whileShown = {};
        };
        scheduled.tickAt(at(9, 5, 0, 100));
        scheduled.tickAt(at(9, 5, 1, 200));
        QCOMPARE(scheduled.alarms, (QStringList{u"上"_s, u"下"_s}).first(alarms));
    }

    // While a pop-up is open the list may change and later ticks run passes of their own: the pass
    // checks the rows it started with that are still there, and nothing added meanwhile.
    void passKeepsToTheRowsItStartedWith()
    {
        Scheduled scheduled;
        scheduled.list.reset({reminder(u"3"_s, u"9:05:00"_s, u"一"_s),
                              reminder(u"2"_s, u"9:05:00"_s, u"二"_s),
                              reminder(u"1"_s, u"9:05:00"_s, u"三"_s)});
        const ReminderList::Id second = scheduled.list.idAt(1);
        scheduled.whileShown = [&](ReminderList::Id) {
            scheduled.whileShown = {};
            scheduled.list.remove(second);
            scheduled.list.create(reminder(QString(), u"9:05:00"_s, u"新"_s));
        };
        scheduled.tickAt(at(9, 5, 0));
        QCOMPARE(scheduled.alarms, QStringList({u"一"_s, u"三"_s}));
        scheduled.whileShown = {};
        scheduled.tickAt(at(9, 5, 0, 500));
        QCOMPARE(scheduled.alarms.size(), 2);
    }

    // A tick that comes while a pop-up of the last one is open checks its own second; the open
    // pass, now past its second, leaves the rest of the list to it.
    void tickDuringAPopupTakesOverTheLaterSeconds()
    {
        Scheduled scheduled;
        scheduled.list.reset(
            {reminder(u"2"_s, u"9:05:00"_s, u"一"_s), reminder(u"1"_s, u"9:05:01"_s, u"二"_s)});
        scheduled.whileShown = [&](ReminderList::Id) {
            scheduled.whileShown = {};
            scheduled.tickAt(at(9, 5, 1, 4));
        };
        scheduled.tickAt(at(9, 5, 0, 4));
        QCOMPARE(scheduled.alarms, QStringList({u"一"_s, u"二"_s}));
        scheduled.tickAt(at(9, 5, 2, 4));
        QCOMPARE(scheduled.alarms.size(), 2);
    }

    // The seconds of a gap too long to catch up on, the program not running or the machine asleep,
    // hand over at once the rows whose time or snooze fell in them, top to bottom; the current
    // second is checked as ever.
    void longGapHandsOverTheMissedRows_data()
    {
        QTest::addColumn<QDateTime>("checkedUpTo"); // resumed after; invalid: the first tick of a run
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("missed");
        QTest::addColumn<QStringList>("alarms");
        QTest::newRow("a night away")
            << at(8, 0, 0).addDays(-1) << at(9, 5, 0, 4) << QStringList({u"早了"_s, u"八点"_s, u"稍后"_s})
            << QStringList{u"九点五分"_s};
        QTest::newRow("right after 8:00")
            << at(8, 0, 0) << at(9, 5, 0, 4) << QStringList{u"稍后"_s} << QStringList{u"九点五分"_s};
        QTest::newRow("just before 8:00")
            << at(7, 59, 59) << at(9, 4, 59) << QStringList({u"八点"_s, u"稍后"_s}) << QStringList();
        QTest::newRow("within the catch-up")
            << at(9, 4, 30) << at(9, 5, 0) << QStringList() << QStringList{u"九点五分"_s};
        QTest::newRow("clock set back")
            << at(10, 0, 0) << at(9, 5, 0) << QStringList() << QStringList{u"九点五分"_s};
        QTest::newRow("nothing to go on from")
            << QDateTime() << at(9, 5, 0) << QStringList() << QStringList{u"九点五分"_s};
    }
    void longGapHandsOverTheMissedRows()
    {
        QFETCH(QDateTime, checkedUpTo);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, missed);
        QFETCH(QStringList, alarms);
        FakeClock clock(now);
        ReminderList list;
        ReminderRow snoozed = reminder(u"3"_s, u"7:00:00"_s, u"稍后"_s);
        snoozed.snooze = ReminderRow::Snooze{at(8, 30, 0), snoozed.sj1};
        ReminderRow later = reminder(u"4"_s, u"9:05:00"_s, u"九点五分"_s);
        ReminderRow worded = reminder(u"5"_s, u"8:10:00"_s, u"下午"_s);
        worded.sj1 += u" 下午"_s; // no moment of its own: due only while the program watches
        list.reset({reminder(u"1"_s, u"6:00:00"_s, u"早了"_s), reminder(u"2"_s, u"8:00:00"_s, u"八点"_s),
                    snoozed, later, worded});
        QStringList seenMissed;
        QStringList seenAlarms;
        ReminderSchedule schedule(
            list, clock, [&](ReminderList::Id, const ReminderRow &row) { seenAlarms.append(row.ts1); }, {},
            [&](const QList<ReminderList::Id> &ids) {
                for (const ReminderList::Id id : ids)
                    seenMissed.append(list.find(id)->ts1);
            });
        if (checkedUpTo.isValid())
            schedule.resumeAfter(checkedUpTo);
        schedule.tick(now);
        QCOMPARE(seenMissed, missed);
        QCOMPARE(seenAlarms, alarms);
        QCOMPARE(schedule.lastChecked(), now.addMSecs(-now.time().msec()));
    }

    // A snooze comes due in its second as the time does, through the snooze alarm, and only there.
    void snoozeComesInItsSecond()
    {
        Scheduled scheduled;
        ReminderRow row = reminder(u"1"_s, u"9:00:00"_s, u"开会"_s);
        row.snooze = ReminderRow::Snooze{at(9, 5, 0), row.sj1};
        scheduled.list.reset({row});
        QStringList snoozes;
        ReminderSchedule schedule(
            scheduled.list, scheduled.clock,
            [&](ReminderList::Id, const ReminderRow &due) { scheduled.alarms.append(due.ts1); },
            [&](ReminderList::Id, const ReminderRow &due) { snoozes.append(due.snooze->time); });
        for (int s = 57; s <= 62; ++s) {
            scheduled.clock.set(at(9, 4, 0).addSecs(s));
            schedule.tick(scheduled.clock.now());
        }
        QCOMPARE(snoozes, QStringList{u"2013-05-24 9:00:00"_s});
        QCOMPARE(scheduled.alarms, QStringList());
    }

    // The next second due is the first one a tick would find due: any clock text a time text holds,
    // words around it or not, or a snooze; a text near the form but not in it has none.
    void nextDueIsTheFirstSecondATickFindsDue_data()
    {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QDateTime>("next");
        const QDateTime none;
        QTest::newRow("its time") << QStringList{u"2013-05-24 9:05:00"_s} << at(9, 4, 59) << at(9, 5, 0);
        QTest::newRow("its time passed") << QStringList{u"2013-05-24 9:05:00"_s} << at(9, 5, 0) << none;
        QTest::newRow("the earliest of the rows")
            << QStringList{u"2013-05-24 10:00:00"_s, u"2013-05-24 9:30:00"_s, u"2013-05-24 8:00:00"_s}
            << at(9, 5, 0) << at(9, 30, 0);
        QTest::newRow("two-digit hour")
            << QStringList{u"2013-05-24 14:05:00"_s} << at(9, 5, 0) << at(14, 5, 0);
        QTest::newRow("words around it")
            << QStringList{u"提醒 2013-05-24 9:05:00 下午"_s} << at(9, 0, 0) << at(9, 5, 0);
        QTest::newRow("digits around it")
            << QStringList{u"12013-05-24 9:05:001"_s} << at(9, 0, 0) << at(9, 5, 0);
        QTest::newRow("the second of two times")
            << QStringList{u"2013-05-24 9:05:00或2013-05-24 9:07:00"_s} << at(9, 5, 0) << at(9, 7, 0);
        QTest::newRow("the next day")
            << QStringList{u"2013-05-25 0:00:00"_s} << at(23, 59, 59) << at(0, 0, 0).addDays(1);
        QTest::newRow("a leading zero") << QStringList{u"2013-05-24 09:05:00"_s} << at(9, 0, 0) << none;
        QTest::newRow("no seconds") << QStringList{u"2013-05-24 9:05"_s} << at(9, 0, 0) << none;
        QTest::newRow("no such day") << QStringList{u"2013-02-30 9:05:00"_s} << at(9, 0, 0).addMonths(-4)
                                     << none;
        QTest::newRow("no such hour") << QStringList{u"2013-05-24 24:00:00"_s} << at(9, 0, 0) << none;
        QTest::newRow("no such minute") << QStringList{u"2013-05-24 9:60:00"_s} << at(9, 0, 0) << none;
        QTest::newRow("empty") << QStringList{QString()} << at(9, 0, 0) << none;
    }
    void nextDueIsTheFirstSecondATickFindsDue()
    {
        QFETCH(QStringList, times);
        QFETCH(QDateTime, after);
        QFETCH(QDateTime, next);
        Scheduled scheduled;
        QList<ReminderRow> rows;
        for (const QString &time : times)
            rows.append({u"1"_s, time, u"开会"_s, u"暂无"_s});
        scheduled.list.reset(rows);
        QCOMPARE(scheduled.schedule.nextDueAfter(after), next);
        // As a tick sees it, second by second over the next hours.
        QDateTime first;
        for (QDateTime second = after.addSecs(1); !first.isValid() && second <= after.addSecs(6 * 3600);
             second = second.addSecs(1)) {
            const QString clock = ReminderRow::clockText(second);
            if (std::any_of(rows.cbegin(), rows.cend(),
                            [&](const ReminderRow &row) { return row.isDueAt(clock); }))
                first = second;
        }
        QCOMPARE(first, next);
    }

    // A second the clock skips when it is put forward for the summer never comes due: the next
    // one does.
    void nextDuePassesOverASecondTheClockSkips()
    {
        const QByteArray zone = qgetenv("TZ");
        const auto restore = qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
        qputenv("TZ", "Europe/Berlin");
        Scheduled scheduled;
        scheduled.list.reset({{u"1"_s, u"2013-03-31 2:30:00"_s, u"跳过"_s, u"暂无"_s},
                              {u"2"_s, u"2013-03-31 3:30:00"_s, u"开会"_s, u"暂无"_s}});
        QCOMPARE(scheduled.schedule.nextDueAfter(QDateTime(QDate(2013, 3, 31), QTime(1, 0))),
                 QDateTime(QDate(2013, 3, 31), QTime(3, 30)));
    }

    // A snooze counts where there is a snooze alarm to take it, as the tick sees it.
    void nextDueCountsASnooze()
    {
        Scheduled scheduled;
        ReminderRow row = reminder(u"1"_s, u"8:00:00"_s, u"开会"_s);
        row.snooze = ReminderRow::Snooze{at(9, 10, 0), row.sj1};
        scheduled.list.reset({row, reminder(u"2"_s, u"9:30:00"_s, u"午饭"_s)});
        QCOMPARE(scheduled.schedule.nextDueAfter(at(9, 5, 0)), at(9, 30, 0));
        ReminderSchedule withSnoozes(scheduled.list, scheduled.clock, {},
                                     [](ReminderList::Id, const ReminderRow &) {});
        QCOMPARE(withSnoozes.nextDueAfter(at(9, 5, 0)), at(9, 10, 0));
        QCOMPARE(withSnoozes.nextDueAfter(at(9, 10, 0)), at(9, 30, 0));
    }

    // Quiet seconds passed over count as checked: the tick after them catches up from there rather
    // than taking the long gap for the machine asleep; seconds before the last check change nothing.
    void quietSecondsPassedCountAsChecked_data()
    {
        QTest::addColumn<QDateTime>("quietUpTo");
        QTest::addColumn<QStringList>("alarms");
        QTest::addColumn<QStringList>("missed");
        QTest::newRow("up to the second before") << at(9, 4, 29) << QStringList{u"开会"_s} << QStringList();
        QTest::newRow("up to ten seconds before")
            << at(9, 4, 20, 700) << QStringList{u"开会"_s} << QStringList();
        QTest::newRow("none passed") << QDateTime() << QStringList() << QStringList{u"开会"_s};
        QTest::newRow("before the last check") << at(8, 0, 0) << QStringList() << QStringList{u"开会"_s};
    }
    void quietSecondsPassedCountAsChecked()
    {
        QFETCH(QDateTime, quietUpTo);
        QFETCH(QStringList, alarms);
        QFETCH(QStringList, missed);
        FakeClock clock(at(9, 0, 0));
        ReminderList list;
        list.reset({reminder(u"1"_s, u"9:04:30"_s, u"开会"_s)});
        QStringList seenAlarms;
        QStringList seenMissed;
        ReminderSchedule schedule(
            list, clock, [&](ReminderList::Id, const ReminderRow &row) { seenAlarms.append(row.ts1); }, {},
            [&](const QList<ReminderList::Id> &ids) { seenMissed.append(list.find(ids.first())->ts1); });
        schedule.tick(at(9, 0, 0));
        if (quietUpTo.isValid())
            schedule.passQuietSecondsUpTo(quietUpTo);
        clock.set(at(9, 5, 0));
        schedule.tick(at(9, 5, 0));
        QCOMPARE(seenAlarms, alarms);
        QCOMPARE(seenMissed, missed);
    }

    // The alarm is handed the row's identity, and the row as it stood when it came due.
    void alarmGetsTheDueRowAndItsIdentity()
    {
        Scheduled scheduled;
        const ReminderRow due = reminder(u"1"_s, u"9:05:00"_s, u"开会"_s);
        scheduled.list.reset({reminder(u"2"_s, u"10:00:00"_s, u"午饭"_s), due});
        const ReminderList::Id id = scheduled.list.idAt(1);
        QList<std::pair<ReminderList::Id, ReminderRow>> handed;
        ReminderSchedule schedule(scheduled.list, scheduled.clock,
                                  [&](ReminderList::Id shown, const ReminderRow &row) {
                                      scheduled.list.remove(shown);
                                      handed.append({shown, row});
                                  });
        scheduled.clock.set(at(9, 5, 0));
        schedule.tick(at(9, 5, 0));
        QCOMPARE(handed, (QList<std::pair<ReminderList::Id, ReminderRow>>{{id, due}}));
    }
};

QTEST_APPLESS_MAIN(TestReminderSchedule)
#include "tst_reminder_schedule.moc"
