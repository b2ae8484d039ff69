#include "core/chinese_convert.h"
#include "core/gbk_codec.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ChineseConvert::Direction)

class TestChineseConvert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void convertsCharacterForCharacter_data()
    {
        using D = ChineseConvert::Direction;
        QTest::addColumn<D>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        QTest::newRow("to simplified") << D::ToSimplified << "國家"
                                       << "国家";
        QTest::newRow("to traditional") << D::ToTraditional << "国家"
                                        << "國家";
        // The phrase tables would give 頭髮: one character at a time gives the first counterpart.
        QTest::newRow("characters, not phrases") << D::ToTraditional << "头发"
                                                 << "頭發";
        QTest::newRow("without counterpart") << D::ToSimplified << "abc 123\r\n中文"
                                             << "abc 123\r\n中文";
        QTest::newRow("outside GBK becomes ?") << D::ToTraditional << "国😀"
                                               << "國?";
        QTest::newRow("empty") << D::ToTraditional << ""
                               << "";
    }
    void convertsCharacterForCharacter()
    {
        QFETCH(ChineseConvert::Direction, direction);
        QFETCH(QString, text);
        QFETCH(QString, converted);
        QCOMPARE(ChineseConvert().convert(text, direction), std::optional<QString>(converted));
    }

    // Every character GBK holds, both ways: the GBK form keeps its length and never gains a "?".
    void everyGbkCharacterKeepsItsLength_data()
    {
        QTest::addColumn<ChineseConvert::Direction>("direction");
        QTest::newRow("to simplified") << ChineseConvert::Direction::ToSimplified;
        QTest::newRow("to traditional") << ChineseConvert::Direction::ToTraditional;
    }
    void everyGbkCharacterKeepsItsLength()
    {
        QFETCH(ChineseConvert::Direction, direction);
        QByteArray gbk;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail != 0x7F)
                    gbk += char(lead), gbk += char(trail);
            }
        }
        const QString text = GbkCodec::decode(gbk).remove(QChar::ReplacementCharacter);
        const QByteArray before = GbkCodec::encode(text);
        const std::optional<QString> converted = ChineseConvert().convert(text, direction);
        QVERIFY(converted);
        const QByteArray after = GbkCodec::encode(*converted);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.count('?'), before.count('?'));
        QVERIFY(*converted != text);
    }

    void missingTablesFail()
    {
        QTemporaryDir empty;
        ChineseConvert convert(empty.path());
        QCOMPARE(convert.convert(u"國", ChineseConvert::Direction::ToSimplified), std::nullopt);
        QCOMPARE(convert.convert(u"国", ChineseConvert::Direction::ToTraditional), std::nullopt);
    }

    void damagedTablesFail()
    {
        QTemporaryDir folder;
        for (const char *table : {"/TSCharacters.ocd2", "/STCharacters.ocd2"}) {
            QFile file(folder.path() + QLatin1StringView(table));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a dictionary");
        }
        ChineseConvert convert(folder.path());
        QCOMPARE(convert.convert(u"國", ChineseConvert::Direction::ToSimplified), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestChineseConvert)
#include "tst_chinese_convert.moc"
