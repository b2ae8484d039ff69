#pragma once

#include <QDateTime>
#include <QObject>

class Clock;
class QTimer;
class ReminderList;
class ReminderSchedule;

// Runs the reminder check only in the seconds it has work in, so that a program left alone costs
// nothing: Timer1 is armed for the next second a row comes due, and armed afresh whenever the list
// changes. A watchdog compares the wall clock with the one the timers run on and checks at once
// when it jumped (set forward or back, the machine asleep), so that the late and the missed
// reminders are told as the schedule tells them.
class ReminderWake final : public QObject
{
    Q_OBJECT
public:
    // Often enough that the seconds since the watchdog last looked stay well within the catch-up.
    static constexpr int WatchdogMs = 10'000;
    // A smaller jump of the wall clock still leaves Timer1 in the right second.
    static constexpr qint64 JumpMs = 1'000;
    // Timer1 is armed for a day at most; a later reminder is armed for again then.
    static constexpr qint64 LongestArmMs = 24 * 3'600'000;

    // The first check comes at the start of the next second, and looks back to where the schedule
    // was told it had checked last.
    ReminderWake(ReminderSchedule &schedule, const ReminderList &list, const Clock &clock, QObject *parent);

    // Checks every second due since the last check, then arms Timer1 for the next one.
    void check();

Q_SIGNALS:
    // A check at this clock reading is about to run.
    void checking(const QDateTime &now);

private:
    void watch();
    void listChanged();
    void arm(const QDateTime &now);

    ReminderSchedule &m_schedule;
    const Clock &m_clock;
    QTimer *Timer1;
    QTimer *m_watchdog;
    QTimer *m_changes; // gathers the changes of one turn of the event loop into one check
    bool m_started = false;
    // The wall clock and the timers' clock as last looked at.
    QDateTime m_lookedAt;
    qint64 m_steadyAt = 0;
    // The second Timer1 was armed for, the list as it then stood; invalid when no row was to come due.
    QDateTime m_quietBefore;
};
