#include "settings/settings_file.h"
#include "support/gbk_fixtures.h"
#include "support/temp_app_dir.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(SettingsFile::DialogValues)

namespace {

using GbkFixtures::settingsFile;
using GbkFixtures::skinSection;
using GbkFixtures::updateSection;
using GbkFixtures::Yes;

constexpr char16_t Ini[] = u"\\vlbr.ini";

const QByteArray No = "\xB7\xF1";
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
const QByteArray sharedFile = "; \xD7\xD4\xB6\xA8\r\n" + updateSection(Yes) + engineLine("2") +
                              "[other]\r\nx=1\r\n" + skinSection("-35", "20", "-10");

void writeFixture(const TempAppDir &dir, const QByteArray &bytes)
{
    if (!bytes.isNull())
        dir.write(Ini, bytes);
}

QStringList colours(const SettingsFile &file)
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

    QTest::newRow("no file") << noFile << false << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("empty file") << QByteArray("") << false << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("every key") << sharedFile << true << QStringList{"-35", "20", "-10"} << u"2"_s;
    QTest::newRow("否") << settingsFile(No, "1", "2", "3") << false << QStringList{"1", "2", "3"} << u"4"_s;
    QTest::newRow("是 inside 是的") << updateSection("x\xCA\xC7\xB5\xC4") << true
                                    << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("yes is not 是") << updateSection("yes") << false << QStringList{"0", "0", "0"} << u"4"_s;
    QTest::newRow("empty values stay empty") << updateSection("") + engineLine("") + skinSection("", " ", "")
                                             << false << QStringList{"", "", ""} << QString();
    QTest::newRow("stored text as it stands")
        << skinSection(" 12abc", "+7%", "8 9") << false << QStringList{"12abc", "+7%", "8 9"} << u"4"_s;
    QTest::newRow("section names in other case")
        << QByteArray("[information]\r\n") + engineLine("1") + "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
        << false << QStringList{"0", "0", "0"} << u"1"_s;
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

    const SettingsFile settings(dir.path(Ini));

    QCOMPARE(settings.updateCheck(), updateCheck);
    QCOMPARE(::colours(settings), colours);
    QCOMPARE(settings.searchEngine(), engine);
    QVERIFY(settings.read().isUsable());
    QVERIFY(settings.read().problem().isEmpty());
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
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(dir.path(Ini)).constData(), 0644), 0);
    else
        dir.write(Ini, sharedFile + QByteArray(1024 * 1024, ';'));

    const SettingsFile settings(dir.path(Ini));

    QVERIFY(!settings.read().isUsable());
    QCOMPARE(settings.read().problem(), problem);
    QVERIFY(!settings.updateCheck());
    QCOMPARE(colours(settings), QStringList({"0", "0", "0"}));
    QCOMPARE(settings.searchEngine(), u"4"_s);
}

// An editor saved the file as UTF-8 with a character GBK has not (😀).
void TestSettingsFile::tellsWhatGbkCannotHold()
{
    TempAppDir dir;
    dir.write(Ini,
              "\xEF\xBB\xBF[Information]\r\n\xE6\xA3\x80\xE6\xB5\x8B\xE6\x9B\xB4\xE6\x96\xB0=\xE6\x98\xAF\r\n"
              "; \xF0\x9F\x98\x80\r\n");

    const SettingsFile settings(dir.path(Ini));

    QVERIFY(settings.read().lostCharacters);
    QVERIFY(settings.updateCheck());
    QVERIFY(!SettingsFile(dir.path(u"\\missing.ini")).read().lostCharacters);
}

void TestSettingsFile::writesTheDialogsValuesInOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SettingsFile::DialogValues>("values");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new file") << noFile << SettingsFile::DialogValues{true, {-35, 0, 120}}
                              << QByteArray("[Information]\r\n"
                                            "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                            "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                            "\xD1\xD5\xC9\xAB=-35\r\n"
                                            "\xC9\xAB\xB5\xF7=0\r\n"
                                            "\xC1\xC1\xB6\xC8=120\r\n");
    QTest::newRow("switch off") << noFile << SettingsFile::DialogValues{false, {180, -100, -1}}
                                << settingsFile(No, "180", "-100", "-1");
    QTest::newRow("only the values change")
        << sharedFile << SettingsFile::DialogValues{false, {7, 8, 9}}
        << "; \xD7\xD4\xB6\xA8\r\n" + updateSection(No) + engineLine("2") + "[other]\r\nx=1\r\n" +
               skinSection("7", "8", "9");
    QTest::newRow("after the search engine")
        << QByteArray("[Information]\r\n") + engineLine("1") << SettingsFile::DialogValues{true, {0, 0, 0}}
        << QByteArray("[Information]\r\n") + engineLine("1") +
               "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n" + skinSection("0", "0", "0");
    // The lines of the file keep their ends; what GBK cannot hold becomes "?".
    QTest::newRow("UTF-8 with LF becomes GBK")
        << QByteArray("\xEF\xBB\xBF[\xE8\x87\xAA\xE5\xAE\x9A\xE7\x9A\xAE\xE8\x82\xA4]\n; \xF0\x9F\x98\x80\n")
        << SettingsFile::DialogValues{true, {1, 2, 3}}
        << "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\n\xD1\xD5\xC9\xAB=1\r\n\xC9\xAB\xB5\xF7=2\r\n"
           "\xC1\xC1\xB6\xC8=3\r\n; ?\n" +
               updateSection(Yes);
}

void TestSettingsFile::writesTheDialogsValuesInOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(SettingsFile::DialogValues, values);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    writeFixture(dir, file);

    const WriteResult written = SettingsFile(dir.path(Ini)).write(values);

    QVERIFY2(written, qPrintable(written.cause()));
    QCOMPARE(dir.read(Ini), expected);
}

void TestSettingsFile::writesTheSearchEngineAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new file") << noFile << 3 << "[Information]\r\n" + engineLine("3");
    QTest::newRow("beside the update switch")
        << settingsFile(Yes, "-35", "20", "-10") << 0
        << updateSection(Yes) + engineLine("0") + skinSection("-35", "20", "-10");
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

    const WriteResult written = SettingsFile(dir.path(Ini)).writeSearchEngine(index);

    QVERIFY2(written, qPrintable(written.cause()));
    QCOMPARE(dir.read(Ini), expected);
}

void TestSettingsFile::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<bool>("searchEngine");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("cause");

    QTest::newRow("dialog, missing folder") << false << true << u"文件所在的文件夹不存在"_s;
    QTest::newRow("dialog, read-only file") << false << false << u"没有写入权限"_s;
    QTest::newRow("engine, missing folder") << true << true << u"文件所在的文件夹不存在"_s;
    QTest::newRow("engine, read-only file") << true << false << u"没有写入权限"_s;
}

void TestSettingsFile::failedWriteKeepsTheFile()
{
    QFETCH(bool, searchEngine);
    QFETCH(bool, missingFolder);
    QFETCH(QString, cause);
    TempAppDir dir;
    dir.write(Ini, sharedFile);
    QVERIFY(QFile::setPermissions(dir.path(Ini), QFileDevice::ReadOwner));
    const SettingsFile settings(missingFolder ? dir.path(u"\\missing\\vlbr.ini") : dir.path(Ini));

    const WriteResult written =
        searchEngine ? settings.writeSearchEngine(1) : settings.write({true, {0, 0, 0}});

    QVERIFY(!written);
    QCOMPARE(written.cause(), cause);
    QCOMPARE(dir.read(Ini), sharedFile);
}

void TestSettingsFile::keepsTheDownloadFolderBesideTheOtherKeys_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray shared = sharedFile;
    QTest::newRow("new file") << noFile << "[Information]\r\n" + folderLine("/home/u/\xCF\xC2\xD4\xD8");
    QTest::newRow("after the other keys of its section, the rest as it was")
        << shared
        << QByteArray(shared).replace("[other]", folderLine("/home/u/\xCF\xC2\xD4\xD8") + "[other]");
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
    QCOMPARE(SettingsFile(dir.path(Ini)).downloadFolder(), file.contains("/old") ? u"/old"_s : QString());

    const WriteResult written = SettingsFile(dir.path(Ini)).writeDownloadFolder(u"/home/u/下载"_s);

    QVERIFY2(written, qPrintable(written.cause()));
    QCOMPARE(dir.read(Ini), expected);
    const SettingsFile reread(dir.path(Ini));
    QCOMPARE(reread.downloadFolder(), u"/home/u/下载"_s);
    QCOMPARE(reread.searchEngine(), file.isNull() ? u"4"_s : u"2"_s);
}

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
