/*
 * Checks the converter between UTF-16 text and GBK bytes in both directions. Two tables cover the
 * special cases, above all what happens to characters GBK lacks and to bytes that form no
 * character. A sweep over the double-byte range then decodes each code and encodes it back, which
 * no table could cover by hand.
 */
#include "core/gbk_codec.h"
#include <QTest>

class TestGbkCodec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("abc=1\r\n") << QByteArray("abc=1\r\n");
        QTest::newRow("chinese") << QStringLiteral("中文") << QByteArray("\xD6\xD0\xCE\xC4");
        QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray("\x80");
        // The emoji is two UTF-16 units, a surrogate pair, yet must give one question mark and not
        // two.
        QTest::newRow("emoji becomes one question mark") << QStringLiteral("a😀b") << QByteArray("a?b");
        QTest::newRow("outside gbk") << QStringLiteral("\u0E01") << QByteArray("?");
        // The second byte equals an ASCII closing bracket, so encoded text must not be searched
        // for brackets byte by byte.
        QTest::newRow("trail byte 0x5D") << QStringLiteral("乚") << QByteArray("\x81\x5D");
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(GbkCodec::encode(text), bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("chinese") << QByteArray("\xD6\xD0\xCE\xC4") << QStringLiteral("中文");
        QTest::newRow("mixed") << QByteArray("[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n")
                               << QStringLiteral("[自定皮肤]\r\n");
        // Both sides are built so that the NUL survives: the bytes with an explicit length, the
        // text by appending QChar(0).
        QTest::newRow("nul kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + u'b');
        QTest::newRow("lone lead byte at the end") << QByteArray("a\xD6") << QStringLiteral("a\uFFFD");
        // Only the lead byte is replaced. The line feed after it is kept, so a broken character
        // cannot join two lines.
        QTest::newRow("bad trail byte") << QByteArray("\xD6\x0A") << QStringLiteral("\uFFFD\n");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(GbkCodec::decode(bytes), text);
    }

    void roundTripOfEveryTwoByteCharacter()
    {
        // Every valid double-byte code decodes to one character that encodes back to it.
        int checked = 0;
        // Tries 126 leads with 190 trails each, 23,940 codes. 0x7F is left out because it is never
        // a trail.
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                QByteArray bytes;
                bytes.append(char(lead)).append(char(trail));
                const QString text = GbkCodec::decode(bytes);
                // Codes without a character decode to U+FFFD and have nothing to encode back, so
                // they are passed over.
                if (text == QStringLiteral("\uFFFD") || text.size() != 1)
                    continue;
                QCOMPARE(GbkCodec::encode(text), bytes);
                ++checked;
            }
        }
        // Guards the skip above: a decoder that failed on everything would otherwise pass with
        // nothing compared.
        QVERIFY2(checked > 21000, qPrintable(QString::number(checked)));
    }
};

QTEST_APPLESS_MAIN(TestGbkCodec)
#include "tst_gbk_codec.moc"
