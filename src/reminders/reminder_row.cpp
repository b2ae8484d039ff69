#include "reminders/reminder_row.h"

QString ReminderRow::clockText(const QDateTime &moment)
{
    return dateText(moment.date()) + u' ' + moment.time().toString(QStringLiteral("H:mm:ss"));
}

QString ReminderRow::dateText(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString ReminderRow::alarmText() const
{
    return u'[' + sj1 + QStringLiteral("]定时提醒时间到!  提醒内容：[") + ts1 + u']';
}
