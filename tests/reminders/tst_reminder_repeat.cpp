/*
 * Tests how ReminderRepeat moves a reminder on, finds its first time and reads and writes its
 * stored text. Qt Test runs a slot once for each row of the table built by the slot of the same
 * name ending in _data, and QFETCH looks the columns up by name and type, so both must agree
 * between the two. Rows share no state, so each can be read or changed alone. Two further slots
 * without tables cover invalid input and the captions.
 */
#include "reminders/reminder_repeat.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Kind = ReminderRepeat::Kind;

// Test columns hold their values through Qt's metatype system, so the type is declared to it here,
// at global scope and ahead of the first addColumn that uses it.
Q_DECLARE_METATYPE(ReminderRepeat)

namespace {

// With the time left out it is 9:05, so rows that give only dates differ in the day alone.
QDateTime at(int year, int month, int day, int hour = 9, int minute = 5)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace

// The rules by which a reminder comes back, and how the reminder file keeps them.
class TestReminderRepeat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextAfter_data()
    {
        QTest::addColumn<ReminderRepeat>("repeat");
        QTest::addColumn<QDateTime>("occurrence");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("next");
        // 24 May 2013 is a Friday.
        const QDateTime friday = at(2013, 5, 24);
        // One second past the occurrence, at 9:05:01, so the occurrence itself no longer counts as
        // still to come.
        const QDateTime popped = friday.addSecs(1);
        QTest::newRow("每天") << ReminderRepeat{Kind::Daily} << friday << popped << at(2013, 5, 25);
        // Friday the 24th plus one day is a Saturday, so the rule passes over the 25th and 26th to
        // Monday the 27th.
        QTest::newRow("工作日: Friday to Monday")
            << ReminderRepeat{Kind::Workdays} << friday << popped << at(2013, 5, 27);
        QTest::newRow("工作日: Monday to Tuesday")
            << ReminderRepeat{Kind::Workdays} << at(2013, 5, 27) << at(2013, 5, 27, 9, 6) << at(2013, 5, 28);
        QTest::newRow("每周") << ReminderRepeat{Kind::Weekly} << friday << popped << at(2013, 5, 31);
        // Here of() takes the day of the month from the date, 24; the rows below name the day
        // themselves.
        QTest::newRow("每月 on the 24th")
            << ReminderRepeat::of(Kind::Monthly, friday.date()) << friday << popped << at(2013, 6, 24);
        QTest::newRow("每月 31: into February, the last day")
            << ReminderRepeat{Kind::Monthly, 31} << at(2013, 1, 31) << at(2013, 1, 31, 10) << at(2013, 2, 28);
        // The day comes from the rule, not from the occurrence. Were it taken from 28 February, a
        // reminder for the 31st would stay on the 28th from then on.
        QTest::newRow("每月 31: out of February, the 31st again")
            << ReminderRepeat{Kind::Monthly, 31} << at(2013, 2, 28) << at(2013, 2, 28, 10) << at(2013, 3, 31);
        QTest::newRow("每月 31: into April, the 30th")
            << ReminderRepeat{Kind::Monthly, 31} << at(2013, 3, 31) << at(2013, 3, 31, 10) << at(2013, 4, 30);
        // 2016 has a 29 February, so day 30 is cut to 29 rather than 28.
        QTest::newRow("每月 30: February of a leap year")
            << ReminderRepeat{Kind::Monthly, 30} << at(2016, 1, 30) << at(2016, 1, 30, 10) << at(2016, 2, 29);
        QTest::newRow("每月: December into January") << ReminderRepeat{Kind::Monthly, 15} << at(2013, 12, 15)
                                                     << at(2013, 12, 15, 10) << at(2014, 1, 15);
        // Missed for a while: the first time still to come, not the one after the missed one.
        QTest::newRow("每天, ten days away")
            << ReminderRepeat{Kind::Daily} << friday << at(2013, 6, 3, 12) << at(2013, 6, 4);
        // At 8:00 on 3 June that day's 9:05 is still ahead, so the answer is the same day; at
        // 12:00, in the row above, it is the next.
        QTest::newRow("每天, back before its time of day")
            << ReminderRepeat{Kind::Daily} << friday << at(2013, 6, 3, 8) << at(2013, 6, 3);
        QTest::newRow("工作日, back on a Saturday")
            << ReminderRepeat{Kind::Workdays} << friday << at(2013, 6, 1, 12) << at(2013, 6, 3);
        // The Fridays run 31 May, 7, 14 and 21 June. At 10:00 on the 14th that day's 9:05 has
        // passed, which leaves the 21st.
        QTest::newRow("每周, three weeks away")
            << ReminderRepeat{Kind::Weekly} << friday << at(2013, 6, 14, 10) << at(2013, 6, 21);
        // The steps cross a year, and the day is still cut to the month it lands in: 28 February
        // 2014.
        QTest::newRow("每月 31, a year away")
            << ReminderRepeat{Kind::Monthly, 31} << at(2013, 1, 31) << at(2014, 2, 1) << at(2014, 2, 28);
    }
    void nextAfter()
    {
        QFETCH(ReminderRepeat, repeat);
        QFETCH(QDateTime, occurrence);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, next);
        QCOMPARE(repeat.nextAfter(occurrence, now), next);
    }

    // The time a new repeating reminder starts at: the chosen one, when it fits the rule.
    void firstFrom_data()
    {
        QTest::addColumn<ReminderRepeat>("repeat");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("first");
        // Unlike nextAfter, the starting time itself may be the answer.
        QTest::newRow("每天") << ReminderRepeat{Kind::Daily} << at(2013, 5, 25) << at(2013, 5, 25);
        QTest::newRow("工作日 from a Saturday")
            << ReminderRepeat{Kind::Workdays} << at(2013, 5, 25) << at(2013, 5, 27);
        QTest::newRow("工作日 from a Wednesday")
            << ReminderRepeat{Kind::Workdays} << at(2013, 5, 22) << at(2013, 5, 22);
        QTest::newRow("每周") << ReminderRepeat{Kind::Weekly} << at(2013, 5, 25) << at(2013, 5, 25);
        QTest::newRow("每月 chosen on the 31st")
            << ReminderRepeat::of(Kind::Monthly, QDate(2013, 1, 31)) << at(2013, 1, 31) << at(2013, 1, 31);
        // April has no 31st, so its last day stands in, and the 30th is still ahead of the 5th.
        QTest::newRow("每月 31 from the 5th of April")
            << ReminderRepeat{Kind::Monthly, 31} << at(2013, 4, 5) << at(2013, 4, 30);
        // 3 April lies before the start, so the first time falls in May.
        QTest::newRow("每月 3 from the 5th")
            << ReminderRepeat{Kind::Monthly, 3} << at(2013, 4, 5) << at(2013, 5, 3);
    }
    void firstFrom()
    {
        QFETCH(ReminderRepeat, repeat);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, first);
        QCOMPARE(repeat.firstFrom(from), first);
    }

    void storedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<ReminderRepeat>>("repeat");
        const std::optional<ReminderRepeat> none;
        QTest::newRow("每天") << u"每天"_s << std::optional(ReminderRepeat{Kind::Daily});
        QTest::newRow("工作日") << u"工作日"_s << std::optional(ReminderRepeat{Kind::Workdays});
        QTest::newRow("每周") << u"每周"_s << std::optional(ReminderRepeat{Kind::Weekly});
        QTest::newRow("每月1") << u"每月1"_s << std::optional(ReminderRepeat{Kind::Monthly, 1});
        QTest::newRow("每月31") << u"每月31"_s << std::optional(ReminderRepeat{Kind::Monthly, 31});
        // A day must be 1 to 31 and written plainly: 01 and +5 are refused although an ordinary
        // number conversion would accept them. The caption for no repeat is not a stored rule
        // either, and a trailing blank is not trimmed.
        for (const QString &wrong : {u"不重复"_s, u"每月"_s, u"每月0"_s, u"每月32"_s, u"每月01"_s,
                                     u"每月+5"_s, u"每天 "_s, u"每年"_s, QString()})
            QTest::newRow(qPrintable(u"not a rule: \"%1\""_s.arg(wrong))) << wrong << none;
    }
    void storedText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<ReminderRepeat>, repeat);
        QCOMPARE(ReminderRepeat::fromStoredText(text), repeat);
        // An accepted text must come back unchanged when written; a refused one leaves no rule to
        // write.
        if (repeat)
            QCOMPARE(repeat->storedText(), text);
    }

    // A time without a date, or a 每月 rule without a day, which neither the dialogs nor the file
    // give, comes to no time instead of to no end.
    void invalidTimesEnd()
    {
        QVERIFY(!(ReminderRepeat{Kind::Daily}.nextAfter(QDateTime(), at(2013, 5, 24)).isValid()));
        // Day 0 is not moved to a real day, as 31 is in a short month; the result is an invalid
        // QDateTime.
        QVERIFY(!(ReminderRepeat{Kind::Monthly, 0}.firstFrom(at(2013, 5, 24)).isValid()));
    }

    void captionsAreTheDialogsChoices()
    {
        // The comparison includes the order, with the choice not to repeat first.
        QCOMPARE(ReminderRepeat::captions(),
                 QStringList({u"不重复"_s, u"每天"_s, u"工作日"_s, u"每周"_s, u"每月"_s}));
        QVERIFY(!ReminderRepeat().repeats());
    }
};

// The generated main creates no application object. The moc output is included below because the
// Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestReminderRepeat)
#include "tst_reminder_repeat.moc"
