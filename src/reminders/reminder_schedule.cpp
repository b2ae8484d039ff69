#include "reminders/reminder_schedule.h"

#include "core/clock.h"

#include <algorithm>

namespace {

// A local date and time as seconds, ordered as the clock texts' moments are.
qint64 secondKey(QDate date, QTime time)
{
    return date.toJulianDay() * 86'400 + time.msecsSinceStartOfDay() / 1000;
}

qint64 secondKey(const QDateTime &moment)
{
    return secondKey(moment.date(), moment.time());
}

// The number of the digits from text[from] on, or -1 when one of them is no digit.
int digitsAt(const QChar *text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The second of the clock text standing in text at from, or -1 when there is none: the form of
// ReminderRow::clockText, "2013-05-24 9:05:00", with the hour written without a leading zero.
qint64 clockTextAt(const QChar *text, qsizetype size, qsizetype from)
{
    constexpr qsizetype Shortest = 18; // "2013-05-24 9:05:00"
    if (size - from < Shortest || text[from + 4] != u'-' || text[from + 7] != u'-' || text[from + 10] != u' ')
        return -1;
    const int year = digitsAt(text, from, 4);
    const int month = digitsAt(text, from + 5, 2);
    const int day = digitsAt(text, from + 8, 2);
    const qsizetype hourDigits = text[from + 12] == u':' ? 1 : 2;
    if (hourDigits == 2 && (size - from < Shortest + 1 || text[from + 11] == u'0' || text[from + 13] != u':'))
        return -1;
    const qsizetype minuteAt = from + 12 + hourDigits;
    const int hour = digitsAt(text, from + 11, hourDigits);
    const int minute = digitsAt(text, minuteAt, 2);
    const int second = digitsAt(text, minuteAt + 3, 2);
    if (text[minuteAt + 2] != u':' || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 ||
        second < 0 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return -1;
    return secondKey(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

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
    m_watched = true;
    if (previous.isValid() && previous.secsTo(second) > MaxCatchUpSeconds)
        handOverMissed(previous, second);
    check(seconds);
}

QDateTime ReminderSchedule::nextDueAfter(const QDateTime &second) const
{
    for (qint64 after = secondKey(second);;) {
        const qint64 next = nextDueKeyAfter(after);
        if (next < 0)
            return {};
        const QDateTime moment(QDate::fromJulianDay(next / 86'400),
                               QTime::fromMSecsSinceStartOfDay(int(next % 86'400) * 1000));
        // A second the clock skips when it is put forward for the summer never comes.
        if (moment.isValid())
            return moment;
        after = next;
    }
}

qint64 ReminderSchedule::nextDueKeyAfter(qint64 after) const
{
    qint64 next = -1;
    const auto consider = [&](qint64 key) {
        if (key > after && (next < 0 || key < next))
            next = key;
    };
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const ReminderRow &row = m_list.at(i);
        // Every clock text the time text holds counts, as isDueAt finds it.
        const QChar *text = row.sj1.constData();
        for (qsizetype from = 0; from < row.sj1.size(); ++from)
            consider(clockTextAt(text, row.sj1.size(), from));
        if (row.snooze && m_snoozeAlarm)
            consider(secondKey(row.snooze->due));
    }
    return next;
}

void ReminderSchedule::passQuietSecondsUpTo(const QDateTime &second)
{
    const QDateTime whole = second.addMSecs(-second.time().msec());
    if (m_watched && m_lastChecked < whole)
        m_lastChecked = whole;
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
