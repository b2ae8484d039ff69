/*
 * Runs the colour shift over a table of single colours, then follows the same shift through a
 * whole skin: its palette and its style sheet. The parsing test decodes fixture bytes from GBK
 * first, and the last two tests load the shipped skin instead. Each test builds its own SkinFile,
 * so no state passes between them and their order does not matter.
 */
#include "core/gbk_codec.h"
#include "platform/skin_file.h"
#include "skin_fixtures.h"

#include <QTest>

using SkinFixtures::SkinBytes;

// The skin file and its colour rules, without a window: what the palette and the style sheet
// become under a shift.
class TestSkinFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shifted_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("lightness");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("no shift") << QColor(48, 112, 192) << 0 << 0 << 0 << QColor(48, 112, 192);
        QTest::newRow("half turn") << QColor::fromHsl(20, 200, 100) << 180 << 0 << 0
                                   << QColor::fromHsl(200, 200, 100);
        // Hue is a circle of 360 degrees: 20 - 35 = -15, which must come out as 345.
        QTest::newRow("wraps below zero")
            << QColor::fromHsl(20, 200, 100) << -35 << 0 << 0 << QColor::fromHsl(345, 200, 100);
        // A grey has no hue to turn, so the result must be the same grey and not a tinted one.
        QTest::newRow("grey keeps its hue") << QColor(128, 128, 128) << 90 << 0 << 0 << QColor(128, 128, 128);
        QTest::newRow("no saturation")
            << QColor::fromHsl(20, 200, 100) << 0 << -100 << 0 << QColor::fromHsl(20, 0, 100);
        // The shift is no plain addition: 100 + 100 would give 200, yet a shift of 100 must reach
        // the end of the range, 255.
        QTest::newRow("full brightness")
            << QColor::fromHsl(20, 200, 100) << 0 << 0 << 100 << QColor::fromHsl(20, 200, 255);
        QTest::newRow("no brightness")
            << QColor::fromHsl(20, 200, 100) << 0 << 0 << -100 << QColor::fromHsl(20, 200, 0);
    }
    void shifted()
    {
        QFETCH(QColor, colour);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, lightness);
        QFETCH(QColor, expected);
        // Compares rgb() because QColor's own equality also looks at the colour model, and an HSL
        // colour would differ from an equal RGB one.
        QCOMPARE(SkinFile::shifted(colour, hue, saturation, lightness).rgb(), expected.rgb());
    }

    void parsesColoursAndStyle()
    {
        const SkinFile skin = SkinFile::parse(GbkCodec::decode(SkinBytes));
        QCOMPARE(skin.colours().size(), 3);
        QCOMPARE(skin.palette(0, 0, 0).color(QPalette::Window), QColor(0x30, 0x70, 0xC0));
        QCOMPARE(skin.styleSheet(0, 0, 0).trimmed(),
                 QStringLiteral("QPushButton { background: #c03030; border: none; }"));
        // The shift must reach colours inside the sheet too: at lightness -100 the red #c03030
        // turns black.
        QCOMPARE(skin.styleSheet(0, 0, -100).trimmed(),
                 QStringLiteral("QPushButton { background: #000000; border: none; }"));
    }

    void shippedSkinHasColours()
    {
        const auto skin = SkinFile::load(QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin"));
        QVERIFY(skin);
        QVERIFY(skin->palette(0, 0, 0).color(QPalette::Window).isValid());
        // A colour name still in braces would mean that the sheet kept a placeholder in place of a
        // colour.
        QVERIFY(!skin->styleSheet(0, 0, 0).contains(u'{' + QStringLiteral("Accent") + u'}'));
    }

    void shippedStyleSheetStaysTheSameUnderAShift()
    {
        const auto skin = SkinFile::load(QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin"));
        QVERIFY(skin);
        QCOMPARE(skin->paletteStyleSheet(-35, 20, -10), skin->paletteStyleSheet(0, 0, 0));
        QVERIFY(!skin->paletteStyleSheet(0, 0, 0).contains(u'{' + QStringLiteral("Accent") + u'}'));
    }
};

QTEST_APPLESS_MAIN(TestSkinFile)
#include "tst_skin_file.moc"
