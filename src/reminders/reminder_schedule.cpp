#include "reminders/reminder_schedule.h"

#include "core/clock.h"

#include <algorithm>

ReminderSchedule::ReminderSchedule(const ReminderList &list, const Clock &clock, Alarm alarm,
                                   Alarm snoozeAlarm, Missed missed)
    : m_list(list), m_clock(clock), m_alarm(std::move(alarm)), m_snoozeAlarm(std::move(snoozeAlarm)),
      m_missed(std::move(missed))
{
}

void ReminderSchedule::tick(const QDateTime &now)
{
    const QDateTime second = now.addMSecs(-now.time().msec());
    if (m_lastChecked.isValid() && m_lastChecked.secsTo(second) == 0)
        return;
    const QStringList seconds = secondsUpTo(second);
    const QDateTime previous = m_lastChecked;
    m_lastChecked = second;
    if (previous.isValid() && previous.secsTo(second) > MaxCatchUpSeconds)
        handOverMissed(previous, second);
    check(seconds);
}

// The rows due after one second and before the other, by their time or their snooze. Only a time
// text that is a clock text alone tells its moment; one with words around it is due only while
// the program watches.
void ReminderSchedule::handOverMissed(const QDateTime &after, const QDateTime &before) const
{
    const auto within = [&](const QDateTime &moment) {
        return moment.isValid() && moment > after && moment < before;
    };
    QList<ReminderList::Id> missed;
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const ReminderRow &row = m_list.at(i);
        if (within(row.dueMoment()) || (row.snooze && within(row.snooze->due)))
            missed.append(m_list.idAt(i));
    }
    if (!missed.isEmpty() && m_missed)
        m_missed(missed);
}

// The clock texts of the seconds to check, oldest first, ending with second itself.
QStringList ReminderSchedule::secondsUpTo(const QDateTime &second) const
{
    const qint64 gap = m_lastChecked.isValid() ? m_lastChecked.secsTo(second) : 1;
    QStringList seconds;
    for (qint64 back = gap > 0 && gap <= MaxCatchUpSeconds ? gap - 1 : 0; back >= 0; --back)
        seconds.append(ReminderRow::clockText(second.addSecs(-back)));
    return seconds;
}

void ReminderSchedule::check(const QStringList &seconds)
{
    const QString current = seconds.last();
    // The rows at the start of the pass: a row added meanwhile waits for the next tick.
    const QList<ReminderList::Id> ids = m_list.ids();
    for (const ReminderList::Id id : ids) {
        const ReminderRow *found = m_list.find(id);
        if (!found) // removed while an earlier pop-up of this pass was open
            continue;
        const bool due = std::any_of(seconds.cbegin(), seconds.cend(),
                                     [&](const QString &t) { return found->isDueAt(t); });
        const bool snoozeDue = !due && found->snooze && m_snoozeAlarm &&
                               seconds.contains(ReminderRow::clockText(found->snooze->due));
        if (!due && !snoozeDue)
            continue;
        const ReminderRow row = *found; // the pop-up may outlive the row
        (due ? m_alarm : m_snoozeAlarm)(id, row);
        // A pop-up that stays open past its second hands the rest of the list to the ticks that
        // ran meanwhile: the later seconds are theirs.
        if (ReminderRow::clockText(m_clock.now()) != current)
            return;
    }
}
