/*
 * Writes moments as a reminder's time text, reads that text back and words the pop-up.
 */
#include "reminders/reminder_row.h"

QString ReminderRow::clockText(const QDateTime &moment)
{
    return dateText(moment.date()) + u' ' + moment.time().toString(QStringLiteral("H:mm:ss"));
}

QString ReminderRow::dateText(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QDateTime ReminderRow::dueMoment() const
{
    const QDateTime moment = QDateTime::fromString(sj1, QStringLiteral("yyyy-MM-dd H:mm:ss"));
    // The parsed moment must give the same text when written again; any other spelling counts as
    // no moment.
    return moment.isValid() && clockText(moment) == sj1 ? moment : QDateTime();
}

QString ReminderRow::alarmText() const
{
    return alarmText(sj1);
}

QString ReminderRow::alarmText(const QString &time) const
{
    return u'[' + time + QStringLiteral("]定时提醒时间到!  提醒内容：[") + ts1 + u']';
}
