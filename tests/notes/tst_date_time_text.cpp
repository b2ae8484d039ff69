/*
 * Checks that a moment is written as the locale's short date followed by the time with seconds,
 * for four locales.
 */
#include "notes/date_time_text.h"

#include <QTest>

class TestDateTimeText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shortDateAndTimeWithSeconds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("chinese") << "zh_CN"
                                 << "2013/5/24 09:05:07";
        QTest::newRow("american") << "en_US"
                                  << "5/24/13 9:05:07 AM";
        QTest::newRow("german") << "de_DE"
                                << "24.05.13 09:05:07";
        QTest::newRow("c") << "C"
                           << "24 May 2013 09:05:07";
    }
    void shortDateAndTimeWithSeconds()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // Day 24 cannot be taken for a month, and the one-digit hour, minute and second show where
        // a locale pads: 9:05:07 in en_US, 09:05:07 in de_DE.
        const QDateTime moment(QDate(2013, 5, 24), QTime(9, 5, 7));
        QCOMPARE(generalDateTimeText(moment, QLocale(locale)), text);
    }
};

QTEST_APPLESS_MAIN(TestDateTimeText)
#include "tst_date_time_text.moc"
