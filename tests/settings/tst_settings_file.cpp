/*
 * Runs SettingsFile on real files in a temporary folder and checks both the values it loads and
 * the exact bytes it leaves after a save. The rows hold file contents as GBK bytes, and a null
 * QByteArray stands for a file that does not exist. Load tests compare the values and the reported
 * problem; save tests compare the whole file, so a change to a foreign section, a comment or a
 * line end also fails. The three saves write different keys of the same file, and the rows check
 * that each leaves the others' keys alone.
 */
#include "settings/settings_file.h"
#include "support/gbk_fixtures.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// Lets the struct be used as a test column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(SettingsFile::DialogValues)

namespace {

using GbkFixtures::searchEngineLine;
using GbkFixtures::settingsFile;
using GbkFixtures::skinSection;
using GbkFixtures::updateSection;
using GbkFixtures::Yes;

constexpr char16_t Ini[] = u"\\vlbr.ini";

// 否 in GBK, the stored word for a switch that is off.
const QByteArray No = "\xB7\xF1";
// Null, not merely empty: writeFixture creates no file for it, whereas QByteArray("") gives a file
// of zero bytes.
const QByteArray noFile;

// 搜索引擎=index.
QByteArray engineLine(const QByteArray &index)
{
    return "\xCB\xD1\xCB\xF7\xD2\xFD\xC7\xE6=" + index + "\r\n";
}

// 下载文件夹=folder.
QByteArray folderLine(const QByteArray &folder)
{
    return "\xCF\xC2\xD4\xD8\xCE\xC4\xBC\xFE\xBC\xD0=" + folder + "\r\n";
}

// What the dialog and the search bar leave together: 检测更新=是, 搜索引擎=2, the colours, with a
// comment and a section of someone else's that a save must keep.
const QByteArray sharedFile = "; \xD7\xD4\xB6\xA8\r\n" + updateSection(Yes) + searchEngineLine("2") +
                              "[other]\r\nx=1\r\n" + skinSection("-35", "20", "-10");

void writeFixture(const TempAppDir &dir, const QByteArray &bytes)
{
    // isNull and not isEmpty, or the "empty file" row would test a missing file instead.
    if (!bytes.isNull())
        dir.write(Ini, bytes);
}

// Collects the three colours as text in the order hue, saturation, brightness, which is the order
// of the lists in the rows.
QStringList colours(const SettingsFile::Loaded &file)
{
    using Colour = SettingsFile::Colour;
    return {file.colour(Colour::Hue), file.colour(Colour::Saturation), file.colour(Colour::Brightness)};
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsEveryKey_data();
    void readsEveryKey();
    void fileNotReadGivesDefaultsAndSaysWhy_data();
    void fileNotReadGivesDefaultsAndSaysWhy();
    void tellsWhatGbkCannotHold();
    void writesTheDialogsValuesInOrder_data();
    void writesTheDialogsValuesInOrder();
    void writesTheSearchEngineAlone_data();
    void writesTheSearchEngineAlone();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void keepsTheDownloadFolderBesideTheOtherKeys_data();
    void keepsTheDownloadFolderBesideTheOtherKeys();
};

void TestSettingsFile::readsEveryKey_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("updateCheck");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QString>("engine");

    // The defaults without a file: switch off, three colours of "0" and engine "4". An empty file
    // must give the same.
    QTest::newRow("no file") << noFile << false << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("empty file") << QByteArray("") << false << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("every key") << sharedFile << true << QStringList{"-35", "20", "-10"} << u"2"_s;
    QTest::newRow("否") << settingsFile(No, "1", "2", "3") << false << QStringList{"1", "2", "3"} << u"4"_s;
    // The switch is on when 是 occurs anywhere in the value, so a test for equality would break
    // this row.
    QTest::newRow("是 inside 是的") << updateSection("x\xCA\xC7\xB5\xC4") << true
                                    << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("yes is not 是") << updateSection("yes") << false << QStringList{"0", "0", "0"} << u"4"_s;
    // A key that is present but empty gives an empty text; the defaults are for absent keys. The
    // saturation of one blank shows that blanks are stripped first. QString() compares equal to an
    // empty string.
    QTest::newRow("empty values stay empty")
        << updateSection("") + searchEngineLine("") + skinSection("", " ", "") << false
        << QStringList{"", "", ""} << QString();
    // Loading strips the outer blank of " 12abc" but keeps the inner one of "8 9", and it does not
    // turn the text into numbers.
    QTest::newRow("stored text as it stands")
        << skinSection(" 12abc", "+7%", "8 9") << false << QStringList{"12abc", "+7%", "8 9"} << u"4"_s;
    QTest::newRow("section names in other case")
        << QByteArray("[information]\r\n") + searchEngineLine("1") + "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
        << false << QStringList{"0", "0", "0"} << u"1"_s;
    // The line would set the hue to 5 if keys were looked up without regard to their section.
    QTest::newRow("colours under [Information] are no colours")
        << updateSection(Yes) + "\xD1\xD5\xC9\xAB=5\r\n"
        << true << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("300 digits, first 254 kept") << skinSection(QByteArray(300, '7'), "0", "0") << false
                                                << QStringList{QString(254, u'7'), "0", "0"} << u"4"_s;
}

void TestSettingsFile::readsEveryKey()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, updateCheck);
    QFETCH(QStringList, colours);
    QFETCH(QString, engine);
    TempAppDir dir;
    writeFixture(dir, file);

    const SettingsFile::Loaded settings = SettingsFile(dir.path(Ini)).load();

    QCOMPARE(settings.updateCheck, updateCheck);
    // The fetched column hides the helper of the same name, so :: is needed to reach the function.
    QCOMPARE(::colours(settings), colours);
    QCOMPARE(settings.searchEngine, engine);
    // Checked for the "no file" row too: a missing file is usable and no problem to report.
    QVERIFY(settings.read.isUsable());
    QVERIFY(settings.read.problem().isEmpty());
}

void TestSettingsFile::fileNotReadGivesDefaultsAndSaysWhy_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("problem");

    QTest::newRow("a pipe") << true << u"它不是普通文件，而是文件夹、管道、设备或指向它们的链接"_s;
    QTest::newRow("over 1 MB") << false << u"它大于这种文件 1 MB 的上限"_s;
}

void TestSettingsFile::fileNotReadGivesDefaultsAndSaysWhy()
{
    QFETCH(bool, pipe);
    QFETCH(QString, problem);
    TempAppDir dir;
    // Opening a pipe for reading normally blocks until a writer appears, so the load has to
    // recognise it before such an open, or this test would hang.
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(dir.path(Ini)).constData(), 0644), 0);
    else
        dir.write(Ini, sharedFile + QByteArray(1024 * 1024, ';'));

    const SettingsFile::Loaded settings = SettingsFile(dir.path(Ini)).load();

    QVERIFY(!settings.read.isUsable());
    QCOMPARE(settings.read.problem(), problem);
    // The oversized file begins with sharedFile, which stores 是, three colours and engine 2.
    // Getting the defaults here shows that nothing is taken from its first part.
    QVERIFY(!settings.updateCheck);
    QCOMPARE(colours(settings), QStringList({"0", "0", "0"}));
    QCOMPARE(settings.searchEngine, u"4"_s);
}

// An editor saved the file as UTF-8 with a character GBK has not (😀).
void TestSettingsFile::tellsWhatGbkCannotHold()
{
    TempAppDir dir;
    dir.write(Ini,
              "\xEF\xBB\xBF[Information]\r\n\xE6\xA3\x80\xE6\xB5\x8B\xE6\x9B\xB4\xE6\x96\xB0=\xE6\x98\xAF\r\n"
              "; \xF0\x9F\x98\x80\r\n");

    const SettingsFile::Loaded settings = SettingsFile(dir.path(Ini)).load();

    // The character stands in a comment line, so the loss is reported while the switch above it is
    // still read as 是. A missing file has lost nothing.
    QVERIFY(settings.read.lostCharacters);
    QVERIFY(settings.updateCheck);
    QVERIFY(!SettingsFile(dir.path(u"\\missing.ini")).load().read.lostCharacters);
}

// Rows pair a starting file with the dialog's values and the full bytes expected afterwards. In
// the UTF-16 row the length is given explicitly because the zero bytes of its ASCII characters
// would end a C string: 1 unit for the byte order mark, 13 for the section name, 2 for the line
// end, 8 up to the equals sign, 1 for 否 and 2 for the last line end make 27 units of two bytes.
void TestSettingsFile::writesTheDialogsValuesInOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SettingsFile::DialogValues>("values");
    QTest::addColumn<QByteArray>("expected");

    // The bytes are spelled out here instead of built by settingsFile, so this row fixes the
    // layout independently of the fixtures: the switch first, then hue, saturation and brightness
    // in their own section.
    QTest::newRow("new file") << noFile << SettingsFile::DialogValues{true, {-35, 0, 120}}
                              << QByteArray("[Information]\r\n"
                                            "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                            "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                            "\xD1\xD5\xC9\xAB=-35\r\n"
                                            "\xC9\xAB\xB5\xF7=0\r\n"
                                            "\xC1\xC1\xB6\xC8=120\r\n");
    QTest::newRow("switch off") << noFile << SettingsFile::DialogValues{false, {180, -100, -1}}
                                << settingsFile(No, "180", "-100", "-1");
    // Engine 2, the leading comment and [other] must come through untouched, since the dialog's
    // values do not include them.
    QTest::newRow("only the values change")
        << sharedFile << SettingsFile::DialogValues{false, {7, 8, 9}}
        << "; \xD7\xD4\xB6\xA8\r\n" + updateSection(No) + searchEngineLine("2") + "[other]\r\nx=1\r\n" +
               skinSection("7", "8", "9");
    // A key that is missing from an existing section goes after the lines already there; a missing
    // section is added at the end of the file.
    QTest::newRow("after the search engine")
        << QByteArray("[Information]\r\n") + searchEngineLine("1")
        << SettingsFile::DialogValues{true, {0, 0, 0}}
        << QByteArray("[Information]\r\n") + searchEngineLine("1") +
               "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n" + skinSection("0", "0", "0");
    // The lines of the file keep their ends; what GBK cannot hold becomes "?".
    QTest::newRow("UTF-8 with LF becomes GBK")
        << QByteArray("\xEF\xBB\xBF[\xE8\x87\xAA\xE5\xAE\x9A\xE7\x9A\xAE\xE8\x82\xA4]\n; \xF0\x9F\x98\x80\n")
        << SettingsFile::DialogValues{true, {1, 2, 3}}
        << "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\n\xD1\xD5\xC9\xAB=1\r\n\xC9\xAB\xB5\xF7=2\r\n"
           "\xC1\xC1\xB6\xC8=3\r\n; ?\n" +
               updateSection(Yes);
    // An editor's UTF-16 save with 补报错过的提醒=否: the switch was stored, so turning it on
    // stores 是 rather than leaving the old 否.
    QTest::newRow("UTF-16 with the stored switch")
        << QByteArray(reinterpret_cast<const char *>(u"\uFEFF[Information]\r\n补报错过的提醒=否\r\n"), 2 * 27)
        << SettingsFile::DialogValues{true, {1, 2, 3}}
        << QByteArray("[Information]\r\n\xB2\xB9\xB1\xA8\xB4\xED\xB9\xFD\xB5\xC4\xCC\xE1\xD0\xD1=") + Yes +
               "\r\n\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n" + skinSection("1", "2", "3");
}

void TestSettingsFile::writesTheDialogsValuesInOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(SettingsFile::DialogValues, values);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    writeFixture(dir, file);

    SettingsFile settings(dir.path(Ini));

    QVERIFY2(settings.save(values) == SettingsFile::Saved::Yes, qPrintable(settings.failureCause()));
    QCOMPARE(dir.read(Ini), expected);
}

void TestSettingsFile::writesTheSearchEngineAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");

    // Saving the engine into a new file creates its section only, with no switch and no colours.
    QTest::newRow("new file") << noFile << 3 << "[Information]\r\n" + searchEngineLine("3");
    // The new line belongs at the end of [Information], before the colour section, not at the end
    // of the file.
    QTest::newRow("beside the update switch")
        << settingsFile(Yes, "-35", "20", "-10") << 0
        << updateSection(Yes) + searchEngineLine("0") + skinSection("-35", "20", "-10");
    // "=2\r\n" matches the engine line alone, because the saturation line has "=20". The copy is
    // needed since replace changes the array it is called on and sharedFile is const.
    QTest::newRow("replaced where it stands")
        << sharedFile << 4 << QByteArray(sharedFile).replace("=2\r\n", "=4\r\n");
}

void TestSettingsFile::writesTheSearchEngineAlone()
{
    QFETCH(QByteArray, file);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    writeFixture(dir, file);

    SettingsFile settings(dir.path(Ini));

    QVERIFY2(settings.saveSearchEngine(index) == SettingsFile::Saved::Yes,
             qPrintable(settings.failureCause()));
    QCOMPARE(dir.read(Ini), expected);
}

// A save that fails or is withheld leaves every byte; a failed one says why.
void TestSettingsFile::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<bool>("searchEngine");
    QTest::addColumn<QString>("place"); // what stands where the file is saved
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("cause");

    const int failed = int(SettingsFile::Saved::Failed);
    // Both saves, the dialog's and the engine's, in each place.
    for (const bool searchEngine : {false, true}) {
        // Fills the first two columns and returns the row, so the caller streams the last two; the
        // order must stay that of the addColumn calls. The reference return type has to be written
        // out because QTestData cannot be copied.
        const auto row = [&](const char *place) -> QTestData & {
            return QTest::addRow("%s, %s", searchEngine ? "engine" : "dialog", place)
                   << searchEngine << QString::fromLatin1(place);
        };
        row("missing folder") << failed << u"文件所在的文件夹不存在"_s;
        row("read-only") << failed << u"没有写入权限"_s;
        row("folder") << failed << u"它不是普通文件，而是文件夹、管道或设备之类"_s;
        // Withheld is an outcome of its own, not a failure, and therefore has no cause to show.
        row("withheld") << int(SettingsFile::Saved::Withheld) << QString();
    }
    // Tested for the engine alone, because the dialog's save accepts such a file and writes "?"
    // for the character.
    QTest::newRow("engine, characters GBK cannot hold")
        << true << u"UTF-8"_s << failed << u"文件中有 GBK 编码无法保存的字符，程序不改动它"_s;
}

void TestSettingsFile::failedWriteKeepsTheFile()
{
    QFETCH(bool, searchEngine);
    QFETCH(QString, place);
    QFETCH(int, saved);
    QFETCH(QString, cause);
    // 检测更新=是 and a character GBK has not (😀), saved by an editor as UTF-8.
    const QByteArray utf8 = "\xEF\xBB\xBF[Information]\r\n\xE6\xA3\x80\xE6\xB5\x8B\xE6\x9B\xB4\xE6\x96\xB0="
                            "\xE6\x98\xAF\xF0\x9F\x98\x80\r\n";
    const QByteArray before = place == u"UTF-8"_s ? utf8 : sharedFile;
    TempAppDir dir;
    // Written for the "missing folder" and "folder" rows as well, although they save elsewhere;
    // the last byte comparison then shows that this file was not touched instead.
    dir.write(Ini, before);
    // The folder stays writable, so a save that swapped in a new file by renaming could still
    // succeed. The file's own missing write permission has to be respected.
    if (place == u"read-only"_s)
        QVERIFY(QFile::setPermissions(dir.path(Ini), QFileDevice::ReadOwner));
    const QString path = place == u"missing folder"_s ? dir.path(u"\\missing\\vlbr.ini")
                         : place == u"folder"_s       ? dir.path(u"\\folder\\vlbr.ini")
                                                      : dir.path(Ini);
    // Creates a directory that is itself named vlbr.ini, exactly where the save wants its file.
    if (place == u"folder"_s)
        QVERIFY(QDir().mkpath(path));
    SettingsFile settings(path);
    if (place == u"withheld"_s)
        settings.withhold();

    // Engine 1 and the zero colours differ from what sharedFile stores, so a write that slipped
    // through would show in the bytes.
    const SettingsFile::Saved outcome =
        searchEngine ? settings.saveSearchEngine(1) : settings.save({true, {0, 0, 0}});

    QCOMPARE(int(outcome), saved);
    QCOMPARE(settings.failureCause(), cause);
    QCOMPARE(dir.read(Ini), before);
    // The save must not have replaced the directory with a file either.
    if (place == u"folder"_s)
        QVERIFY(QFileInfo(path).isDir());
}

void TestSettingsFile::keepsTheDownloadFolderBesideTheOtherKeys_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray shared = sharedFile;
    QTest::newRow("new file") << noFile << "[Information]\r\n" + folderLine("/home/u/\xCF\xC2\xD4\xD8");
    // Inserting in front of [other] puts the expected line at the end of [Information], behind the
    // switch and the engine.
    QTest::newRow("after the other keys of its section, the rest as it was")
        << shared
        << QByteArray(shared).replace("[other]", folderLine("/home/u/\xCF\xC2\xD4\xD8") + "[other]");
    // The engine line after the folder shows that the old value is replaced in place and not
    // removed and appended.
    QTest::newRow("replaced where it stands")
        << updateSection(Yes) + folderLine("/old") + engineLine("2")
        << updateSection(Yes) + folderLine("/home/u/\xCF\xC2\xD4\xD8") + engineLine("2");
}

void TestSettingsFile::keepsTheDownloadFolderBesideTheOtherKeys()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    writeFixture(dir, file);
    // Only the last row stores a folder beforehand; without the key the loaded text is empty.
    QCOMPARE(SettingsFile(dir.path(Ini)).load().downloadFolder,
             file.contains("/old") ? u"/old"_s : QString());

    SettingsFile settings(dir.path(Ini));
    QCOMPARE(settings.saveDownloadFolder(u"/home/u/下载"_s), SettingsFile::Saved::Yes);

    QCOMPARE(dir.read(Ini), expected);
    // A new object reads the file again, so the folder must survive the way through GBK and back.
    const SettingsFile::Loaded reread = SettingsFile(dir.path(Ini)).load();
    QCOMPARE(reread.downloadFolder, u"/home/u/下载"_s);
    // Without a starting file the engine is still the default "4"; the other two rows store 2.
    QCOMPARE(reread.searchEngine, file.isNull() ? u"4"_s : u"2"_s);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
