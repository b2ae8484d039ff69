/*
 * Follows the settings from the bytes of the INI file to what the program uses at start.
 * readStartupSettings turns the file into switches, colours, an engine index and a flag for
 * whether the file may be written; applyStartupColours then passes the colours to a skin.
 * RecordingSkin keeps the calls as text, so the tests see both the numbers passed and whether a
 * call was made at all. Unsuitable values are treated differently by key: some fall back to a
 * default, while others stop the colour adjustment.
 */
#include "settings/startup_settings.h"
#include "support/gbk_fixtures.h"
#include "support/recording_skin.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QDir>

namespace {

constexpr char16_t Ini[] = u"\\vlbr.ini";
// The low end of the main window's hidden hue slider.
constexpr int HueMinimum = -180;

using GbkFixtures::skinSection;
using GbkFixtures::updateSection;

// GetFromINI hands over its first 254 digits: still a double, far beyond 16 bits.
const QByteArray fourHundredDigits = "1" + QByteArray(399, '0');

} // namespace

class TestStartupSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void updateSwitch_data();
    void updateSwitch();
    void missedRemindersSwitch_data();
    void missedRemindersSwitch();
    void coloursAdjustTheSkin_data();
    void coloursAdjustTheSkin();
    void unreadColoursAdjustNothing_data();
    void unreadColoursAdjustNothing();
    void searchEngineAndWhetherTheFileMayBeWritten_data();
    void searchEngineAndWhetherTheFileMayBeWritten();
};

void TestStartupSettings::updateSwitch_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");

    // A null array means that no file is written before reading.
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("是") << updateSection("\xCA\xC7") << true;
    QTest::newRow("否") << updateSection("\xB7\xF1") << false;
    QTest::newRow("empty") << updateSection("") << false;
    QTest::newRow("missing key") << skinSection("1", "2", "3") << false;
    QTest::newRow("是的") << updateSection("\xCA\xC7\xB5\xC4") << true;
    QTest::newRow("是 inside") << updateSection("x\xCA\xC7") << true;
    QTest::newRow("yes is not 是") << updateSection("yes") << false;
}

void TestStartupSettings::updateSwitch()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);

    QCOMPARE(readStartupSettings(dir.path(Ini)).updateCheck, expected);
}

void TestStartupSettings::missedRemindersSwitch_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");

    // 补报错过的提醒=
    const QByteArray key = "[Information]\r\n\xB2\xB9\xB1\xA8\xB4\xED\xB9\xFD\xB5\xC4\xCC\xE1\xD0\xD1=";
    // The opposite default of the update switch: without a file or key the reminders are on, and a
    // stored 否 turns them off.
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("missing key") << skinSection("1", "2", "3") << true;
    QTest::newRow("是") << key + "\xCA\xC7\r\n" << true;
    QTest::newRow("否") << key + "\xB7\xF1\r\n" << false;
}

void TestStartupSettings::missedRemindersSwitch()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);

    QCOMPARE(readStartupSettings(dir.path(Ini)).missedReminders, expected);
}

void TestStartupSettings::coloursAdjustTheSkin_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expectedCalls");

    QTest::newRow("no file") << QByteArray() << QStringList{"adjust 0,0,0"};
    QTest::newRow("stored values") << skinSection("-35", "20", "-10") << QStringList{"adjust -35,20,-10"};
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 in the next row gives 14.
    QTest::newRow("12.5 goes to 12") << skinSection("12.5", "0", "0") << QStringList{"adjust 12,0,0"};
    QTest::newRow("13.5 goes to 14") << skinSection("13.5", "0", "0") << QStringList{"adjust 14,0,0"};
    QTest::newRow("saturation tie") << skinSection("0", "-2.5", "0") << QStringList{"adjust 0,-2,0"};
    QTest::newRow("brightness tie") << skinSection("0", "0", "3.5") << QStringList{"adjust 0,0,4"};
    // A text without a leading number counts as 0, and the adjustment still takes place.
    QTest::newRow("brightness abc") << skinSection("5", "6", "abc") << QStringList{"adjust 5,6,0"};
    QTest::newRow("leading numbers") << skinSection(" 12abc", "+7%", "8 9") << QStringList{"adjust 12,7,8"};
    // A brightness that does not fit 16 bits becomes 0 and the call is still made, unlike hue and
    // saturation in the last rows.
    QTest::newRow("brightness beyond 16 bits")
        << skinSection("5", "6", "32768") << QStringList{"adjust 5,6,0"};
    QTest::newRow("brightness of 400 digits")
        << skinSection("5", "6", fourHundredDigits) << QStringList{"adjust 5,6,0"};
    // Only the lower end is limited: 500 goes through unchanged, while -500 in the next row is
    // raised to HueMinimum, -180.
    QTest::newRow("hue above range as read") << skinSection("500", "0", "0") << QStringList{"adjust 500,0,0"};
    QTest::newRow("hue below range limited")
        << skinSection("-500", "0", "0") << QStringList{"adjust -180,0,0"};
    QTest::newRow("negative hue tie") << skinSection("-35.5", "0", "0") << QStringList{"adjust -36,0,0"};
    QTest::newRow("hue just below range")
        << skinSection("-180.4", "1", "2") << QStringList{"adjust -180,1,2"};
    // A hue or saturation that does not fit 16 bits cancels the whole adjustment, so the list of
    // calls is empty.
    QTest::newRow("hue beyond 16 bits") << skinSection("40000", "1", "2") << QStringList{};
    QTest::newRow("saturation beyond 16 bits") << skinSection("1", "-40000", "2") << QStringList{};
    // The 254 characters kept make 1e253, a valid double that fails at 16 bits, so this ends like
    // 40000.
    QTest::newRow("hue of 400 digits") << skinSection(fourHundredDigits, "1", "2") << QStringList{};
    QTest::newRow("saturation of 400 digits")
        << skinSection("1", "-" + fourHundredDigits, "2") << QStringList{};
}

void TestStartupSettings::coloursAdjustTheSkin()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expectedCalls);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);
    RecordingSkin skin;

    applyStartupColours(readStartupSettings(dir.path(Ini)), skin, HueMinimum);

    // Comparing the whole list also catches a second call.
    QCOMPARE(skin.calls, expectedCalls);
}

void TestStartupSettings::unreadColoursAdjustNothing_data()
{
    QTest::addColumn<bool>("hueRead");

    QTest::newRow("hue unread") << false;
    QTest::newRow("saturation unread") << true;
}

void TestStartupSettings::unreadColoursAdjustNothing()
{
    QFETCH(bool, hueRead);
    // Hue and saturation start out unread in a new StartupSettings. Setting the hue alone leaves
    // the saturation as the one reason to skip the call.
    StartupSettings settings;
    if (hueRead)
        settings.hue = -35;
    RecordingSkin skin;

    applyStartupColours(settings, skin, HueMinimum);

    QVERIFY(skin.calls.isEmpty());
}

// The search bar gets these from the start, which reads the file once.
void TestStartupSettings::searchEngineAndWhetherTheFileMayBeWritten_data()
{
    QTest::addColumn<QByteArray>("file"); // none when null
    QTest::addColumn<bool>("folder");     // a folder where the file should be
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("mayWrite");

    const QByteArray engine1 = "[Information]\r\n" + GbkFixtures::searchEngineLine("1");
    QTest::newRow("no file") << QByteArray() << false << 4 << true;
    QTest::newRow("搜狗") << engine1 << false << 1 << true;
    // An index the list does not have gives the default 4 but leaves the file writable: a bad
    // value is not a bad file.
    QTest::newRow("beyond the list") << "[Information]\r\n" + GbkFixtures::searchEngineLine("7") << false << 4
                                     << true;
    // The hue of 400 digits stops the colours, yet the engine in the section after it must still
    // be read.
    QTest::newRow("read although the colours stop")
        << skinSection(fourHundredDigits, "1", "2") + engine1 << false << 1 << true;
    QTest::newRow("a folder") << QByteArray() << true << 4 << false;
    // The engine line at the front is valid, so 4 instead of 1 shows that an oversized file is
    // ignored as a whole.
    QTest::newRow("larger than 1 MB") << engine1 + QByteArray(1024 * 1024, ';') << false << 4 << false;
}

void TestStartupSettings::searchEngineAndWhetherTheFileMayBeWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folder);
    QFETCH(int, engine);
    QFETCH(bool, mayWrite);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);
    if (folder)
        QVERIFY(QDir().mkdir(dir.path(Ini)));

    const StartupSettings settings = readStartupSettings(dir.path(Ini));
    QCOMPARE(settings.searchEngine, engine);
    QCOMPARE(settings.mayWrite, mayWrite);
    // A problem text is present exactly when the file may not be written.
    QCOMPARE(settings.problem.isEmpty(), mayWrite);
}

VELBRIN_TEST_MAIN(TestStartupSettings)
#include "tst_startup_settings.moc"
