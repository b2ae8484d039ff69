/*
 * Checks two rules for list files: which texts count as a stored number of entries, and when a
 * file is to be treated as damaged. The second takes the raw bytes together with the count and the
 * entries that were read from them. In both tables -1 stands for no count, which cannot clash with
 * a real one, as negative texts are refused.
 */
#include "core/list_file_rules.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestListFileRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Only plain ASCII digits with a value from 0 to 32767 are a count. Signs, blanks, fractions
    // and exponents are refused even where a lenient parser would find a number in them.
    void storedCountTakesOnlyWhatTheProgramWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: no count

        QTest::newRow("0") << u"0"_s << 0;
        QTest::newRow("2") << u"2"_s << 2;
        QTest::newRow("leading zeros") << u"002"_s << 2;
        QTest::newRow("capacity") << u"32767"_s << 32767;
        QTest::newRow("beyond the capacity") << u"32768"_s << -1;
        // Too large even for 64 bits, so an overflow while parsing must also end as no count and
        // not wrap to a small value.
        QTest::newRow("far beyond") << u"99999999999999999999"_s << -1;
        QTest::newRow("plus sign") << u"+2"_s << -1;
        QTest::newRow("fraction") << u"2.0"_s << -1;
        QTest::newRow("letters") << u"abc"_s << -1;
        QTest::newRow("negative") << u"-1"_s << -1;
        QTest::newRow("negative zero") << u"-0"_s << -1;
        QTest::newRow("exponent") << u"1e0"_s << -1;
        QTest::newRow("blank inside") << u"1 2"_s << -1;
        QTest::newRow("digits then letters") << u"2x"_s << -1;
        // This is U+FF12, which Unicode classes as a digit; a check with QChar::isDigit would
        // accept it.
        QTest::newRow("full-width digit") << u"２"_s << -1;
        QTest::newRow("nothing") << u""_s << -1;
    }
    void storedCountTakesOnlyWhatTheProgramWrites()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);

        QCOMPARE(storedCount(text).value_or(-1), expected);
    }

    // A file is damaged if it holds a NUL byte, if it has content but no count, or if its count is
    // above 0 and no entry was read. An empty or blank file is merely empty.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count"); // -1: no count
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("damaged");

        const QByteArray file = "[MEUserData]\r\nIncout=2\r\n";
        QTest::newRow("entries read") << file << 2 << 2 << false;
        // One entry where the count says 2 is tolerated; only none at all counts as damage.
        QTest::newRow("fewer entries than the count") << file << 2 << 1 << false;
        QTest::newRow("a count of 0") << file << 0 << 0 << false;
        QTest::newRow("empty file") << QByteArray("") << -1 << 0 << false;
        QTest::newRow("blanks and line breaks only") << QByteArray(" \r\n\t\n\r\n") << -1 << 0 << false;
        QTest::newRow("no count") << file << -1 << 0 << true;
        QTest::newRow("a count and no entry") << file << 2 << 0 << true;
        // A NUL byte decides on its own, although count and entries agree.
        QTest::newRow("a NUL byte") << file + QByteArray(1, '\0') << 2 << 2 << true;
        QTest::newRow("NUL bytes only") << QByteArray(4096, '\0') << -1 << 0 << true;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(int, entries);
        QFETCH(bool, damaged);

        // Turns the table's -1 back into an empty optional, which is how the function is told that
        // there was no count.
        QCOMPARE(isDamagedListFile(bytes, count < 0 ? std::nullopt : std::optional<int>(count), entries),
                 damaged);
    }
};

QTEST_APPLESS_MAIN(TestListFileRules)
#include "tst_list_file_rules.moc"
