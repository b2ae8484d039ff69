#include "reminders/time_labels.h"

#include "reminders/reminder_row.h"

#include <QStringList>

namespace {

// The hour: the label up to its first ":", without any ":". Nothing when it holds none.
QString hourOf(const QString &time)
{
    const qsizetype colon = time.indexOf(u':');
    return colon < 0 ? QString() : time.first(colon);
}

// The minutes: the second ":"-separated piece of the label. Nothing when it holds no ":".
QString minuteOf(const QString &time)
{
    const QStringList pieces = time.split(u':');
    return pieces.size() < 2 ? QString() : pieces[1];
}

} // namespace

TimeLabels TimeLabels::ofNewReminder(const QDateTime &now)
{
    const QDateTime next = now.addMSecs(60'000 - (now.time().second() * 1000 + now.time().msec()));
    const QString time = next.time().toString(QStringLiteral("H:mm:00"));
    return {ReminderRow::dateText(next.date()), time, hourOf(time), minuteOf(time)};
}

TimeLabels TimeLabels::ofTimeText(const QString &timeText)
{
    const qsizetype blank = timeText.indexOf(u' ');
    const QString date = timeText.first(blank + 1);
    const QString time = timeText.sliced(qMax<qsizetype>(blank, 0));
    return {date, time, hourOf(time), minuteOf(time)};
}

QString TimeLabels::afterHourChoice(const QString &hourText)
{
    return hourText.trimmed();
}

QString TimeLabels::afterMinuteChoice(const QString &hourText, const QString &minuteText)
{
    return hourText + u':' + (minuteText.size() == 1 ? QStringLiteral("0") : QString()) + minuteText +
           QStringLiteral(":00");
}
