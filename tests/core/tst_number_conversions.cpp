/*
 * Checks the two steps from text to a 16-bit number: leadingNumber reads a decimal number from the
 * start of a text, and toInt16 rounds it. Text without a number gives 0, while a value beyond the
 * range of the target gives an empty optional, so a caller can tell the two apart. Each function
 * therefore has one table of results and one of failures.
 */
#include "core/number_conversions.h"
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

class TestNumberConversions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leadingNumberReadsTheStart_data();
    void leadingNumberReadsTheStart();
    void leadingNumberBeyondDoubleFails_data();
    void leadingNumberBeyondDoubleFails();
    void toInt16RoundsTiesToEven_data();
    void toInt16RoundsTiesToEven();
    void toInt16FailsOutsideRange_data();
    void toInt16FailsOutsideRange();
};

// Reading takes leading blanks, one sign, digits and one point, and stops at the first character
// that does not fit. 12abc gives 12 and 1.2.3 gives 1.2.
void TestNumberConversions::leadingNumberReadsTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("digits then letters") << u"12abc"_s << 12.0;
    QTest::newRow("negative") << u"-35"_s << -35.0;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("leading blanks") << u" \t 20"_s << 20.0;
    QTest::newRow("fraction") << u"12.5"_s << 12.5;
    QTest::newRow("negative fraction") << u"-0.25x"_s << -0.25;
    QTest::newRow("fraction only") << u".5"_s << 0.5;
    QTest::newRow("point without digits") << u"5."_s << 5.0;
    QTest::newRow("second point") << u"1.2.3"_s << 1.2;
    // The e ends the number, so the result is 1 and not 100000. A library parser that knows
    // exponents would not do on its own.
    QTest::newRow("no exponent") << u"1e5"_s << 1.0;
    QTest::newRow("no hexadecimal") << u"0x1F"_s << 0.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    // The sign must touch the digits; with a blank between them there is no number and the result
    // is 0.
    QTest::newRow("blank after sign") << u"- 5"_s << 0.0;
    QTest::newRow("trailing blanks") << u"42  "_s << 42.0;
    QTest::newRow("full-width digits") << u"１２"_s << 0.0;
    // 1 followed by 308 zeros is 1e308, still below the largest double of about 1.8e308.
    QTest::newRow("largest below double range") << u"1"_s + QString(308, u'0') << 1e308;
    // 1e-401 is below the smallest double and becomes 0. Only numbers that are too large fail.
    QTest::newRow("too small for a double") << u"0."_s + QString(400, u'0') + "1" << 0.0;
}

void TestNumberConversions::leadingNumberReadsTheStart()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    const std::optional<double> number = leadingNumber(text);

    // Comes first because reading the value of an empty optional is undefined.
    QVERIFY(number);
    // QCOMPARE allows doubles a small relative difference, so the last bits are not pinned down.
    QCOMPARE(*number, expected);
}

// The values are about 1e400, -1e310 and 2e320. Trailing letters or a fraction do not save a
// number whose whole part is already out of range.
void TestNumberConversions::leadingNumberBeyondDoubleFails_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("positive") << u"1"_s + QString(400, u'0');
    QTest::newRow("negative") << u"-9"_s + QString(309, u'9') + "abc";
    QTest::newRow("with fraction") << u"2"_s + QString(320, u'0') + ".5";
}

void TestNumberConversions::leadingNumberBeyondDoubleFails()
{
    QFETCH(QString, text);

    QVERIFY(!leadingNumber(text));
}

// A tie goes to the even neighbour: 2.5 to 2 but 3.5 to 4, and the same below zero. std::round
// would give 3 for 2.5.
void TestNumberConversions::toInt16RoundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("0.4999") << 0.4999 << 0;
    QTest::newRow("-35.7") << -35.7 << -36;
    // The range applies to the rounded value: 32767.4 lies above the top but rounds to 32767.
    QTest::newRow("top") << 32767.4 << 32767;
    // The neighbours are -32768 and -32769; the even one is the lowest value that fits.
    QTest::newRow("bottom tie goes to even") << -32768.5 << -32768;
}

void TestNumberConversions::toInt16RoundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);

    const std::optional<qint16> number = toInt16(value);

    QVERIFY(number);
    QCOMPARE(int(*number), expected);
}

void TestNumberConversions::toInt16FailsOutsideRange_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("32768") << 32768.0;
    // The even neighbour of this tie is 32768, one too many, whereas the matching tie at the
    // bottom still fits.
    QTest::newRow("tie above the top") << 32767.5;
    QTest::newRow("-32769") << -32769.0;
    // Converting such a double to an integer type is undefined, so the range must be checked while
    // it is still a double.
    QTest::newRow("huge") << 1e300;
    // Comparisons with NaN are false, so a check that only asks whether the value is too small or
    // too large would let it pass.
    QTest::newRow("not a number") << std::nan("");
}

void TestNumberConversions::toInt16FailsOutsideRange()
{
    QFETCH(double, value);

    QVERIFY(!toInt16(value));
}

QTEST_APPLESS_MAIN(TestNumberConversions)
#include "tst_number_conversions.moc"
