#pragma once

#include "reminders/reminder_list.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class Clock;

// The once-a-second check of the reminder list: every tick hands each row due in a second since
// the last tick that checked to the alarm, top to bottom, so that no second goes unchecked or is
// checked twice. The seconds of a longer gap, the program not running or the machine asleep, are
// handed over at once as the missed reminders.
class ReminderSchedule
{
public:
    // Shows the pop-up of a due row and returns once it is closed. Meanwhile further ticks may run
    // and the list may change.
    using Alarm = std::function<void(ReminderList::Id id, const ReminderRow &row)>;
    // Takes the rows, top to bottom, whose time or snooze fell in the seconds of a long gap.
    using Missed = std::function<void(const QList<ReminderList::Id> &ids)>;

    // A tick that comes this many seconds late or less, because the program was busy, still checks
    // the seconds it missed. A longer gap is the machine waking up or the clock being set, and its
    // reminders have passed.
    static constexpr qint64 MaxCatchUpSeconds = 60;

    // snoozeAlarm takes the rows whose snooze comes due, as alarm takes those whose time does.
    ReminderSchedule(const ReminderList &list, const Clock &clock, Alarm alarm, Alarm snoozeAlarm = {},
                     Missed missed = {});

    // Goes on from the second an earlier run checked last: the first tick checks, or hands over as
    // missed, the seconds since.
    void resumeAfter(const QDateTime &checked) { m_lastChecked = checked; }
    // The second the last check was for; invalid until the first tick of a run with nothing to go on from.
    QDateTime lastChecked() const { return m_lastChecked; }

    // A tick at the clock reading now. A tick that comes early, still inside the second checked
    // last, checks nothing; after the clock was set back only the current second is checked.
    void tick(const QDateTime &now);

private:
    QStringList secondsUpTo(const QDateTime &second) const;
    void handOverMissed(const QDateTime &after, const QDateTime &before) const;
    void check(const QStringList &seconds);

    const ReminderList &m_list;
    const Clock &m_clock;
    Alarm m_alarm;
    Alarm m_snoozeAlarm;
    Missed m_missed;
    QDateTime m_lastChecked; // the second the last check was for
};
