#include "reminders/reminder_wake.h"

#include "core/clock.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_schedule.h"

#include <QTimer>

#include <algorithm>

ReminderWake::ReminderWake(ReminderSchedule &schedule, const ReminderList &list, const Clock &clock,
                           QObject *parent)
    : QObject(parent), m_schedule(schedule), m_clock(clock), Timer1(new QTimer(this)),
      m_watchdog(new QTimer(this)), m_changes(new QTimer(this)), m_lookedAt(clock.now()),
      m_steadyAt(clock.steadyMs())
{
    setObjectName(QStringLiteral("reminderWake"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &ReminderWake::check);
    Timer1->start(1000 - m_lookedAt.time().msec());

    m_watchdog->setObjectName(QStringLiteral("reminderWatchdog"));
    m_watchdog->setTimerType(Qt::VeryCoarseTimer);
    connect(m_watchdog, &QTimer::timeout, this, &ReminderWake::watch);
    m_watchdog->start(WatchdogMs);

    m_changes->setSingleShot(true);
    connect(m_changes, &QTimer::timeout, this, &ReminderWake::check);
    for (const auto signal : {&ReminderList::inserted, &ReminderList::removed, &ReminderList::changed})
        connect(&list, signal, this, &ReminderWake::listChanged);
    connect(&list, &ReminderList::wasReset, this, &ReminderWake::listChanged);
}

void ReminderWake::check()
{
    const QDateTime now = m_clock.now();
    const qint64 steady = m_clock.steadyMs();
    // What the wall clock would read had nobody set it and the machine not slept: up to there the
    // seconds were watched. Those before the second Timer1 was armed for had nothing due.
    const QDateTime watched = m_lookedAt.addMSecs(steady - m_steadyAt);
    m_lookedAt = now;
    m_steadyAt = steady;
    if (m_started) {
        m_schedule.passQuietSecondsUpTo(m_quietBefore.isValid() ? std::min(m_quietBefore.addSecs(-1), watched)
                                                                : watched);
    }
    m_started = true;
    // Armed before the check, so that the reminders go on coming while a pop-up of it is open.
    arm(now);
    Q_EMIT checking(now);
    m_schedule.tick(now);
}

void ReminderWake::watch()
{
    const QDateTime now = m_clock.now();
    const qint64 steady = m_clock.steadyMs();
    if (qAbs(m_lookedAt.addMSecs(steady - m_steadyAt).msecsTo(now)) >= JumpMs) {
        check();
        return;
    }
    m_lookedAt = now;
    m_steadyAt = steady;
}

void ReminderWake::listChanged()
{
    // Until the first check the list is still being read; that check looks at all of it.
    if (m_started && !m_changes->isActive())
        m_changes->start(0);
}

void ReminderWake::arm(const QDateTime &now)
{
    const QDateTime due = m_schedule.nextDueAfter(now.addMSecs(-now.time().msec()));
    if (!due.isValid()) {
        m_quietBefore = {};
        Timer1->stop();
        return;
    }
    // In the hour the clock goes through twice when it is put back, a time of that hour comes each
    // time round: the next one is as far off as the clock's face says, whichever the date-time means.
    const auto face = [](const QDateTime &moment) {
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    };
    const QDateTime byFace = now.addMSecs(face(now).msecsTo(face(due)));
    const bool sameFace = byFace.date() == due.date() && byFace.time() == due.time();
    m_quietBefore = sameFace && byFace > now && (byFace < due || due <= now) ? byFace : due;
    Timer1->start(int(std::clamp(now.msecsTo(m_quietBefore), qint64(0), LongestArmMs)));
}
