#include "core/gbk_codec.h"
#include "platform/palette_skin.h"
#include "platform/skin_file.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QPushButton>

namespace {

const QByteArray SkinBytes = "; \xC6\xA4\xB7\xF4\r\n" // "; 皮肤"
                             "[Colors]\r\n"
                             "Window=#3070C0\r\n"
                             "Button=#808080\r\n"
                             "Accent=#C03030\r\n"
                             "NotAColour=zzz\r\n"
                             "[Style]\r\n"
                             "QPushButton { background: {Accent}; }\r\n";

} // namespace

class TestSkin : public QObject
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
        QTest::newRow("wraps below zero")
            << QColor::fromHsl(20, 200, 100) << -35 << 0 << 0 << QColor::fromHsl(345, 200, 100);
        QTest::newRow("grey keeps its hue") << QColor(128, 128, 128) << 90 << 0 << 0 << QColor(128, 128, 128);
        QTest::newRow("no saturation")
            << QColor::fromHsl(20, 200, 100) << 0 << -100 << 0 << QColor::fromHsl(20, 0, 100);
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
        QCOMPARE(SkinFile::shifted(colour, hue, saturation, lightness).rgb(), expected.rgb());
    }

    void parsesColoursAndStyle()
    {
        const SkinFile skin = SkinFile::parse(GbkCodec::decode(SkinBytes));
        QCOMPARE(skin.colours().size(), 3);
        QCOMPARE(skin.palette(0, 0, 0).color(QPalette::Window), QColor(0x30, 0x70, 0xC0));
        QCOMPARE(skin.styleSheet(0, 0, 0).trimmed(), QStringLiteral("QPushButton { background: #c03030; }"));
        QCOMPARE(skin.styleSheet(0, 0, -100).trimmed(),
                 QStringLiteral("QPushButton { background: #000000; }"));
    }

    void missingSkinFileLeavesThePlainLook()
    {
        const QPalette before = QApplication::palette();
        PaletteSkin skin;
        skin.Skin_AttachEx("/nonexistent/velbrin.skin", QString());
        skin.Skin_AdjustHSV(90, 20, 20);
        QCOMPARE(QApplication::palette(), before);
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void everyWindowFollowsAShiftAndZeroRestores()
    {
        TempAppDir dir;
        dir.write(u"/velbrin.skin", SkinBytes);
        QWidget window;
        QPushButton button(&window);
        window.show();

        PaletteSkin skin;
        skin.Skin_AttachEx(dir.path(u"/velbrin.skin"), QString());
        const QColor own(0x30, 0x70, 0xC0);
        QCOMPARE(window.palette().color(QPalette::Window), own);

        skin.Skin_AdjustHSV(180, 0, 0);
        QCOMPARE(window.palette().color(QPalette::Window), SkinFile::shifted(own, 180, 0, 0));
        QVERIFY(qApp->styleSheet().contains(SkinFile::shifted(QColor(0xC0, 0x30, 0x30), 180, 0, 0).name()));

        skin.Skin_AdjustHSV(0, 0, 0);
        QCOMPARE(window.palette().color(QPalette::Window), own);
        qApp->setStyleSheet(QString());
    }

    void shippedSkinHasColours()
    {
        const auto skin = SkinFile::load(QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin"));
        QVERIFY(skin);
        QVERIFY(skin->palette(0, 0, 0).color(QPalette::Window).isValid());
        QVERIFY(!skin->styleSheet(0, 0, 0).contains(u'{' + QStringLiteral("Accent") + u'}'));
    }
};

VELBRIN_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
