/*
 * Checks conversion between simplified and traditional Chinese: words are looked up before single
 * characters, the result keeps its length and stays within GBK, and a damaged or missing table
 * makes the conversion fail instead of returning text. Some tests use the converter's default
 * tables. Others write small OpenCC tables into a temporary folder and hand that folder to the
 * converter, so that the expected text follows from a few known entries.
 */
#include "core/chinese_convert.h"
#include "core/gbk_codec.h"

#include <opencc/MarisaDict.hpp>
#include <opencc/TextDict.hpp>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

// Registers the enum as a metatype, which addColumn and QFETCH require of a column's type.
Q_DECLARE_METATYPE(ChineseConvert::Direction)

namespace {

// An OpenCC table of its own in folder, made from lines of "word<TAB>counterpart".
void writeTable(const QString &folder, const char *name, const char *lines)
{
    const QByteArray path = QFile::encodeName(folder + u'/' + QLatin1StringView(name));
    // The binary table is built from a dictionary already in memory, so the lines go through a
    // temporary text file that TextDict can parse. The file is deleted when text goes out of
    // scope.
    QTemporaryFile text;
    QVERIFY(text.open());
    text.write(lines);
    // Closing flushes the lines to disk before fopen reads them by name; the file itself stays
    // until text is destroyed.
    text.close();
    FILE *in = std::fopen(QFile::encodeName(text.fileName()).constData(), "rb");
    QVERIFY(in);
    const opencc::TextDictPtr table = opencc::TextDict::NewFromFile(in);
    std::fclose(in);
    FILE *out = std::fopen(path.constData(), "wb");
    QVERIFY(out);
    opencc::MarisaDict::NewFromDict(*table)->SerializeToFile(out);
    // Closing flushes the table, so it is complete before a converter opens it.
    std::fclose(out);
}

} // namespace

class TestChineseConvert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void converts_data()
    {
        using D = ChineseConvert::Direction;
        QTest::addColumn<D>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("converted");
        // Words that one character at a time gets wrong.
        const QList<std::pair<const char *, const char *>> toTraditional = {
            {"头发", "頭髮"},
            {"皇后", "皇后"},
            {"公里", "公里"},
            {"干净", "乾淨"},
            {"钟表", "鐘錶"},
            {"复杂", "複雜"},
            {"他的头发很干净，钟表很复杂。", "他的頭髮很乾淨，鐘錶很複雜。"}};
        for (const auto &[simplified, traditional] : toTraditional)
            QTest::newRow(simplified) << D::ToTraditional << simplified << traditional;
        // The other direction: 乾隆 and 哪吒 have to come back unchanged, while 計畫 changes in both
        // characters. The last row puts a kept word and a changed one in the same text.
        const QList<std::pair<const char *, const char *>> toSimplified = {
            {"乾隆", "乾隆"}, {"計畫", "计划"}, {"答覆", "答复"},
            {"鐵鍊", "铁链"}, {"哪吒", "哪吒"}, {"乾隆年間的計畫", "乾隆年间的计划"}};
        for (const auto &[traditional, simplified] : toSimplified)
            QTest::newRow(traditional) << D::ToSimplified << traditional << simplified;

        QTest::newRow("to simplified") << D::ToSimplified << "國家"
                                       << "国家";
        QTest::newRow("to traditional") << D::ToTraditional << "国家"
                                        << "國家";
        // The phrase's counterpart leaves GBK: the character table's is taken, or the character stays.
        QTest::newRow("word outside GBK, character inside") << D::ToSimplified << "二噁英"
                                                            << "二恶英";
        QTest::newRow("word and character outside GBK") << D::ToTraditional << "朱鹮"
                                                        << "朱鹮";
        QTest::newRow("without counterpart") << D::ToSimplified << "abc 123\r\n中文"
                                             << "abc 123\r\n中文";
        // The emoji is two UTF-16 units but one character, so a single "?" is expected, not two.
        QTest::newRow("outside GBK becomes ?") << D::ToTraditional << "国😀"
                                               << "國?";
        QTest::newRow("empty") << D::ToTraditional << ""
                               << "";
    }
    void converts()
    {
        QFETCH(ChineseConvert::Direction, direction);
        QFETCH(QString, text);
        QFETCH(QString, converted);
        // The result is an optional because a conversion can fail; comparing with a filled one
        // checks success and text together.
        QCOMPARE(ChineseConvert().convert(text, direction), std::optional<QString>(converted));
    }

    // A phrase table whose counterpart is longer or shorter than its word: that word goes by the
    // character table, the words around it by the phrase table.
    void aWordThatWouldChangeTheLengthGoesByCharacters()
    {
        QTemporaryDir folder;
        writeTable(folder.path(), "STPhrases.ocd2", "头发\t頭髮髮\n皇后\t皇后\n公里\t里\n");
        // 发 has two counterparts, separated by a blank. The expected text below takes the first,
        // 發.
        writeTable(folder.path(), "STCharacters.ocd2", "头\t頭\n发\t發 髮\n后\t後\n里\t裏\n");
        // 头发 has a counterpart of three characters, so it goes by characters to 頭發. 皇后 keeps its
        // length and stays as the phrase table says, while the single 后 after it becomes 後. 公里
        // would shrink to one character, so 公, which has no entry, stays and 里 becomes 裏.
        QCOMPARE(ChineseConvert(folder.path())
                     .convert(u"头发皇后后公里", ChineseConvert::Direction::ToTraditional),
                 std::optional<QString>(QStringLiteral("頭發皇后後公裏")));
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
                // 126 lead bytes with 190 trail bytes each, 0x7F being no trail byte, give 23940
                // pairs.
                if (trail != 0x7F)
                    gbk += char(lead), gbk += char(trail);
            }
        }
        // Pairs that decode to the replacement character stand for nothing and are dropped, so the
        // text holds only real characters.
        const QString text = GbkCodec::decode(gbk).remove(QChar::ReplacementCharacter);
        const QByteArray before = GbkCodec::encode(text);
        const std::optional<QString> converted = ChineseConvert().convert(text, direction);
        QVERIFY(converted);
        const QByteArray after = GbkCodec::encode(*converted);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.count('?'), before.count('?'));
        // A converter that handed its input back would pass the two counts above; this rules it
        // out.
        QVERIFY(*converted != text);
    }

    void missingTablesFail()
    {
        QTemporaryDir empty;
        ChineseConvert convert(empty.path());
        // With no tables at all the answer is nullopt, not the text unconverted. The same
        // converter is then asked for the other direction, which has to fail as well.
        QCOMPARE(convert.convert(u"國", ChineseConvert::Direction::ToSimplified), std::nullopt);
        QCOMPARE(convert.convert(u"国", ChineseConvert::Direction::ToTraditional), std::nullopt);
    }

    // Each table of a direction damaged or missing, the others whole: that direction fails.
    void damagedTablesFail_data()
    {
        using D = ChineseConvert::Direction;
        QTest::addColumn<D>("direction");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("missing");
        // Two kinds of harm to four tables make eight rows, each naming the direction that needs
        // the table.
        for (const bool missing : {false, true}) {
            const char *how = missing ? "missing" : "damaged";
            QTest::addRow("%s TSPhrases", how) << D::ToSimplified << "TSPhrases.ocd2" << missing;
            QTest::addRow("%s TSCharacters", how) << D::ToSimplified << "TSCharacters.ocd2" << missing;
            QTest::addRow("%s STPhrases", how) << D::ToTraditional << "STPhrases.ocd2" << missing;
            QTest::addRow("%s STCharacters", how) << D::ToTraditional << "STCharacters.ocd2" << missing;
        }
    }
    void damagedTablesFail()
    {
        QFETCH(ChineseConvert::Direction, direction);
        QFETCH(QString, table);
        QFETCH(bool, missing);
        QTemporaryDir folder;
        writeTable(folder.path(), "TSPhrases.ocd2", "乾隆\t乾隆\n");
        writeTable(folder.path(), "TSCharacters.ocd2", "國\t国\n");
        writeTable(folder.path(), "STPhrases.ocd2", "头发\t頭髮\n");
        writeTable(folder.path(), "STCharacters.ocd2", "国\t國\n");
        // The conversion has to work with whole tables first; otherwise the failure below could
        // come from the tables written here and not from the harm done to one of them.
        QVERIFY(ChineseConvert(folder.path()).convert(u"國国", direction));
        QFile file(folder.path() + u'/' + table);
        if (missing) {
            QVERIFY(file.remove());
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a dictionary");
            file.close();
        }
        // A new converter is built, so nothing the first one loaded can answer in place of the
        // harmed file.
        QCOMPARE(ChineseConvert(folder.path()).convert(u"國国", direction), std::nullopt);
    }
};

// The tests need no application object, so this main creates none. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestChineseConvert)
#include "tst_chinese_convert.moc"
