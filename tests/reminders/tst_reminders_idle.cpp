#include "core/system_clock.h"
#include "pane_fixture.h"
#include "reminder_dialog_driver.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <limits>

using namespace ReminderDialogDriver;
using namespace Qt::StringLiterals;
using Rows = QList<ReminderRow>;

namespace {

constexpr qint64 Never = std::numeric_limits<qint64>::max();

ReminderRow reminder(const QString &time, const QString &content)
{
    return {QString(), u"2013-05-24 "_s + time, content, u"暂无"_s};
}

QString alarmOf(const QString &time, const QString &content)
{
    return u"[2013-05-24 "_s + time + u"]定时提醒时间到!  提醒内容：["_s + content + u']';
}

QTimer *timer1(const PaneFixture &fixture)
{
    return namedChild<QTimer>(*fixture.pane, "Timer1");
}

// What Timer1 is armed for, in milliseconds; -1 when it is not armed.
int armedMs(const PaneFixture &fixture)
{
    return timer1(fixture)->isActive() ? timer1(fixture)->interval() : -1;
}

QString caption(const PaneFixture &fixture)
{
    return namedChild<QPushButton>(*fixture.pane, "Command11")->text();
}

// Runs the pane's Timer1 and its watchdog for ms of the clock, as the event loop would, time
// passing on the wall clock and the timers' alike; returns how often Timer1 woke.
int runFor(PaneFixture &fixture, qint64 ms)
{
    QTimer *check = timer1(fixture);
    auto *watchdog = fixture.pane->findChild<QTimer *>(u"reminderWatchdog"_s);
    // Every check arms Timer1 afresh, also one the watchdog starts.
    const QObject *wake = fixture.pane->findChild<QObject *>(u"reminderWake"_s);
    QSignalSpy checks(wake ? wake : check, wake ? SIGNAL(checking(QDateTime)) : SIGNAL(timeout()));
    const auto armedFrom = [](qint64 t, const QTimer *timer) {
        return timer && timer->isActive() ? t + timer->interval() : Never;
    };
    qint64 t = 0;
    qint64 checkAt = armedFrom(t, check);
    qint64 watchAt = armedFrom(t, watchdog);
    int wakes = 0;
    while (std::min(checkAt, watchAt) <= ms) {
        const bool checkFirst = checkAt <= watchAt;
        const qint64 at = checkFirst ? checkAt : watchAt;
        fixture.clock.advanceMSecs(at - t);
        t = at;
        const qsizetype checksBefore = checks.size();
        QMetaObject::invokeMethod(checkFirst ? check : watchdog, "timeout");
        if (checkFirst)
            ++wakes;
        else
            watchAt = armedFrom(t, watchdog);
        if (checkFirst || checks.size() != checksBefore)
            checkAt = armedFrom(t, check);
    }
    fixture.clock.advanceMSecs(ms - t);
    return wakes;
}

} // namespace

// The reminders pane left alone: the check wakes for the next second a reminder comes due in, not
// every second, also when the wall clock jumps, and the clock caption ticks only on screen.
class TestRemindersIdle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // After the first tick Timer1 is armed for the start of the next second a row comes due in: by
    // its time text, words around it or not, or its snooze; not at all when none is to come.
    void armedForTheNextDueSecond_data()
    {
        QTest::addColumn<int>("msec"); // of the tick at 9:05:00
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("armed");
        ReminderRow snoozed = reminder(u"8:00:00"_s, u"稍后"_s);
        snoozed.snooze = ReminderRow::Snooze{PaneFixture::at(9, 5, 10), snoozed.sj1};
        ReminderRow worded = reminder(u"9:06:00"_s, u"下午"_s);
        worded.sj1 = u"提醒 "_s + worded.sj1 + u" 下午"_s;
        const ReminderRow later = reminder(u"9:05:30"_s, u"开会"_s);
        const ReminderRow past = reminder(u"8:00:00"_s, u"早了"_s);
        QTest::newRow("a reminder half a minute on") << 0 << Rows{later, past} << 30'000;
        QTest::newRow("ticked late in the second") << 640 << Rows{later} << 29'360;
        QTest::newRow("a time with words around it") << 3 << Rows{worded, past} << 59'997;
        QTest::newRow("a snooze") << 0 << Rows{later, snoozed} << 10'000;
        QTest::newRow("tomorrow") << 0 << Rows{{QString(), u"2013-05-25 9:05:00"_s, u"明天"_s, u"暂无"_s}}
                                  << 24 * 3'600'000;
        QTest::newRow("nothing to come") << 0 << Rows{past} << -1;
    }
    void armedForTheNextDueSecond()
    {
        QFETCH(int, msec);
        QFETCH(Rows, rows);
        QFETCH(int, armed);
        PaneFixture fixture;
        fixture.start();
        fixture.load(rows);
        fixture.tickAt(PaneFixture::at(9, 5, 0, msec));
        QCOMPARE(armedMs(fixture), armed);
        QCOMPARE(timer1(fixture)->timerType(), Qt::PreciseTimer);
        QVERIFY(timer1(fixture)->isSingleShot());
    }

    // In the hour the clock goes through twice when it is put back for the winter, a reminder of
    // that hour comes each time round, as far off as the clock's face says.
    void armedThroughTheHourTheClockRepeats_data()
    {
        QTest::addColumn<QDateTime>("utc"); // of the tick at 2:30 on the face
        QTest::newRow("first time round") << QDateTime(QDate(2013, 10, 27), QTime(0, 30), Qt::UTC);
        QTest::newRow("second time round") << QDateTime(QDate(2013, 10, 27), QTime(1, 30), Qt::UTC);
    }
    void armedThroughTheHourTheClockRepeats()
    {
        QFETCH(QDateTime, utc);
        const QByteArray zone = qgetenv("TZ");
        const auto restore = qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
        qputenv("TZ", "Europe/Berlin");
        PaneFixture fixture;
        fixture.clock.set(utc.toLocalTime());
        fixture.start();
        fixture.load({{QString(), u"2013-10-27 2:45:00"_s, u"开会"_s, u"暂无"_s}});
        fixture.tickAt(utc.toLocalTime());
        QCOMPARE(fixture.clock.now().toString(u"H:mm"_s), u"2:30"_s);
        QCOMPARE(armedMs(fixture), 15 * 60'000);
    }

    // A minute on the clock with the pane hidden: Timer1 wakes only for the reminder due in it, which
    // pops up in its second, and the hidden caption shows no other second.
    void minuteHiddenWakesOnlyForItsReminder_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("wakes");
        QTest::addColumn<QStringList>("shownAt");
        QTest::addColumn<QString>("caption");
        const ReminderRow later = reminder(u"9:30:00"_s, u"开会"_s);
        QTest::newRow("nothing due") << Rows{later, reminder(u"8:00:00"_s, u"早了"_s)} << 0 << QStringList()
                                     << u"系统当前时间为:2013-05-24 9:05:00"_s;
        QTest::newRow("one due") << Rows{later, reminder(u"9:05:42"_s, u"出发"_s)} << 1
                                 << QStringList{u"9:05:42.000"_s} << u"系统当前时间为:2013-05-24 9:05:42"_s;
    }
    void minuteHiddenWakesOnlyForItsReminder()
    {
        QFETCH(Rows, rows);
        QFETCH(int, wakes);
        QFETCH(QStringList, shownAt);
        QFETCH(QString, caption);
        PaneFixture fixture;
        fixture.start();
        fixture.load(rows);
        fixture.tickAt(PaneFixture::at(9, 5, 0));
        QStringList seen;
        fixture.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) {
            seen.append(fixture.clock.now().toString(u"H:mm:ss.zzz"_s));
        };
        QCOMPARE(runFor(fixture, 60'000), wakes);
        QCOMPARE(seen, shownAt);
        QCOMPARE(::caption(fixture), caption);
    }

    // Every change of the list arms Timer1 afresh for the list as it now stands.
    void everyChangeArmsTimer1Afresh_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("armed");
        QTest::newRow("none") << u"none"_s << 7 * 60'000;
        QTest::newRow("the next one deleted") << u"delete"_s << 15 * 60'000;
        QTest::newRow("a list loaded") << u"load"_s << 60'000;
        QTest::newRow("one created") << u"create"_s << 60'000;
        QTest::newRow("one modified") << u"modify"_s << 60'000;
        QTest::newRow("the pop-up snoozed") << u"snooze"_s << 5 * 60'000;
    }
    void everyChangeArmsTimer1Afresh()
    {
        QFETCH(QString, change);
        QFETCH(int, armed);
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        fixture.load({reminder(u"9:05:00"_s, u"零"_s), reminder(u"9:12:00"_s, u"一"_s),
                      reminder(u"9:20:00"_s, u"二"_s)});
        if (change == u"snooze")
            fixture.messages.choiceAnswers = {1};
        fixture.tickAt(PaneFixture::at(9, 5, 0));
        QCOMPARE(fixture.alarms(), QStringList{alarmOf(u"9:05:00"_s, u"零"_s)});
        if (change == u"delete") {
            fixture.select(1);
            fixture.choose("sctx");
        } else if (change == u"load") {
            fixture.load({reminder(u"9:06:00"_s, u"新"_s)});
        } else if (change == u"create") {
            whenDialogOpens([](ReminderDialog &Form4) { click(Form4, "Command1"); });
            click(pane, "Command30");
        } else if (change == u"modify") {
            fixture.select(2);
            whenDialogOpens([](ReminderDialog &Form5) {
                choose(box(Form5, "Combo2"), u"6"_s);
                click(Form5, "Command1");
            });
            fixture.choose("xgts");
            QCOMPARE(fixture.rows().first().sj1, u"2013-05-24 9:06:00"_s);
        }
        QTRY_COMPARE(armedMs(fixture), armed);
    }

    // A list read only after the first tick, the start being slow, still tells the reminders missed
    // since the last run checked, at once.
    void listReadAfterTheFirstTickTellsTheMissed()
    {
        PaneFixture fixture;
        QCOMPARE(ReminderFile(fixture.dir.path(ReminderFixtures::File))
                     .save({reminder(u"8:00:00"_s, u"吃药"_s), reminder(u"9:30:00"_s, u"开会"_s)},
                           PaneFixture::at(7, 0, 0)),
                 ReminderFile::Saved::Yes);
        fixture.pane = std::make_unique<RemindersPane>(fixture.services, nullptr);
        fixture.tickAt(PaneFixture::at(9, 4, 59));
        fixture.clock.advanceMSecs(1'500);
        fixture.pane->提醒列表读取();
        QTRY_COMPARE(fixture.messages.texts(),
                     QStringList{u"以下提醒在程序未运行时已到时间：\n[2013-05-24 8:00:00] 吃药"_s});
        QCOMPARE(armedMs(fixture), 25 * 60'000 - 500);
    }

    // The watchdog notices the wall clock jump against the timers' clock: after the machine slept
    // the reminders of the gap are told as missed, a clock set forward within the catch-up pops up
    // what it passed, and a clock set back comes to the reminder's second once more.
    void watchdogNoticesTheWallClockJump_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QDateTime>("jumpTo");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("armed");
        const ReminderRow meeting = reminder(u"9:30:00"_s, u"开会"_s);
        const ReminderRow lunch = reminder(u"11:00:00"_s, u"午饭"_s);
        QTest::newRow("asleep past a reminder")
            << Rows{meeting, lunch} << PaneFixture::at(10, 0, 0)
            << QStringList{u"以下提醒在程序未运行时已到时间：\n[2013-05-24 9:30:00] 开会"_s} << 3'600'000;
        QTest::newRow("set forward within the catch-up")
            << Rows{reminder(u"9:05:20"_s, u"出发"_s), lunch} << PaneFixture::at(9, 5, 30, 500)
            << QStringList{alarmOf(u"9:05:20"_s, u"出发"_s)} << 3'600'000 + 54 * 60'000 + 29'500;
        QTest::newRow("set back") << Rows{reminder(u"9:04:59"_s, u"出发"_s)} << PaneFixture::at(9, 4, 50)
                                  << QStringList() << 9'000;
    }
    void watchdogNoticesTheWallClockJump()
    {
        QFETCH(Rows, rows);
        QFETCH(QDateTime, jumpTo);
        QFETCH(QStringList, shown);
        QFETCH(int, armed);
        PaneFixture fixture;
        fixture.start();
        fixture.load(rows);
        fixture.tickAt(PaneFixture::at(9, 5, 0));
        fixture.messages.shown.clear();
        // Time passes as usual, then the wall clock jumps and the watchdog looks.
        QCOMPARE(runFor(fixture, 3'000), 0);
        fixture.clock.set(jumpTo);
        QVERIFY(QMetaObject::invokeMethod(namedChild<QTimer>(*fixture.pane, "reminderWatchdog"), "timeout"));
        QCOMPARE(fixture.messages.texts(), shown);
        QCOMPARE(armedMs(fixture), armed);
    }

    // The caption ticks while the pane is on screen, on the second; hidden, in its window hidden as
    // in the tray, it stops, and shown again it tells the time at once and ticks on the second.
    void captionTicksOnlyOnScreen()
    {
        PaneFixture fixture;
        fixture.start();
        QWidget window;
        fixture.pane->setParent(&window);
        window.resize(729, 457);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ticks = namedChild<QTimer>(*fixture.pane, "clockTicks");
        QCOMPARE(caption(fixture), u"系统当前时间为:NONE"_s);
        fixture.tickAt(PaneFixture::at(9, 4, 59, 4));
        QCOMPARE(caption(fixture), u"系统当前时间为:2013-05-24 9:04:59"_s);
        QVERIFY(ticks->isActive());
        QCOMPARE(ticks->interval(), 996);

        window.hide();
        QVERIFY(!ticks->isActive());
        QCOMPARE(runFor(fixture, 60'000), 0);
        QCOMPARE(caption(fixture), u"系统当前时间为:2013-05-24 9:04:59"_s);

        fixture.clock.advanceMSecs(250);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(caption(fixture), u"系统当前时间为:2013-05-24 9:05:59"_s);
        QVERIFY(ticks->isActive());
        QCOMPARE(ticks->interval(), 746);
        fixture.clock.advanceMSecs(746);
        QVERIFY(QMetaObject::invokeMethod(ticks, "timeout"));
        QCOMPARE(caption(fixture), u"系统当前时间为:2013-05-24 9:06:00"_s);
        QCOMPARE(ticks->interval(), 1000);
        fixture.pane->setParent(nullptr);
    }

    // On the real clock a reminder a few seconds on pops up in its second, from a Timer1 armed for
    // it rather than ticking every second.
    void realTimerPopsUpInItsSecond()
    {
        FakeServices fake;
        SystemClock clock;
        const QDateTime now = clock.now();
        const QDateTime due = now.addMSecs(4'000 - now.time().msec());
        QCOMPARE(ReminderFile(fake.dir.path(ReminderFixtures::File))
                     .save({{u"1"_s, ReminderRow::clockText(due), u"开会"_s, u"暂无"_s}}),
                 ReminderFile::Saved::Yes);
        RemindersPane pane(fake.with(clock), nullptr);
        QSignalSpy wakes(namedChild<QTimer>(pane, "Timer1"), &QTimer::timeout);
        pane.提醒列表读取();
        QDateTime shownAt;
        fake.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) { shownAt = clock.now(); };
        QTRY_VERIFY_WITH_TIMEOUT(shownAt.isValid(), 10'000);
        QVERIFY2(shownAt >= due && shownAt < due.addSecs(1), qPrintable(shownAt.toString(u"H:mm:ss.zzz"_s)));
        // The first tick at the start of the next second, then the reminder's: an early wake at most besides.
        QVERIFY2(wakes.size() <= 3, qPrintable(QString::number(wakes.size())));
    }
};

VELBRIN_TEST_MAIN(TestRemindersIdle)
#include "tst_reminders_idle.moc"
