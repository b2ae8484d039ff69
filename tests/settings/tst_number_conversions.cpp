/*
 * Data-driven tests of leadingNumber, which reads a double from the start of a text, and toInt16,
 * which rounds a double to 16 bits. Qt Test runs the matching _data function first, then the test
 * body once per row, fetching the columns by name. Both conversions return an optional, so a
 * result of zero stays distinct from a failure.
 */
#include "number_conversions.h"
#include "test_main.h"

#include <cmath>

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

void TestNumberConversions::leadingNumberReadsTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("negative") << "-35" << -35.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("leading blanks") << " \t 20" << 20.0;
    QTest::newRow("fraction") << "12.5" << 12.5;
    QTest::newRow("negative fraction") << "-0.25x" << -0.25;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("point without digits") << "5." << 5.0;
    // Reading stops at the first character that cannot continue a plain decimal: "1.2.3" gives
    // 1.2, "1e5" gives 1 and "0x1F" gives 0.
    QTest::newRow("second point") << "1.2.3" << 1.2;
    QTest::newRow("no exponent") << "1e5" << 1.0;
    QTest::newRow("no hexadecimal") << "0x1F" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("blank after sign") << "- 5" << 0.0;
    QTest::newRow("trailing blanks") << "42  " << 42.0;
    QTest::newRow("full-width digits") << "１２" << 0.0;
    // 1 with 308 zeros is still below the double maximum of about 1.8e308. The next row, 1e-401,
    // underflows to zero and must count as success.
    QTest::newRow("largest below double range") << "1" + QString(308, u'0') << 1e308;
    QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
}

void TestNumberConversions::leadingNumberReadsTheStart()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    const std::optional<double> number = leadingNumber(text);

    // A failed QVERIFY leaves the function, so the optional is never dereferenced while empty.
    QVERIFY(number);
    QCOMPARE(*number, expected);
}

void TestNumberConversions::leadingNumberBeyondDoubleFails_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("positive") << "1" + QString(400, u'0');
    QTest::newRow("negative") << "-9" + QString(309, u'9') + "abc";
    QTest::newRow("with fraction") << "2" + QString(320, u'0') + ".5";
}

void TestNumberConversions::leadingNumberBeyondDoubleFails()
{
    QFETCH(QString, text);

    QVERIFY(!leadingNumber(text));
}

void TestNumberConversions::toInt16RoundsTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    // 2.5 goes down to 2 while 3.5 goes up to 4; rounding halves away from zero would give 3 for
    // the first.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("0.4999") << 0.4999 << 0;
    QTest::newRow("-35.7") << -35.7 << -36;
    QTest::newRow("top") << 32767.4 << 32767;
    // The tie lies between -32769 and -32768. The even one fits, so the range has to be judged
    // after rounding.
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
    // Rounds to the even 32768, one above the largest qint16.
    QTest::newRow("tie above the top") << 32767.5;
    QTest::newRow("-32769") << -32769.0;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("not a number") << std::nan("");
}

void TestNumberConversions::toInt16FailsOutsideRange()
{
    QFETCH(double, value);

    QVERIFY(!toInt16(value));
}

VELBRIN_TEST_MAIN(TestNumberConversions)
#include "tst_number_conversions.moc"
