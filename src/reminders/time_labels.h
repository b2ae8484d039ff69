#pragma once

#include <QDateTime>
#include <QString>

// What the new and modify dialogs show of a reminder's time: the date label, the time label and
// the texts of the hour and minute boxes. The two labels alone make the stored time text.
struct TimeLabels
{
    QString date;   // Label3
    QString time;   // Label4
    QString hour;   // the hour box's text, also the dialog's xs
    QString minute; // the minute box's text, also the dialog's fz

    // A new reminder: the next minute, the first whose due second is still to come, the seconds as
    // "00". 9:05:37 on 24 May 2013 gives 2013-05-24, 9:06:00, 9 and 06; 23:59:30 gives the next day
    // at 0:00:00.
    static TimeLabels ofNewReminder(const QDateTime &now);

    // A reminder being modified, split at its first blank: "2013-05-24 9:05:00" gives the date with
    // its trailing blank, the time with its leading blank, the hour after that blank and 05. A
    // time text without a blank has no date; the whole text stands as its time.
    static TimeLabels ofTimeText(const QString &timeText);

    // The time label after the hour hourText was chosen from the list: the hour alone, until a
    // minute is chosen.
    static QString afterHourChoice(const QString &hourText);
    // The time label after a minute was chosen: the last chosen hour, the minute with two digits,
    // and ":00".
    static QString afterMinuteChoice(const QString &hourText, const QString &minuteText);
};
