/*
 * Works out the dates a repeating reminder falls on and turns its rule into stored text and back.
 * fits tells whether a date belongs to the rule and following steps from one such date to the
 * next; firstFrom and nextAfter search with these two and put the time of day back on.
 */
#include "reminders/reminder_repeat.h"

#include <array>

namespace {

// Indexed by Kind and cast back to it in fromStoredText, so the order must stay that of the enum.
const std::array<QString, 5> Captions{QStringLiteral("不重复"), QStringLiteral("每天"),
                                      QStringLiteral("工作日"), QStringLiteral("每周"),
                                      QStringLiteral("每月")};

// Day d of the month of date, or the month's last day when it is shorter.
QDate dayOfMonth(QDate date, int d)
{
    return QDate(date.year(), date.month(), qMin(d, date.daysInMonth()));
}

} // namespace

QStringList ReminderRepeat::captions()
{
    return QStringList(Captions.cbegin(), Captions.cend());
}

ReminderRepeat ReminderRepeat::of(Kind kind, QDate date)
{
    // The day stays 0 for the other kinds, so that two equal rules compare equal.
    return {kind, kind == Kind::Monthly ? date.day() : 0};
}

bool ReminderRepeat::fits(QDate date) const
{
    switch (kind) {
    case Kind::Workdays:
        return date.dayOfWeek() <= 5;
    case Kind::Monthly:
        return date == dayOfMonth(date, day);
    case Kind::None:
    case Kind::Daily:
    case Kind::Weekly:
        break;
    }
    return true;
}

// The next date of the rule after date, which fits it.
QDate ReminderRepeat::following(QDate date) const
{
    switch (kind) {
    case Kind::Weekly:
        return date.addDays(7);
    case Kind::Monthly:
        // Steps from the first of the month: 2013-01-31 with day 31 goes over 02-01 to 02-28, and
        // then to 03-31.
        return dayOfMonth(date.addDays(1 - date.day()).addMonths(1), day);
    case Kind::Workdays:
        for (date = date.addDays(1); !fits(date); date = date.addDays(1)) {
        }
        return date;
    case Kind::None:
    case Kind::Daily:
        break;
    }
    return date.addDays(1);
}

QDateTime ReminderRepeat::firstFrom(const QDateTime &from) const
{
    QDate date = from.date();
    if (kind == Kind::Monthly) {
        const QDate inThisMonth = dayOfMonth(date, day);
        // From 2013-05-24, day 10 has passed and gives 06-10, while day 31 gives 05-31.
        date = inThisMonth < date ? following(inThisMonth) : inThisMonth;
    }
    while (date.isValid() && !fits(date))
        date = date.addDays(1);
    return QDateTime(date, from.time());
}

QDateTime ReminderRepeat::nextAfter(const QDateTime &occurrence, const QDateTime &now) const
{
    // Daily from 05-24 9:05:00 with now at 05-27 10:00:00 gives 05-28.
    QDate date = following(occurrence.date());
    // An invalid date would never pass now.
    while (date.isValid() && QDateTime(date, occurrence.time()) <= now)
        date = following(date);
    return QDateTime(date, occurrence.time());
}

QString ReminderRepeat::storedText() const
{
    const QString &caption = Captions[size_t(kind)];
    return kind == Kind::Monthly ? caption + QString::number(day) : caption;
}

std::optional<ReminderRepeat> ReminderRepeat::fromStoredText(QStringView text)
{
    for (size_t k = size_t(Kind::Daily); k < Captions.size(); ++k) {
        const Kind kind = Kind(k);
        if (kind != Kind::Monthly) {
            if (text == Captions[k])
                return ReminderRepeat{kind, 0};
            continue;
        }
        if (!text.startsWith(Captions[k]))
            continue;
        const QStringView digits = text.sliced(Captions[k].size());
        bool ok = false;
        const int day = digits.toInt(&ok);
        // Writing the number back refuses other spellings, such as 05 for 5.
        if (ok && day >= 1 && day <= 31 && QString::number(day) == digits)
            return ReminderRepeat{kind, day};
    }
    return std::nullopt;
}
