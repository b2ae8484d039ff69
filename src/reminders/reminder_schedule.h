#pragma once

#include "reminders/reminder_list.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class Clock;

// The once-a-second check of the reminder list: every tick hands each row due in a second since
// the last tick that checked to the alarm, top to bottom, so that no second goes unchecked or is
// checked twice.
class ReminderSchedule
{
public:
    // Shows the pop-up of a due row and returns once it is closed. Meanwhile further ticks may run
    // and the list may change.
    using Alarm = std::function<void(ReminderList::Id id, const ReminderRow &row)>;

    // A tick that comes this many seconds late or less, because the program was busy, still checks
    // the seconds it missed. A longer gap is the machine waking up or the clock being set, and its
    // reminders have passed.
    static constexpr qint64 MaxCatchUpSeconds = 60;

    ReminderSchedule(const ReminderList &list, const Clock &clock, Alarm alarm);

    // A tick at the clock reading now. A tick that comes early, still inside the second checked
    // last, checks nothing; after the clock was set back only the current second is checked.
    void tick(const QDateTime &now);

private:
    QStringList secondsUpTo(const QDateTime &second) const;
    void check(const QStringList &seconds);

    const ReminderList &m_list;
    const Clock &m_clock;
    Alarm m_alarm;
    QDateTime m_lastChecked; // the second the last check was for
};
