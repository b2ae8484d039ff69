#pragma once

#include "reminders/reminder_repeat.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// One reminder: its four texts in the column order of the list, xh, sj1, ts1 and bz, and when it
// comes back.
struct ReminderRow
{
    // A pop-up put off by the user: it comes again in the second due, saying what it said.
    struct Snooze
    {
        QDateTime due;
        QString time; // the time text the pop-up showed

        bool operator==(const Snooze &) const = default;
    };

    QString xh;  // 序号: the number given when it was created
    QString sj1; // 时间: the time text, such as "2013-05-24 9:05:00"; of a repeating one, its next time
    QString ts1; // 提醒内容: free text, line breaks allowed
    QString bz;  // 备注: "暂无" when the user left it empty
    ReminderRepeat repeat{};
    std::optional<Snooze> snooze{};

    bool operator==(const ReminderRow &) const = default;

    // The date and time in the form of the time text, with the actual seconds:
    // "2013-05-24 9:05:37" (four-digit year, two-digit month and day, hour without a leading zero).
    static QString clockText(const QDateTime &moment);
    // The date part of the time text: "2013-05-24".
    static QString dateText(QDate date);

    // Due in the second whose clock text this is: the time text holds it anywhere, so that a time
    // followed by a word still counts.
    bool isDueAt(const QString &clock) const { return sj1.contains(clock); }

    // The second the reminder comes due in, when its time text is a clock text alone; an invalid
    // moment for any other text (an hour without a minute, words around the time, "09:05:00").
    QDateTime dueMoment() const;

    // What the pop-up says when the reminder is due: its time text, or the one a snoozed pop-up
    // showed.
    QString alarmText() const;
    QString alarmText(const QString &time) const;
};
