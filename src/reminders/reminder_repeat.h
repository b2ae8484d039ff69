#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// How a reminder comes back after it popped up: 不重复, 每天, 工作日 (Monday to Friday), 每周 (on the
// weekday of its date) or 每月 (on its day of the month, the last day in a month without it).
struct ReminderRepeat
{
    enum class Kind
    {
        None, // 不重复
        Daily,
        Workdays,
        Weekly,
        Monthly,
    };

    Kind kind = Kind::None;
    // 每月: the day of the month chosen, 1 to 31; it outlives the shorter months it was moved through.
    int day = 0;

    bool operator==(const ReminderRepeat &) const = default;

    bool repeats() const { return kind != Kind::None; }

    // The captions of the dialogs' 重复 list, in the order of Kind.
    static QStringList captions();

    // The rule as the dialogs make it from the chosen kind and date.
    static ReminderRepeat of(Kind kind, QDate date);

    // The first occurrence at or after from, at from's time of day.
    QDateTime firstFrom(const QDateTime &from) const;
    // The first occurrence after both the occurrence itself and now: where a reminder goes once
    // it has popped up or was missed.
    QDateTime nextAfter(const QDateTime &occurrence, const QDateTime &now) const;

    // The rule as the reminder file keeps it: 每天, 工作日, 每周, or 每月 with the day (每月31).
    QString storedText() const;
    // Nothing for a text that names no rule, or 每月 without a day of 1 to 31.
    static std::optional<ReminderRepeat> fromStoredText(QStringView text);

private:
    bool fits(QDate date) const;
    QDate following(QDate date) const;
};
