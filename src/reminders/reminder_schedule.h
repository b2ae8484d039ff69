#pragma once

#include "reminders/reminder_list.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class Clock;

// The check of the reminder list: every tick hands each row due in a second since the last tick that
// checked to the alarm, top to bottom, so that no second goes unchecked or is checked twice. The
// seconds of a longer gap, the program not running or the machine asleep, are handed over at once
// as the missed reminders. Between the seconds with work the check need not tick at all: it tells
// the next second a row comes due in, and the seconds before it pass unchecked.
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
    void resumeAfter(const QDateTime &checked)
    {
        m_lastChecked = checked;
        m_watched = false;
    }
    // The second the last check was for; invalid until the first tick of a run with nothing to go on from.
    QDateTime lastChecked() const { return m_lastChecked; }

    // A tick at the clock reading now. A tick that comes early, still inside the second checked
    // last, checks nothing; after the clock was set back only the current second is checked.
    void tick(const QDateTime &now);

    // The first second after this one in which a row comes due, by a clock text its time text holds
    // anywhere, words around it or not, or by its snooze; invalid when none is to come.
    QDateTime nextDueAfter(const QDateTime &second) const;
    // The seconds after the last check up to this one were watched and nothing came due in them:
    // the next tick goes on after it. A second before the last check changes nothing, and so does
    // any before the first tick after resuming: the seconds since the earlier run were not watched.
    void passQuietSecondsUpTo(const QDateTime &second);

private:
    // The same, with the seconds as the keys of their local date and time; -1 for none.
    qint64 nextDueKeyAfter(qint64 after) const;
    QStringList secondsUpTo(const QDateTime &second) const;
    void handOverMissed(const QDateTime &after, const QDateTime &before) const;
    void check(const QStringList &seconds);

    const ReminderList &m_list;
    const Clock &m_clock;
    Alarm m_alarm;
    Alarm m_snoozeAlarm;
    Missed m_missed;
    QDateTime m_lastChecked; // the second the last check was for
    bool m_watched = false;  // m_lastChecked is a tick's
};
