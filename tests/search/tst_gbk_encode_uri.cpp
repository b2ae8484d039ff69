/*
 * Checks GBKEncodeURI against a table of texts and the percent escapes expected for their GBK
 * bytes. The data function fills the rows and the test slot runs once for each of them, so a new
 * case needs a row and no new code.
 */
#include "search/gbk_encode_uri.h"

#include <QTest>

class TestGbkEncodeUri : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodesEveryGbkByte_data();
    void encodesEveryGbkByte();
};

void TestGbkEncodeUri::encodesEveryGbkByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letters are escaped too") << QStringLiteral("abc") << QStringLiteral("%61%62%63");
    QTest::newRow("space is %20, never +") << QStringLiteral("a b") << QStringLiteral("%61%20%62");
    QTest::newRow("unreserved characters")
        << QStringLiteral("-._~09") << QStringLiteral("%2D%2E%5F%7E%30%39");
    QTest::newRow("tab keeps its leading zero") << QStringLiteral("\t") << QStringLiteral("%09");
    QTest::newRow("double quote") << QStringLiteral("say \"hi\"")
                                  << QStringLiteral("%73%61%79%20%22%68%69%22");
    QTest::newRow("中文") << QStringLiteral("中文") << QStringLiteral("%D6%D0%CE%C4");
    QTest::newRow("百度") << QStringLiteral("百度") << QStringLiteral("%B0%D9%B6%C8");
    QTest::newRow("mixed") << QStringLiteral("Qt 教程") << QStringLiteral("%51%74%20%BD%CC%B3%CC");
    // The emoji takes two UTF-16 units in a QString, yet one ? (%3F) must come out for it, not
    // two.
    QTest::newRow("emoji outside GBK") << QStringLiteral("a😀b") << QStringLiteral("%61%3F%62");
    // One byte, 0x80, unlike the two bytes of each Chinese character above.
    QTest::newRow("euro sign") << QStringLiteral("€") << QStringLiteral("%80");
}

void TestGbkEncodeUri::encodesEveryGbkByte()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(GBKEncodeURI(text), encoded);
}

QTEST_APPLESS_MAIN(TestGbkEncodeUri)
#include "tst_gbk_encode_uri.moc"
