#include "core/gbk_codec.h"
#include "older_reminder_reader.h"
#include "reminder_fixtures.h"
#include "reminders/reminder_file.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

using namespace ReminderFixtures;
using Saved = ReminderFile::Saved;
using Problem = ReminderFile::Loaded::Problem;
using namespace Qt::StringLiterals;

namespace {

using Rows = QList<ReminderRow>;

// What a restart sees of these rows: saved into a fresh file, then read by a fresh reader.
Rows afterRestart(const Rows &rows)
{
    TempAppDir dir;
    if (ReminderFile(dir.path(File)).save(rows) != Saved::Yes)
        return {};
    return ReminderFile(dir.path(File)).load().rows.value_or(Rows());
}

// The text of a GBK file as an editor saves it in UTF-16 ("Unicode"), without a byte-order mark.
QByteArray utf16(const QByteArray &gbk)
{
    const QString text = GbkCodec::decode(gbk);
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The same bytes at every run.
QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(20130524);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The file's lines that are neither a section nor a key.
QList<QByteArray> strayLines(const QByteArray &file)
{
    QList<QByteArray> stray;
    for (const QByteArray &line : file.split('\n')) {
        const QByteArray text = line.trimmed();
        if (!text.isEmpty() && !text.startsWith('[') && !text.contains('='))
            stray.append(text);
    }
    return stray;
}

// 开会 every day at 9:05, next on 25 May, and 开会 once at 9:05 on 24 May, put off until 9:10.
const ReminderRow DailyRow{QStringLiteral("2"), QStringLiteral("2013-05-25 9:05:00"), QStringLiteral("开会"),
                           QStringLiteral("暂无"), ReminderRepeat{ReminderRepeat::Kind::Daily}};
const ReminderRow SnoozedRow{
    QStringLiteral("1"),
    QStringLiteral("2013-05-24 9:05:00"),
    QStringLiteral("开会"),
    QStringLiteral("暂无"),
    ReminderRepeat(),
    ReminderRow::Snooze{QDateTime(QDate(2013, 5, 24), QTime(9, 10)), QStringLiteral("2013-05-24 9:05:00")}};
const QDateTime CheckedUpTo(QDate(2013, 5, 24), QTime(9, 5, 37));

// DailyRow and SnoozedRow as the program writes them, checked up to 9:05:37.
QByteArray repeatingFile()
{
    return countSection("2") + checkedKey("2013-05-24 9:05:37") +
           rowSection(1, "2", "2013-05-25 9:05:00", Meet, NoNote) + repeatKey(Daily + "|2013-05-25 9:05:00") +
           rowSection(2, "1", "2013-05-24 9:05:00", Meet, NoNote) +
           snoozeKey("2013-05-24 9:10:00|2013-05-24 9:05:00");
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Rows>)
Q_DECLARE_METATYPE(Problem)
Q_DECLARE_METATYPE(ReminderRepeat)

class TestReminderFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exampleIsWrittenByteForByte()
    {
        TempAppDir dir;
        QCOMPARE(ReminderFile(dir.path(File)).save({MeetingRow, LoanRow}), Saved::Yes);
        QCOMPARE(dir.read(File), exampleFile());
    }

    void repeatSnoozeAndLastCheckAreWrittenByteForByte()
    {
        TempAppDir dir;
        QCOMPARE(ReminderFile(dir.path(File)).save({DailyRow, SnoozedRow}, CheckedUpTo), Saved::Yes);
        QCOMPARE(dir.read(File), repeatingFile());
        const ReminderFile::Loaded loaded = ReminderFile(dir.path(File)).load();
        QCOMPARE(loaded.rows, std::optional<Rows>({DailyRow, SnoozedRow}));
        QCOMPARE(loaded.checkedUpTo, CheckedUpTo);
    }

    // A version before these keys sees the repeating reminder as the one-time reminder of its next
    // time and the snoozed one as it stood; both keys and 上次检查 pass it by.
    void olderVersionReadsTheNewKeysAsTheOneTimeRows()
    {
        TempAppDir dir;
        QCOMPARE(ReminderFile(dir.path(File)).save({DailyRow, SnoozedRow}, CheckedUpTo), Saved::Yes);
        const Rows oneTime = {{u"2"_s, u"2013-05-25 9:05:00"_s, u"开会"_s, u"暂无"_s},
                              {u"1"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"暂无"_s}};
        QCOMPARE(olderVersionRead(dir.path(File)), std::optional<Rows>(oneTime));
        // And a file of an older version reads as it always did, with nothing missed to go on from.
        dir.write(File, exampleFile());
        const ReminderFile::Loaded loaded = ReminderFile(dir.path(File)).load();
        QCOMPARE(loaded.rows, olderVersionRead(dir.path(File)));
        QVERIFY(!loaded.checkedUpTo.isValid());
    }

    // The keys count only beside the row they were written for: an older version that moved another
    // row into the section, or a hand-made value, leaves a one-time reminder without a snooze.
    void newKeysCountOnlyBesideTheirRow_data()
    {
        QTest::addColumn<QByteArray>("keys"); // after the four columns of 开会 at 2013-05-25 9:05:00
        QTest::addColumn<ReminderRepeat>("repeat");
        QTest::addColumn<QString>("snoozeTime"); // null: no snooze
        using Kind = ReminderRepeat::Kind;
        const QByteArray time = "2013-05-25 9:05:00";
        QTest::newRow("每天") << repeatKey(Daily + "|" + time) << ReminderRepeat{Kind::Daily} << QString();
        QTest::newRow("工作日") << repeatKey(Workdays + "|" + time) << ReminderRepeat{Kind::Workdays}
                                << QString();
        QTest::newRow("每周") << repeatKey(Weekly + "|" + time) << ReminderRepeat{Kind::Weekly} << QString();
        QTest::newRow("每月31") << repeatKey(Monthly + "31|" + time) << ReminderRepeat{Kind::Monthly, 31}
                                << QString();
        QTest::newRow("the rule of another row's time")
            << repeatKey(Daily + "|2013-05-24 9:05:00") << ReminderRepeat() << QString();
        QTest::newRow("no time beside the rule") << repeatKey(Daily) << ReminderRepeat() << QString();
        QTest::newRow("emptied") << repeatKey("") << ReminderRepeat() << QString();
        QTest::newRow("no rule") << repeatKey("x|" + time) << ReminderRepeat() << QString();
        QTest::newRow("a snooze of this time")
            << snoozeKey("2013-05-25 9:10:00|" + time) << ReminderRepeat() << u"2013-05-25 9:05:00"_s;
        QTest::newRow("a snooze of another time")
            << snoozeKey("2013-05-25 9:10:00|2013-05-24 9:05:00") << ReminderRepeat() << QString();
        QTest::newRow("a snooze of the last time of a repeating row")
            << repeatKey(Daily + "|" + time) + snoozeKey("2013-05-24 9:10:00|2013-05-24 9:05:00")
            << ReminderRepeat{Kind::Daily} << u"2013-05-24 9:05:00"_s;
        QTest::newRow("a snooze without its second")
            << snoozeKey("9:10|" + time) << ReminderRepeat() << QString();
        QTest::newRow("a snooze with nothing shown")
            << snoozeKey("2013-05-25 9:10:00") << ReminderRepeat() << QString();
    }
    void newKeysCountOnlyBesideTheirRow()
    {
        QFETCH(QByteArray, keys);
        QFETCH(ReminderRepeat, repeat);
        QFETCH(QString, snoozeTime);
        TempAppDir dir;
        dir.write(File, countSection("1") + rowSection(1, "3", "2013-05-25 9:05:00", Meet, NoNote) + keys);
        const Rows rows = ReminderFile(dir.path(File)).load().rows.value_or(Rows());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].repeat, repeat);
        QCOMPARE(rows[0].snooze.has_value(), !snoozeTime.isNull());
        if (rows[0].snooze)
            QCOMPARE(rows[0].snooze->time, snoozeTime);
    }

    // A reminder that stops repeating, or whose snooze has come, must not get them back from the
    // keys of an earlier save.
    void keysOfAnEarlierSaveDoNotOutliveThem()
    {
        TempAppDir dir;
        ReminderFile file(dir.path(File));
        QCOMPARE(file.save({DailyRow, SnoozedRow}, CheckedUpTo), Saved::Yes);
        ReminderRow once = DailyRow;
        once.repeat = {};
        ReminderRow done = SnoozedRow;
        done.snooze.reset();
        QCOMPARE(file.save({once, done}, CheckedUpTo.addSecs(60)), Saved::Yes);
        QCOMPARE(dir.read(File), countSection("2") + checkedKey("2013-05-24 9:06:37") +
                                     rowSection(1, "2", "2013-05-25 9:05:00", Meet, NoNote) + repeatKey("") +
                                     rowSection(2, "1", "2013-05-24 9:05:00", Meet, NoNote) + snoozeKey(""));
        QCOMPARE(file.load().rows, std::optional<Rows>({once, done}));
    }

    void exampleReadsBackInItsOrder()
    {
        TempAppDir dir;
        dir.write(File, exampleFile());
        const ReminderFile::Loaded loaded = ReminderFile(dir.path(File)).load();
        QCOMPARE(loaded.rows, std::optional<Rows>(Rows{MeetingRow, LoanRow}));
        QCOMPARE(loaded.problem, Problem::None);
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file at all
        QTest::addColumn<std::optional<Rows>>("rows");
        QTest::addColumn<Problem>("problem");

        const QByteArray twoSections = rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
                                       rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard);
        const std::optional<Rows> unchanged;
        QTest::newRow("no file") << QByteArray() << unchanged << Problem::None;
        QTest::newRow("empty file") << QByteArray("") << unchanged << Problem::None;
        QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n\t\n") << unchanged << Problem::None;
        QTest::newRow("count 0") << countSection("0") + twoSections << unchanged << Problem::None;
        QTest::newRow("count 3 with two sections")
            << countSection("3") + twoSections << std::optional<Rows>({MeetingRow, LoanRow, ReminderRow()})
            << Problem::None;
        QTest::newRow("missing column 4 is empty, not 暂无")
            << countSection("1") + rowHeader(1) + column(1, "1") + column(2, "2013-05-25 9:30:00") +
                   column(3, Loan)
            << std::optional<Rows>(
                   {{QStringLiteral("1"), QStringLiteral("2013-05-25 9:30:00"), LoanRow.ts1, QString()}})
            << Problem::None;
        QTest::newRow("blanks around values go")
            << countSection("1") +
                   rowSection(1, " 1 ", "\t2013-05-25 9:30:00  ", "  " + Loan + " ", "  " + BankCard)
            << std::optional<Rows>({LoanRow}) << Problem::None;
        QTest::newRow("only the first section of a row counts")
            << countSection("1") + rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
                   rowSection(1, "1", "2013-05-25 9:30:00", Loan, BankCard)
            << std::optional<Rows>({MeetingRow}) << Problem::None;

        // A count the program did not write, or none over rows, says nothing of how many rows the
        // file holds: the file is left alone, whatever rows it has.
        for (const char *count : {"abc", "32768", "-1", "-0", "+2", "2.0", "2.5", " 1e0 ", ""})
            QTest::newRow(qPrintable(QStringLiteral("count \"%1\"").arg(QLatin1String(count))))
                << countSection(count) + twoSections << unchanged << Problem::Damaged;
        QTest::newRow("no count over rows") << twoSections << unchanged << Problem::Damaged;
        QTest::newRow("a NUL byte inside a value")
            << countSection("2") +
                   rowSection(1, "2", "2013-05-24 14:05:00", Meeting.first(4) + '\0' + Meeting.sliced(4),
                              NoNote) +
                   rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard)
            << unchanged << Problem::Damaged;
        QTest::newRow("NUL bytes between rows, as a power cut leaves them")
            << countSection("2") + rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
                   QByteArray(4096, '\0') + rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard)
            << unchanged << Problem::Damaged;
        QTest::newRow("the example saved as UTF-16 without a byte-order mark")
            << utf16(exampleFile()) << unchanged << Problem::Damaged;
        QTest::newRow("64 KiB of random bytes") << randomBytes(64 * 1024) << unchanged << Problem::Damaged;
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(std::optional<Rows>, rows);
        QFETCH(Problem, problem);
        TempAppDir dir;
        if (!file.isNull())
            dir.write(File, file);
        const ReminderFile::Loaded loaded = ReminderFile(dir.path(File)).load();
        QCOMPARE(loaded.rows, rows);
        QCOMPARE(loaded.problem, problem);
    }

    void contentSurvivesARestart_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("60 Chinese characters") << QString(60, QChar(u'会'));
        QTest::newRow("300 ASCII characters") << QString(300, QChar(u'x'));
        QTest::newRow("two lines") << QStringLiteral("开会\n带上电脑");
        QTest::newRow("CR LF lines and an empty one") << QStringLiteral("一\r\n\r\n三");
        QTest::newRow("backslashes around a line break") << QStringLiteral("C:\\new\\\n\\n\\r\\\\");
        QTest::newRow("a backslash on one line") << QStringLiteral("C:\\new\\table");
        QTest::newRow("a line break at the start") << QStringLiteral("\n第二行");
    }
    void contentSurvivesARestart()
    {
        QFETCH(QString, content);
        const ReminderRow row{QStringLiteral("1"), QStringLiteral("2013-05-24 9:05:00"), content,
                              QStringLiteral("暂无")};
        QCOMPARE(afterRestart({row, LoanRow}), Rows({row, LoanRow}));
    }

    // The first line stands under its column, as it always has, and the whole text beside it:
    // no line of the file is left that is neither a section nor a key.
    void lineBreaksLeaveNoStrayLines()
    {
        TempAppDir dir;
        const ReminderRow row{QStringLiteral("1"), QStringLiteral("2013-05-24 9:05:00"),
                              QStringLiteral("开会\n带上电脑"), QStringLiteral("暂无")};
        QCOMPARE(ReminderFile(dir.path(File)).save({row}), Saved::Yes);
        // 开会 on its own, then 第3列全文=开会\n带上电脑
        QCOMPARE(dir.read(File),
                 countSection("1") + rowHeader(1) + column(1, "1") + column(2, "2013-05-24 9:05:00") +
                     column(3, "\xBF\xAA\xBB\xE1") +
                     "\xB5\xDA\x33\xC1\xD0\xC8\xAB\xCE\xC4=\xBF\xAA\xBB\xE1\\n\xB4\xF8\xC9\xCF"
                     "\xB5\xE7\xC4\xD4\r\n" +
                     column(4, NoNote));
        QCOMPARE(strayLines(dir.read(File)), QList<QByteArray>());
    }

    // A file of an earlier version holds the line break raw: its rows read the first line only.
    void rawLineBreakOfAnOldFileReadsAsTheFirstLine()
    {
        TempAppDir dir;
        // 开会, a raw line break, 带上电脑
        dir.write(File, countSection("1") + rowSection(1, "1", "2013-05-24 9:05:00",
                                                       "\xBF\xAA\xBB\xE1\r\n\xB4\xF8\xC9\xCF\xB5\xE7\xC4\xD4",
                                                       NoNote));
        const Rows rows = ReminderFile(dir.path(File)).load().rows.value_or(Rows());
        QCOMPARE(rows, Rows({{QStringLiteral("1"), QStringLiteral("2013-05-24 9:05:00"),
                              QStringLiteral("开会"), QStringLiteral("暂无")}}));
    }

    // A text that loses its line breaks must not come back with the old lines of its section.
    void wholeTextOfAnEarlierSaveDoesNotOutliveIt()
    {
        TempAppDir dir;
        ReminderRow row{QStringLiteral("1"), QStringLiteral("2013-05-24 9:05:00"),
                        QStringLiteral("开会\n带上电脑"), QStringLiteral("暂无")};
        QCOMPARE(ReminderFile(dir.path(File)).save({row}), Saved::Yes);
        row.ts1 = QStringLiteral("开会");
        QCOMPARE(ReminderFile(dir.path(File)).save({row}), Saved::Yes);
        QCOMPARE(ReminderFile(dir.path(File)).load().rows, std::optional<Rows>({row}));
    }

    // Saving three rows over a file of five: the count says 3, sections 4 and 5 stay as they were
    // and are not read.
    void shorterListLeavesTheLaterSections()
    {
        TempAppDir dir;
        QByteArray five = countSection("5");
        for (int n = 1; n <= 5; ++n)
            five += rowSection(n, QByteArray::number(n), "2013-05-24 9:0" + QByteArray::number(n) + ":00",
                               Loan, NoNote);
        dir.write(File, five);
        const Rows three = {MeetingRow, LoanRow, MeetingRow};
        QCOMPARE(ReminderFile(dir.path(File)).save(three), Saved::Yes);

        QByteArray expected = countSection("3") + rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
                              rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard) +
                              rowSection(3, "2", "2013-05-24 14:05:00", Meeting, NoNote);
        for (int n = 4; n <= 5; ++n)
            expected += rowSection(n, QByteArray::number(n), "2013-05-24 9:0" + QByteArray::number(n) + ":00",
                                   Loan, NoNote);
        QCOMPARE(dir.read(File), expected);
        QCOMPARE(ReminderFile(dir.path(File)).load().rows, std::optional<Rows>(three));
    }

    void emptyListRemovesTheFile()
    {
        TempAppDir dir;
        dir.write(File, exampleFile());
        ReminderFile file(dir.path(File));
        QCOMPARE(file.save({}), Saved::Yes);
        QVERIFY(!QFileInfo::exists(dir.path(File)));
        // Nothing to remove is no failure either.
        QCOMPARE(file.save({}), Saved::Yes);
        QCOMPARE(file.remove(), Saved::Yes);
    }

    // A read-only file is never written, nor removed when the list becomes empty.
    void readOnlyFileKeepsItsRows()
    {
        TempAppDir dir;
        dir.write(File, exampleFile());
        QFile(dir.path(File))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        ReminderFile file(dir.path(File));
        QCOMPARE(file.load().rows, std::optional<Rows>({MeetingRow, LoanRow}));
        QCOMPARE(file.save({LoanRow}), Saved::Failed);
        QCOMPARE(file.save({}), Saved::Failed);
        QCOMPARE(file.remove(), Saved::Failed);
        QCOMPARE(dir.read(File), exampleFile());
    }

    void fileWithAProblemIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: a folder stands where the file should be
        QTest::addColumn<Problem>("problem");
        const QByteArray row = rowSection(1, "1", "2013-05-25 9:30:00", Loan, BankCard);
        QTest::newRow("folder in the file's place") << QByteArray() << Problem::Unreadable;
        QTest::newRow("count abc") << countSection("abc") + row << Problem::Damaged;
        QTest::newRow("negative count") << countSection("-2") + row << Problem::Damaged;
        QTest::newRow("count -0") << countSection("-0") + row << Problem::Damaged;
        QTest::newRow("count beyond 16 bits") << countSection("40000") + row << Problem::Damaged;
        QTest::newRow("empty count") << countSection("") + row << Problem::Damaged;
        QTest::newRow("NUL bytes between rows")
            << countSection("1") + QByteArray(4096, '\0') + row << Problem::Damaged;
        QTest::newRow("UTF-16") << utf16(countSection("1") + row) << Problem::Damaged;
        QTest::newRow("random bytes") << randomBytes(64 * 1024) << Problem::Damaged;
    }
    void fileWithAProblemIsNeverWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(Problem, problem);
        TempAppDir dir;
        if (file.isNull())
            QVERIFY(QDir().mkpath(dir.path(File)));
        else
            dir.write(File, file);

        ReminderFile reminders(dir.path(File));
        QCOMPARE(reminders.load().problem, problem);
        QCOMPARE(reminders.save({MeetingRow}), Saved::Withheld);
        QCOMPARE(reminders.save({}), Saved::Withheld);
        QCOMPARE(reminders.remove(), Saved::Withheld);
        if (file.isNull())
            QVERIFY(QFileInfo(dir.path(File)).isDir());
        else
            QCOMPARE(dir.read(File), file);
    }
};

QTEST_APPLESS_MAIN(TestReminderFile)
#include "tst_reminder_file.moc"
