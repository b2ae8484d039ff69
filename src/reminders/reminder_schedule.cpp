#include "reminders/reminder_schedule.h"

#include "core/clock.h"

#include <algorithm>

ReminderSchedule::ReminderSchedule(const ReminderList &list, const Clock &clock, Alarm alarm)
    : m_list(list), m_clock(clock), m_alarm(std::move(alarm))
{
}

void ReminderSchedule::tick(const QDateTime &now)
{
    const QDateTime second = now.addMSecs(-now.time().msec());
    if (m_lastChecked.isValid() && m_lastChecked.secsTo(second) == 0)
        return;
    const QStringList seconds = secondsUpTo(second);
    m_lastChecked = second;
    check(seconds);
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
        if (std::none_of(seconds.cbegin(), seconds.cend(),
                         [&](const QString &t) { return found->isDueAt(t); }))
            continue;
        const ReminderRow row = *found; // the pop-up may outlive the row
        m_alarm(id, row);
        // A pop-up that stays open past its second hands the rest of the list to the ticks that
        // ran meanwhile: the later seconds are theirs.
        if (ReminderRow::clockText(m_clock.now()) != current)
            return;
    }
}
