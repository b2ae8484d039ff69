/*
 * Checks where GBK characters begin and end in a run of bytes. The first table gives the length of
 * the character at an offset, 1 or 2 bytes; a sweep over all byte pairs then holds that answer
 * against GbkCodec, so that the two cannot drift apart. The second table cuts text to a byte
 * limit, which relies on the same lengths to keep a pair whole.
 */
#include "core/gbk_chars.h"
#include "core/gbk_codec.h"
#include <QTest>

class TestGbkChars : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void length_data();
    void length();
    void lengthAgreesWithTheConverter();
    void fittingPrefix_data();
    void fittingPrefix();
};

// The rows pin the edges of the pair rule: a lead from 0x81 to 0xFE and a trail from 0x40 to 0xFE,
// without 0x7F, make 2 bytes. Anything else counts as 1, so a caller stepping through damaged text
// still moves forward.
void TestGbkChars::length_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("expected");

    QTest::newRow("ASCII letter") << QByteArray("A\xD6\xD0") << 0 << 1;
    QTest::newRow("0x7F") << QByteArray("\x7F\x40") << 0 << 1;
    QTest::newRow("0x80 is the euro sign alone") << QByteArray("\x80\x40") << 0 << 1;
    QTest::newRow("0xFF leads nothing") << QByteArray("\xFF\x40") << 0 << 1;
    QTest::newRow("lowest lead, lowest trail") << QByteArray("\x81\x40") << 0 << 2;
    QTest::newRow("highest lead, highest trail") << QByteArray("\xFE\xFE") << 0 << 2;
    QTest::newRow("trail below 0x40") << QByteArray("\x81\x3F") << 0 << 1;
    QTest::newRow("trail 0x7E") << QByteArray("\x81\x7E") << 0 << 2;
    QTest::newRow("trail 0x7F") << QByteArray("\x81\x7F") << 0 << 1;
    QTest::newRow("trail 0x80") << QByteArray("\x81\x80") << 0 << 2;
    QTest::newRow("trail 0xFF") << QByteArray("\x81\xFF") << 0 << 1;
    // 0x5D is the ASCII code of the closing bracket. Code looking for brackets must step by whole
    // characters, or it would find one in the middle of this pair.
    QTest::newRow("trail that reads as ]") << QByteArray("\x81\x5D") << 0 << 2;
    QTest::newRow("trail that reads as a letter") << QByteArray("\x81\x61") << 0 << 2;
    // The second D6 is used up as a trail although it could lead D0, since pairs are formed from
    // the left.
    QTest::newRow("lead byte as trail") << QByteArray("\xD6\xD6\xD0") << 0 << 2;
    // The line break is not swallowed by the broken character before it.
    QTest::newRow("lead before a line break") << QByteArray("\x81\r\n") << 0 << 1;
    // The explicit length keeps the NUL in the array; without it this would be a lone lead byte,
    // which other rows cover.
    QTest::newRow("lead before NUL") << QByteArray("\x81\0", 2) << 0 << 1;
    // GB18030 would read these four bytes as one character, but in GBK 0x30 is no trail.
    QTest::newRow("no four-byte sequences") << QByteArray("\x81\x30\x81\x30") << 0 << 1;
    QTest::newRow("character after ASCII") << QByteArray("a\xD6\xD0") << 1 << 2;
    // The lead is the last byte, so there is no trail to look at and the length must not reach
    // past the end.
    QTest::newRow("lone lead at the end") << QByteArray("ab\xD6") << 2 << 1;
    QTest::newRow("lone lead alone") << QByteArray("\xFE") << 0 << 1;
}

void TestGbkChars::length()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, at);
    QFETCH(int, expected);

    QCOMPARE(GbkChars::length(bytes, at), qsizetype(expected));
}

// The converter reads every file, so a pair it turns into one character must be one character
// here too, and a pair it splits must be two: every two-byte sequence is checked.
void TestGbkChars::lengthAgreesWithTheConverter()
{
    // Covers 256 * 256 = 65,536 pairs. The first mismatch ends the test and names the bytes in
    // hex.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const char bytes[] = {char(first), char(second)};
            // The length is given because either byte may be NUL.
            const QByteArrayView pair(bytes, 2);
            // The size counts UTF-16 units: D6 D0 gives one, while 81 7F must give two, a
            // replacement for the lead and then 0x7F itself.
            const bool oneCharacter = GbkCodec::decode(pair).size() == 1;
            if (oneCharacter != (GbkChars::length(pair, 0) == 2))
                QFAIL(qPrintable(QStringLiteral("%1 decodes to %2 characters")
                                     .arg(pair.toByteArray().toHex(' '), oneCharacter ? "one" : "two")));
        }
    }
}

// The expected value is the largest number of bytes, at most the limit, that ends between two
// characters.
void TestGbkChars::fittingPrefix_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");

    // 中文 is D6 D0 CE C4.
    QTest::newRow("empty") << QByteArray() << 5 << 0;
    QTest::newRow("limit 0") << QByteArray("abc") << 0 << 0;
    QTest::newRow("ASCII cut at the limit") << QByteArray("abcdef") << 4 << 4;
    QTest::newRow("all fits") << QByteArray("ab\xD6\xD0") << 10 << 4;
    QTest::newRow("exactly fits") << QByteArray("\xD6\xD0\xCE\xC4") << 4 << 4;
    // The first character ends at 2 and the second at 4; a limit of 3 falls inside it, so the cut
    // goes back to 2.
    QTest::newRow("no half of the second character") << QByteArray("\xD6\xD0\xCE\xC4") << 3 << 2;
    QTest::newRow("no half of the first character") << QByteArray("\xD6\xD0") << 1 << 0;
    QTest::newRow("character after ASCII left out") << QByteArray("a\xD6\xD0") << 2 << 1;
    QTest::newRow("ASCII after a character") << QByteArray("\xD6\xD0z") << 3 << 3;
    // With a limit of 1 the pair 81 5D does not fit and nothing is kept. The bracket after it is a
    // real one.
    QTest::newRow("trail that reads as ] stays with its lead") << QByteArray("\x81\x5D]") << 1 << 0;
    QTest::newRow("lone lead at the end is one byte") << QByteArray("ab\xD6") << 3 << 3;
    // 0x7F is no trail, so 0x81 is a character of one byte and the cut after it splits nothing.
    QTest::newRow("lead before 0x7F stands alone") << QByteArray("\x81\x7F") << 1 << 1;
    QTest::newRow("lead before 0xFF stands alone") << QByteArray("\x81\xFF") << 1 << 1;
    // 0x80 ends at 1 and the pair at 3, so a limit of 2 leaves 1.
    QTest::newRow("0x80 then a character") << QByteArray("\x80\xD6\xD0") << 2 << 1;
    QTest::newRow("0xFF then a character") << QByteArray("\xFF\xD6\xD0") << 2 << 1;
    // D6 D6 is the pair here, so the cut at 2 is clean. Looking back from the limit would take D6
    // D0 for the pair; the scan has to start at the front.
    QTest::newRow("lead taken as trail") << QByteArray("\xD6\xD6\xD0") << 2 << 2;
}

void TestGbkChars::fittingPrefix()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, limit);
    QFETCH(int, expected);

    QCOMPARE(GbkChars::fittingPrefix(bytes, limit), qsizetype(expected));
}

QTEST_APPLESS_MAIN(TestGbkChars)
#include "tst_gbk_chars.moc"
