/*
 * Tests the text rules of reminders: writing a moment as clock text, deciding from a row's time
 * text whether it is due, wording the alarm, reading numbers and filling the time labels. Most of
 * them meet in one form, a date, a blank and a time whose hour has no leading zero. A tick's clock
 * text is looked for inside the row's text, so labels and rows have to keep to that form for a
 * reminder to come due.
 */
#include "reminders/numeric_text.h"
#include "reminders/reminder_row.h"
#include "reminders/time_labels.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Date label, time label, hour box, minute box.
QStringList textsOf(const TimeLabels &labels)
{
    // One list lets a single comparison check all four labels; its order must match the expected
    // lists in both label tables.
    return {labels.date, labels.time, labels.hour, labels.minute};
}

} // namespace

// Slots come in pairs, a table and the check run on its rows; alarmText alone has no table.
class TestReminderRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clockText_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour without a leading zero")
            << QDateTime(QDate(2013, 5, 24), QTime(9, 5, 37)) << u"2013-05-24 9:05:37"_s;
        QTest::newRow("afternoon") << QDateTime(QDate(2013, 12, 1), QTime(14, 0, 0))
                                   << u"2013-12-01 14:00:00"_s;
        // Milliseconds are cut off, not rounded: 999 of them leave the second at 09. Midnight's
        // hour is a single 0.
        QTest::newRow("midnight") << QDateTime(QDate(2014, 3, 5), QTime(0, 7, 9, 999))
                                  << u"2014-03-05 0:07:09"_s;
    }
    void clockText()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(ReminderRow::clockText(moment), text);
    }

    void dueWhenTheTimeTextHoldsTheClock_data()
    {
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<bool>("due");
        QTest::newRow("its second") << u"2013-05-24 9:05:00"_s << true;
        // The clock text only has to occur in the time text, so words after it do no harm.
        QTest::newRow("followed by a word") << u"2013-05-24 9:05:00 开会"_s << true;
        QTest::newRow("another day") << u"2013-05-25 9:05:00"_s << false;
        // The clock text has a 9 right after the blank where this text has a 0, so it is not
        // found, though both mean the same time.
        QTest::newRow("a leading zero in the hour") << u"2013-05-24 09:05:00"_s << false;
        QTest::newRow("an hour and no minute") << u"2013-05-24 9"_s << false;
    }
    void dueWhenTheTimeTextHoldsTheClock()
    {
        QFETCH(QString, sj1);
        QFETCH(bool, due);
        // The clock stays at 9:05:00 and only the row's time text varies.
        QCOMPARE(ReminderRow({u"1"_s, sj1, u"x"_s, u"暂无"_s}).isDueAt(u"2013-05-24 9:05:00"_s), due);
    }

    void alarmText()
    {
        const ReminderRow row{u"1"_s, u"2013-05-24 9:05:00"_s, u"<b>开会</b>"_s, u"暂无"_s};
        // Markup in the content passes through unescaped, and the two blanks and the full-width
        // colon belong to the expected text.
        QCOMPARE(row.alarmText(), u"[2013-05-24 9:05:00]定时提醒时间到!  提醒内容：[<b>开会</b>]"_s);
    }

    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("digits") << u"12"_s << std::optional<double>(12);
        QTest::newRow("blanks around") << u" \t7 "_s << std::optional<double>(7);
        QTest::newRow("sign and fraction") << u"-2.5"_s << std::optional<double>(-2.5);
        QTest::newRow("plus sign") << u"+3"_s << std::optional<double>(3);
        QTest::newRow("fraction only") << u".5"_s << std::optional<double>(0.5);
        QTest::newRow("trailing point") << u"5."_s << std::optional<double>(5);
        QTest::newRow("exponent") << u"1e3"_s << std::optional<double>(1000);
        QTest::newRow("leading zero") << u"05"_s << std::optional<double>(5);
        // Text that is no number gives an empty optional rather than 0, which keeps it apart from
        // a real zero.
        QTest::newRow("empty") << QString() << std::optional<double>();
        QTest::newRow("blank") << u" "_s << std::optional<double>();
        QTest::newRow("letter") << u"a"_s << std::optional<double>();
        // The whole text must be a number; leading digits are not enough.
        QTest::newRow("digits then a letter") << u"12a"_s << std::optional<double>();
        QTest::newRow("two numbers") << u"1 2"_s << std::optional<double>();
        QTest::newRow("sign alone") << u"-"_s << std::optional<double>();
        // A double ends near 1.8e308, so this overflows and must give no value instead of
        // infinity.
        QTest::newRow("beyond a double") << u"1e999"_s << std::optional<double>();
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        // The :: is needed because the slot of the same name hides the free function inside the
        // class.
        QCOMPARE(::numericValue(text), value);
    }

    // A new reminder starts on the next minute: the current one has begun, and its due second with it.
    void labelsOfANewReminder_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("labels"); // date, time, hour, minute
        // The minute box is padded to 06 while the hour stays 9, the same form as in the clock
        // text.
        QTest::newRow("within a minute") << QDateTime(QDate(2013, 5, 24), QTime(9, 5, 37))
                                         << QStringList{u"2013-05-24"_s, u"9:06:00"_s, u"9"_s, u"06"_s};
        // Rounding up to a full minute would stay at 9:05:00 here; the rule adds a minute even so.
        QTest::newRow("at its very start") << QDateTime(QDate(2013, 5, 24), QTime(9, 5, 0, 0))
                                           << QStringList{u"2013-05-24"_s, u"9:06:00"_s, u"9"_s, u"06"_s};
        // The seconds are dropped before the minute is added, so 9:05:59.999 gives 9:06 and not
        // 9:07.
        QTest::newRow("its last millisecond") << QDateTime(QDate(2013, 5, 24), QTime(9, 5, 59, 999))
                                              << QStringList{u"2013-05-24"_s, u"9:06:00"_s, u"9"_s, u"06"_s};
        QTest::newRow("into the next hour") << QDateTime(QDate(2013, 5, 24), QTime(9, 59, 1))
                                            << QStringList{u"2013-05-24"_s, u"10:00:00"_s, u"10"_s, u"00"_s};
        // The date label has to come from the moved moment: 23:59:30 on the 24th becomes 0:00 on
        // the 25th.
        QTest::newRow("into the next day") << QDateTime(QDate(2013, 5, 24), QTime(23, 59, 30))
                                           << QStringList{u"2013-05-25"_s, u"0:00:00"_s, u"0"_s, u"00"_s};
        QTest::newRow("into the next year") << QDateTime(QDate(2013, 12, 31), QTime(23, 59, 59, 500))
                                            << QStringList{u"2014-01-01"_s, u"0:00:00"_s, u"0"_s, u"00"_s};
    }
    void labelsOfANewReminder()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, labels);
        QCOMPARE(textsOf(TimeLabels::ofNewReminder(now)), labels);
    }

    // The second a reminder comes due in: only a time text that a tick's clock text can equal has one.
    void dueMoment_data()
    {
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<QDateTime>("moment"); // invalid: never due by its own time
        QTest::newRow("as created") << u"2013-05-24 9:05:00"_s << QDateTime(QDate(2013, 5, 24), QTime(9, 5));
        QTest::newRow("afternoon") << u"2013-05-24 14:30:00"_s
                                   << QDateTime(QDate(2013, 5, 24), QTime(14, 30));
        QTest::newRow("midnight") << u"2013-05-25 0:00:00"_s << QDateTime(QDate(2013, 5, 25), QTime(0, 0));
        QTest::newRow("an hour and no minute") << u"2013-05-24 9"_s << QDateTime();
        QTest::newRow("a leading zero in the hour") << u"2013-05-24 09:05:00"_s << QDateTime();
        // Stricter than isDueAt, which accepts this text: a moment needs the time text to be
        // exactly a clock text.
        QTest::newRow("followed by a word") << u"2013-05-24 9:05:00 开会"_s << QDateTime();
        QTest::newRow("no date") << u"9:05:00"_s << QDateTime();
        QTest::newRow("empty") << QString() << QDateTime();
    }
    void dueMoment()
    {
        QFETCH(QString, sj1);
        QFETCH(QDateTime, moment);
        // Invalid QDateTime values compare equal, so rows without a moment need no separate check.
        QCOMPARE(ReminderRow({u"1"_s, sj1, u"x"_s, u"暂无"_s}).dueMoment(), moment);
    }

    void labelsOfAReminderToModify_data()
    {
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<QStringList>("labels"); // date, time, hour, minute
        // The blank between date and time is kept on both sides of the split, so the date ends
        // with it and the time and hour begin with it.
        QTest::newRow("as created") << u"2013-05-24 9:05:00"_s
                                    << QStringList{u"2013-05-24 "_s, u" 9:05:00"_s, u" 9"_s, u"05"_s};
        QTest::newRow("afternoon") << u"2013-05-24 14:30:00"_s
                                   << QStringList{u"2013-05-24 "_s, u" 14:30:00"_s, u" 14"_s, u"30"_s};
        // Without a blank the whole text counts as the time, and the date is empty.
        QTest::newRow("no blank: no date")
            << u"9:05:00"_s << QStringList{QString(), u"9:05:00"_s, u"9"_s, u"05"_s};
        // Without a colon neither box is filled, not even the hour, while the time label still
        // shows the 10.
        QTest::newRow("an hour and no minute")
            << u"2013-05-24 10"_s << QStringList{u"2013-05-24 "_s, u" 10"_s, QString(), QString()};
    }
    void labelsOfAReminderToModify()
    {
        QFETCH(QString, sj1);
        QFETCH(QStringList, labels);
        QCOMPARE(textsOf(TimeLabels::ofTimeText(sj1)), labels);
    }

    void timeAfterAChoice_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute"); // null: only the hour was chosen
        QTest::addColumn<QString>("time");
        // Until a minute is chosen the time is the bare hour, a form that has no due moment in the
        // table above.
        QTest::newRow("hour only") << u"10"_s << QString() << u"10"_s;
        // Blanks are trimmed, which matters because the hour of a reminder to modify is loaded
        // with one in front.
        QTest::newRow("hour with blanks") << u" 10 "_s << QString() << u"10"_s;
        QTest::newRow("minute 7 becomes 07") << u"9"_s << u"7"_s << u"9:07:00"_s;
        QTest::newRow("minute 12 stays") << u"9"_s << u"12"_s << u"9:12:00"_s;
        QTest::newRow("hour 0") << u"0"_s << u"7"_s << u"0:07:00"_s;
        // A minute that already has two digits is not padded again.
        QTest::newRow("minute as loaded") << u"9"_s << u"05"_s << u"9:05:00"_s;
    }
    void timeAfterAChoice()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, time);
        // A null minute selects the hour function, so one table serves both choices.
        QCOMPARE(minute.isNull() ? TimeLabels::afterHourChoice(hour)
                                 : TimeLabels::afterMinuteChoice(hour, minute),
                 time);
    }
};

// No application object is created; the calls above work on plain values and need no event loop.
QTEST_APPLESS_MAIN(TestReminderRules)
#include "tst_reminder_rules.moc"
