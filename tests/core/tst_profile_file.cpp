/*
 * Tests reading and writing single keys of a GBK-encoded INI file, with GetFromINI and ProfileRead
 * on one side and ProfileWrite and ProfileWriteMany on the other. A data function lists file bytes
 * and names; the matching test puts the bytes into a TempAppDir of its own, makes the call, and
 * compares the text returned or the bytes left on disk. Fixtures are spelled as bytes, since line
 * ends, blanks and double-byte characters are what is being checked. The last tests make the disk
 * itself fail and expect the old file to survive unchanged.
 */
#include "core/profile_file.h"
#include "disk_fault.h"
#include "support/small_tmpfs.h"
#include "support/temp_app_dir.h"
#include <QTest>

#include <QFile>
#include <QRandomGenerator>

// The batch tables below have QList<ProfileEntry> columns, which QtTest stores and fetches by
// metatype.
Q_DECLARE_METATYPE(ProfileEntry)

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Ini[] = u"\\test.ini";

// A null fixture stands for a file that does not exist.
void writeFixture(const TempAppDir &dir, const QByteArray &bytes)
{
    // This asks isNull and not isEmpty: QByteArray("") is empty but not null, so the row "empty
    // file" still gets a file of 0 bytes.
    if (!bytes.isNull())
        dir.write(Ini, bytes);
}

// Default-constructed and therefore null, unlike QByteArray(""). The tests also use !file.isNull()
// to tell whether a file should exist afterwards.
const QByteArray noFile;

// [自定皮肤] 颜色=-35 色调=20 亮度=-10, as the settings dialog leaves it after [Information] 检测更新=是.
const QByteArray settingsFile = "[Information]\r\n"
                                "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                "\xD1\xD5\xC9\xAB=-35\r\n"
                                "\xC9\xAB\xB5\xF7=20\r\n"
                                "\xC1\xC1\xB6\xC8=-10\r\n";

// 31,800 bytes of reminder rows ([第N行] 第1列=提醒), far more than the disk's first 4,096.
QByteArray largeFile()
{
    // The key that writeOneKey changes comes first, so a writer that took a partly read file for
    // the whole would still find it and lose the rows behind it.
    QByteArray bytes = "[a]\r\nk=1\r\n";
    // A row takes 20 bytes plus the digits of its number. Row 1367 brings the size to 31,711 and
    // ends the loop. The 1 in the key is written \x31 because a plain 1 after \xDA would be read
    // as part of that escape.
    for (int row = 1; bytes.size() < 31'700; ++row)
        bytes +=
            "[\xB5\xDA" + QByteArray::number(row) + "\xD0\xD0]\r\n\xB5\xDA\x31\xC1\xD0=\xCC\xE1\xD0\xD1\r\n";
    // The 4 bytes taken off are "; " and the CR LF. From 31,711 bytes that leaves 85 x, and the
    // total is exactly 31,800.
    return bytes + "; " + QByteArray(31'800 - 4 - bytes.size(), 'x') + "\r\n";
}

// Rows for a test that writes one key, once by each of the two write functions.
void addBothWriteFunctions()
{
    QTest::addColumn<bool>("many");

    QTest::newRow("ProfileWrite") << false;
    QTest::newRow("ProfileWriteMany") << true;
}

// One key, by ProfileWrite or by ProfileWriteMany.
bool writeOneKey(bool many, const QString &path)
{
    // The value 2 differs from the k=1 in the fixtures, so a write that went through would show in
    // the file. The spelled-out bool(...) also accepts a result that converts to bool only
    // explicitly, which a plain return would not.
    return bool(many ? ProfileWriteMany({{QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2")}},
                                        path, FileKind::Settings)
                     : ProfileWrite(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2"), path));
}

} // namespace

// QtTest runs the private slots in the order declared. A slot named like a test plus _data fills
// that test's table, and the test then runs once per row.
class TestProfileFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getFromIniReads_data();
    void getFromIniReads();
    void profileReadFillsBuffer_data();
    void profileReadFillsBuffer();
    void writeChangesOnlyItsLine_data();
    void writeChangesOnlyItsLine();
    void writeRefusesWhatWouldNotReadBack_data();
    void writeRefusesWhatWouldNotReadBack();
    void writtenValueReadsBack_data();
    void writtenValueReadsBack();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeManyEqualsSingleWrites_data();
    void writeManyEqualsSingleWrites();
    void batchWithARefusedEntryWritesNothing_data();
    void batchWithARefusedEntryWritesNothing();
    void fullDiskFailsTheWrite_data();
    void fullDiskFailsTheWrite();
    void readErrorFailsTheWrite_data();
    void readErrorFailsTheWrite();
};

void TestProfileFile::getFromIniReads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file, empty default") << noFile << u"Information"_s << u"检测更新"_s << u""_s << u""_s;
    QTest::newRow("no file, default") << noFile << u"自定皮肤"_s << u"颜色"_s << u"0"_s << u"0"_s;
    // The value is the two bytes CA C7 and must come back as one character; a NUL left on the end
    // would make the strings unequal.
    QTest::newRow("one character, nothing appended")
        << settingsFile << u"Information"_s << u"检测更新"_s << u""_s << u"是"_s;
    QTest::newRow("second section") << settingsFile << u"自定皮肤"_s << u"亮度"_s << u"0"_s << u"-10"_s;
    QTest::newRow("section in lower case")
        << settingsFile << u"information"_s << u"检测更新"_s << u""_s << u"是"_s;
    QTest::newRow("key in other case")
        << QByteArray("[a]\r\nUpdate=1\r\n") << u"A"_s << u"uPDATE"_s << u""_s << u"1"_s;
    // The default stands in for a missing key, not for an empty value: the key is there with
    // nothing after the =, so "" comes back and not "0".
    QTest::newRow("empty value is not the default")
        << QByteArray("[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n\xC1\xC1\xB6\xC8=\r\n") << u"自定皮肤"_s
        << u"亮度"_s << u"0"_s << u""_s;
    QTest::newRow("missing key") << settingsFile << u"Information"_s << u"颜色"_s << u"0"_s << u"0"_s;
    QTest::newRow("key of another section")
        << QByteArray("[a]\r\nk=1\r\n[b]\r\n") << u"b"_s << u"k"_s << u"d"_s << u"d"_s;
    // Blanks and tabs go from both ends of the section name, the key and the value, while the
    // blank inside "v w" stays.
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ a ]  \r\n\t k \t= \t v w \t\r\n") << u"a"_s << u"k"_s << u""_s << u"v w"_s;
    // [A] is the same name as [a], but the search ends with the first section that matches. That
    // one has no y, so y=2 further down is not found and the default comes back.
    QTest::newRow("only the first of two sections")
        << QByteArray("[a]\r\nx=1\r\n[b]\r\n[A]\r\ny=2\r\nx=3\r\n") << u"a"_s << u"y"_s << u"d"_s << u"d"_s;
    QTest::newRow("only the first of two keys")
        << QByteArray("[a]\r\nx=1\r\nX=2\r\n") << u"a"_s << u"x"_s << u""_s << u"1"_s;
    QTest::newRow("key before any section")
        << QByteArray("k=1\r\n[a]\r\n") << u"a"_s << u"k"_s << u"d"_s << u"d"_s;
    QTest::newRow("value holding =") << QByteArray("[a]\r\nk=b=c\r\n") << u"a"_s << u"k"_s << u""_s
                                     << u"b=c"_s;
    QTest::newRow("quotes are part of the value")
        << QByteArray("[a]\r\nk=\"v\"\r\n") << u"a"_s << u"k"_s << u""_s << u"\"v\""_s;
    QTest::newRow("comment and stray lines mean nothing")
        << QByteArray("; k=0\r\n[a]\r\n; comment\r\n\r\nstray text\r\n;k=2\r\nk=1\r\n") << u"a"_s << u"k"_s
        << u""_s << u"1"_s;
    QTest::newRow("commented-out key")
        << QByteArray("[a]\r\n;k=2\r\n") << u"a"_s << u"k"_s << u"d"_s << u"d"_s;
    QTest::newRow("LF line ends") << QByteArray("[a]\nx=1\nk=2\n") << u"a"_s << u"k"_s << u""_s << u"2"_s;
    QTest::newRow("last line without line break")
        << QByteArray("[a]\r\nk=2") << u"a"_s << u"k"_s << u""_s << u"2"_s;
    // Without a closing bracket the line is an ordinary key line of [a]: the key is "[b" and the
    // value is "1".
    QTest::newRow("bracket without close is no section")
        << QByteArray("[a]\r\n[b=1\r\n") << u"a"_s << u"[b"_s << u""_s << u"1"_s;
    // 丄 is 81 41 and 乤 is 81 61: folding the trail byte would make them one name.
    QTest::newRow("trail byte is not a letter")
        << QByteArray("[\x81\x41]\r\nk=1\r\n") << u"乤"_s << u"k"_s << u"d"_s << u"d"_s;
    // The same bytes asked for by their own name do match, so the row above misses because of the
    // trail byte and not because double-byte names fail altogether.
    QTest::newRow("double-byte section")
        << QByteArray("[\x81\x41]\r\nk=1\r\n") << u"丄"_s << u"k"_s << u"d"_s << u"1"_s;
    // 乚 is 81 5D: its trail byte is "]".
    QTest::newRow("trail byte is no bracket")
        << QByteArray("[\x81\x5D]\r\nk=1\r\n[\x81]\r\nk=2\r\n") << u"乚"_s << u"k"_s << u"d"_s << u"1"_s;
    // A3 C1 is the full-width capital A and the call asks for the small one. It must miss, since
    // case folding does not reach double-byte letters.
    QTest::newRow("full-width letters keep their case")
        << QByteArray("[\xA3\xC1]\r\nk=1\r\n") << u"ａ"_s << u"k"_s << u"d"_s << u"d"_s;
    // GetFromINI gives back at most 254 bytes of a value, so 46 of the 300 are dropped without any
    // error.
    QTest::newRow("300 bytes come back as 254") << QByteArray("[a]\r\nk=" + QByteArray(300, 'x') + "\r\n")
                                                << u"a"_s << u"k"_s << u""_s << QString(254, u'x');
    // The value has 253 + 2 = 255 bytes, one over the limit. A cut at 254 would leave the lead
    // byte D6 alone, so the cut moves back to 253.
    QTest::newRow("cut before half a character")
        << QByteArray("[a]\r\nk=" + QByteArray(253, 'x') + "\xD6\xD0\r\n") << u"a"_s << u"k"_s << u""_s
        << QString(253, u'x');
}

void TestProfileFile::getFromIniReads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);
    TempAppDir dir;
    writeFixture(dir, file);

    QCOMPARE(GetFromINI(section, key, defaultValue, dir.path(Ini)), expected);
}

void TestProfileFile::profileReadFillsBuffer_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("expectedBuffer");
    QTest::addColumn<int>("expectedCount");

    const QByteArray twelve = "[a]\r\nk=12\r\n";
    // The 2 bytes of the value, the NUL and 97 untouched blanks make up the 100 bytes of the
    // buffer. The count returned leaves out the NUL.
    QTest::newRow("value, NUL, blanks kept")
        << twelve << u"0"_s << 100 << QByteArray("12" + QByteArray(1, '\0') + QByteArray(97, ' ')) << 2;
    QTest::newRow("default when missing")
        << noFile << u"0"_s << 100 << QByteArray("0" + QByteArray(1, '\0') + QByteArray(98, ' ')) << 1;
    // The NUL takes up the whole capacity, so the value is found but none of it fits, and the
    // count is 0.
    QTest::newRow("capacity 1 holds only the NUL")
        << twelve << u""_s << 1 << QByteArray(1, '\0') + QByteArray(99, ' ') << 0;
    QTest::newRow("cut at capacity") << twelve << u""_s << 2
                                     << QByteArray("1" + QByteArray(1, '\0') + QByteArray(98, ' ')) << 1;
    QTest::newRow("GBK value") << QByteArray("[a]\r\nk=\xD6\xD0\xCE\xC4\r\n") << u""_s << 100
                               << QByteArray("\xD6\xD0\xCE\xC4" + QByteArray(1, '\0') + QByteArray(95, ' '))
                               << 4;
    // A capacity of 4 leaves 3 bytes beside the NUL. The third would be CE, half of the second
    // character, so 2 bytes are copied, the NUL follows at index 2, and index 3 keeps its blank.
    QTest::newRow("no half character before the NUL")
        << QByteArray("[a]\r\nk=\xD6\xD0\xCE\xC4\r\n") << u""_s << 4
        << QByteArray("\xD6\xD0" + QByteArray(1, '\0') + QByteArray(97, ' ')) << 2;
    // With no room even for the NUL, the buffer must not be written at all; a caller cannot count
    // on a terminator here.
    QTest::newRow("capacity 0 touches nothing") << twelve << u""_s << 0 << QByteArray(100, ' ') << 0;
}

void TestProfileFile::profileReadFillsBuffer()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, defaultValue);
    QFETCH(int, capacity);
    QFETCH(QByteArray, expectedBuffer);
    QFETCH(int, expectedCount);
    TempAppDir dir;
    writeFixture(dir, file);
    // The buffer has 100 bytes whatever capacity is passed, and starts out blank, so a byte
    // written past the capacity or behind the NUL shows up in the comparison.
    QByteArray buffer(100, ' ');

    const qint32 count = ProfileRead(QStringLiteral("a"), QStringLiteral("k"), defaultValue, buffer.data(),
                                     capacity, dir.path(Ini));

    QCOMPARE(count, expectedCount);
    QCOMPARE(buffer, expectedBuffer);
}

void TestProfileFile::writeChangesOnlyItsLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new file") << noFile << u"自定皮肤"_s << u"颜色"_s << u"-35"_s
                              << QByteArray("[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n\xD1\xD5\xC9\xAB=-35\r\n");
    QTest::newRow("empty file") << QByteArray("") << u"a"_s << u"k"_s << u"v"_s
                                << QByteArray("[a]\r\nk=v\r\n");
    QTest::newRow("section appended without blank line")
        << QByteArray("[a]\r\nx=1\r\n") << u"b"_s << u"k"_s << u"v"_s
        << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    // The line break has to come first; without it the new header would be glued to the old value
    // as x=1[b].
    QTest::newRow("last line gets its line break") << QByteArray("[a]\r\nx=1") << u"b"_s << u"k"_s << u"v"_s
                                                   << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    // The new line goes right behind x=1 and not in front of [b], so the comment and the blank
    // line stay with the section they precede. The caller's "A" finds [a], and the header keeps
    // its spelling.
    QTest::newRow("key added after the section's last key")
        << QByteArray("[a]\r\nx=1\r\n; about b\r\n\r\n[b]\r\ny=2\r\n") << u"A"_s << u"z"_s << u"3"_s
        << QByteArray("[a]\r\nx=1\r\nz=3\r\n; about b\r\n\r\n[b]\r\ny=2\r\n");
    QTest::newRow("key added to a section without keys")
        << QByteArray("[a]\r\n[b]\r\n") << u"a"_s << u"k"_s << u"v"_s << QByteArray("[a]\r\nk=v\r\n[b]\r\n");
    QTest::newRow("key added after a last line without line break")
        << QByteArray("[a]\r\nx=1") << u"a"_s << u"k"_s << u"v"_s << QByteArray("[a]\r\nx=1\r\nk=v\r\n");
    // The new value is two bytes longer than the old one, so the line below it has to move and
    // still arrive whole.
    QTest::newRow("value replaced in place")
        << settingsFile << u"自定皮肤"_s << u"色调"_s << u"-100"_s
        << QByteArray("[Information]\r\n\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                      "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n\xD1\xD5\xC9\xAB=-35\r\n"
                      "\xC9\xAB\xB5\xF7=-100\r\n\xC1\xC1\xB6\xC8=-10\r\n");
    // Only the replaced line gets CR LF. The LF lines, the unfinished last line and the bytes FF
    // 81 stay as they are; those two are not valid GBK before a blank and need not survive being
    // decoded and encoded again.
    QTest::newRow("other lines keep their bytes")
        << QByteArray("; note\n\n[a]\nx=1\n\xFF\x81 odd\n[b]\nx=1") << u"a"_s << u"x"_s << u"2"_s
        << QByteArray("; note\n\n[a]\nx=2\r\n\xFF\x81 odd\n[b]\nx=1");
    // The key line is written anew from the caller's key and value, which drops its indent and
    // blanks; the header line is not touched and stays [Info].
    QTest::newRow("replaced line takes the caller's spelling")
        << QByteArray("[Info]\r\n  KEY = 1 \r\n") << u"info"_s << u"key"_s << u"2"_s
        << QByteArray("[Info]\r\nkey=2\r\n");
    // The first [a] has no y, so one is added there although the second [a] holds y=1. Reading
    // also stops at the first section, so a change made in the second would never be seen.
    QTest::newRow("first of two sections") << QByteArray("[a]\r\nx=1\r\n[a]\r\ny=1\r\n") << u"a"_s << u"y"_s
                                           << u"2"_s << QByteArray("[a]\r\nx=1\r\ny=2\r\n[a]\r\ny=1\r\n");
    QTest::newRow("first of two keys") << QByteArray("[a]\r\nx=1\r\nX=2\r\n") << u"a"_s << u"x"_s << u"3"_s
                                       << QByteArray("[a]\r\nx=3\r\nX=2\r\n");
    // The file has 81 41 and the call asks for 81 61. These are different names, so a new section
    // is appended and the old k=1 is kept.
    QTest::newRow("trail byte is not a letter")
        << QByteArray("[\x81\x41]\r\nk=1\r\n") << u"乤"_s << u"k"_s << u"2"_s
        << QByteArray("[\x81\x41]\r\nk=1\r\n[\x81\x61]\r\nk=2\r\n");
    // If the trail byte 5D were taken for the closing bracket, the name would end after 81,
    // nothing would match, and a second section would be appended.
    QTest::newRow("section whose trail byte is a bracket")
        << QByteArray("[\x81\x5D]\r\nk=1\r\n") << u"乚"_s << u"k"_s << u"2"_s
        << QByteArray("[\x81\x5D]\r\nk=2\r\n");
    QTest::newRow("names lose their outer blanks")
        << noFile << u" a "_s << u"\tk "_s << u"v"_s << QByteArray("[a]\r\nk=v\r\n");
    // Names are trimmed before they are written but values are not; the blanks around a value are
    // lost only when it is read.
    QTest::newRow("value written as it stands")
        << noFile << u"a"_s << u"k"_s << u" v "_s << QByteArray("[a]\r\nk= v \r\n");
    // The emoji is a surrogate pair, two units in the QString, yet it must become one question
    // mark. The write still counts as successful.
    QTest::newRow("character outside GBK")
        << noFile << u"a"_s << u"k"_s << u"x😀"_s << QByteArray("[a]\r\nk=x?\r\n");
}

void TestProfileFile::writeChangesOnlyItsLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    writeFixture(dir, file);

    QVERIFY(ProfileWrite(section, key, value, dir.path(Ini)));

    QCOMPARE(dir.read(Ini), expected);
}

void TestProfileFile::writeRefusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    const QByteArray file = "[a]\r\nk=1\r\n";
    // Written as it stands, this value would end its own line and start a section [b] behind it,
    // which would take over the keys that follow.
    QTest::newRow("CR LF in value") << file << u"a"_s << u"k"_s << u"1\r\n[b]"_s;
    QTest::newRow("LF in value") << file << u"a"_s << u"k"_s << u"1\nx=2"_s;
    // A CR at the end of a key is not trimmed away like a blank or a tab; the call is refused.
    QTest::newRow("CR in key") << file << u"a"_s << u"k\r"_s << u"1"_s;
    QTest::newRow("LF in section") << file << u"a\nb"_s << u"k"_s << u"1"_s;
    QTest::newRow("bracket in section") << file << u"a]b"_s << u"k"_s << u"1"_s;
    // The line would be k=x=1, and since a line is split at its first =, it would read back as key
    // k with the value x=1.
    QTest::newRow("= in key") << file << u"a"_s << u"k=x"_s << u"1"_s;
    QTest::newRow("empty key") << file << u"a"_s << u""_s << u"1"_s;
    QTest::newRow("blank key") << file << u"a"_s << u" \t"_s << u"1"_s;
    // Key and value look harmless apart, but the line they form is [b=], which reads as a section
    // header.
    QTest::newRow("key opening a section") << file << u"a"_s << u"[b"_s << u"]"_s;
    QTest::newRow("refused on a new file too") << noFile << u"a"_s << u"k"_s << u"1\r\n"_s;
}

void TestProfileFile::writeRefusesWhatWouldNotReadBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    TempAppDir dir;
    writeFixture(dir, file);

    QVERIFY(!ProfileWrite(section, key, value, dir.path(Ini)));

    // Existence needs a check of its own: a null and an empty QByteArray compare equal, so the
    // comparison of contents alone would miss an empty file left behind by the refused call.
    QCOMPARE(QFile::exists(dir.path(Ini)), !file.isNull());
    QCOMPARE(dir.read(Ini), file);
}

void TestProfileFile::writtenValueReadsBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("reminder row") << u"第12行"_s << u"第2列"_s << u"2013-05-24 9:05:00"_s
                                  << u"2013-05-24 9:05:00"_s;
    QTest::newRow("empty value") << u"a"_s << u"k"_s << u""_s << u""_s;
    QTest::newRow("outer blanks are not read back") << u"a"_s << u"k"_s << u"  text \t"_s << u"text"_s;
    QTest::newRow("brackets and = in value") << u"a"_s << u"k"_s << u"[x]=y"_s << u"[x]=y"_s;
    QTest::newRow("bracket inside a section") << u"a[b"_s << u"k"_s << u"v"_s << u"v"_s;
    QTest::newRow("bracket inside a key") << u"a"_s << u"k[1]"_s << u"v"_s << u"v"_s;
    // Here brackets and letters appear as trail bytes in every place: 乚 is 81 5D with "]", 乕 is 81
    // 5B with "[", 丄 and 乤 end in A and a.
    QTest::newRow("trail bytes of brackets and letters") << u"乚乕丄"_s << u"乤"_s << u"乚"_s << u"乚"_s;
    // The header line [x=1] holds a =, so it has to be recognised as a section before it is split
    // into key and value.
    QTest::newRow("section looking like a key") << u"x=1"_s << u"k"_s << u"v"_s << u"v"_s;
    // A line ;k=v is no key k, as the reading rows show, but a caller who asks for ";k" itself
    // must find it.
    QTest::newRow("semicolon key") << u"a"_s << u";k"_s << u"v"_s << u"v"_s;
}

void TestProfileFile::writtenValueReadsBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    TempAppDir dir;
    // The [other] section already holds a k, the key used in several rows, so a write that ignored
    // the section would land there.
    dir.write(Ini, "[other]\r\nk=0\r\n");

    QVERIFY(ProfileWrite(section, key, value, dir.path(Ini)));
    // This rewrites a file that now holds the first value too. Both are read back below, so
    // neither write may disturb the other.
    QVERIFY(ProfileWrite(QStringLiteral("other"), QStringLiteral("k"), QStringLiteral("1"), dir.path(Ini)));

    // The default is a word that no row expects; a key that was lost could otherwise pass for the
    // empty value.
    QCOMPARE(GetFromINI(section, key, QStringLiteral("default"), dir.path(Ini)), expected);
    QCOMPARE(GetFromINI(QStringLiteral("other"), QStringLiteral("k"), QString(), dir.path(Ini)),
             QStringLiteral("1"));
}

void TestProfileFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("missing folder") << u"\\missing\\test.ini"_s << false;
    QTest::newRow("read-only file") << u"\\test.ini"_s << true;
    QTest::newRow("path of a folder") << u"\\folder"_s << false;
}

void TestProfileFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, literal);
    QFETCH(bool, readOnly);
    TempAppDir dir;
    dir.write(Ini, settingsFile);
    // This gives the last row a real folder at the path it writes to, and one that is not empty.
    dir.write(u"\\folder\\inside.ini", "x");
    const QString path = dir.path(literal);
    // Only the file loses its write permission, not its folder. On Linux a new file could still be
    // renamed over it, so a writer working that way has to look at the old file's permissions
    // itself.
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));

    QVERIFY(!ProfileWrite(QStringLiteral("自定皮肤"), QStringLiteral("颜色"), QStringLiteral("1"), path));
    QVERIFY(!ProfileWriteMany({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}, path,
                              FileKind::Settings));

    QCOMPARE(dir.read(Ini), settingsFile);
    // A failed write must not create the folder that was missing.
    QVERIFY(!QFile::exists(dir.path(u"\\missing")));
    // The read-only row uses the path of the fixture, which can still be read and gives -35. The
    // other two paths hold no readable file, so the empty default comes back.
    QCOMPARE(GetFromINI(QStringLiteral("自定皮肤"), QStringLiteral("颜色"), QString(), path),
             readOnly ? QStringLiteral("-35") : QString());
}

void TestProfileFile::writeManyEqualsSingleWrites_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<ProfileEntry>>("entries");

    // The loop of single writes runs zero times, so the result expected is true with no file
    // created; an empty batch is a success that leaves nothing behind.
    QTest::newRow("nothing to write") << noFile << QList<ProfileEntry>{};
    QTest::newRow("settings dialog on a new file") << noFile
                                                   << QList<ProfileEntry>{{"Information", "检测更新", "是"},
                                                                          {"自定皮肤", "颜色", "0"},
                                                                          {"自定皮肤", "色调", "0"},
                                                                          {"自定皮肤", "亮度", "0"}};
    QTest::newRow("settings dialog over its file") << settingsFile
                                                   << QList<ProfileEntry>{{"Information", "检测更新", "否"},
                                                                          {"自定皮肤", "颜色", "180"},
                                                                          {"自定皮肤", "色调", "-100"},
                                                                          {"自定皮肤", "亮度", "100"}};
    // Both entries name the same place. The second replaces the line of the first and brings its
    // own spelling, which leaves [a] with K=2.
    QTest::newRow("same key twice") << noFile << QList<ProfileEntry>{{"a", "k", "1"}, {"A", "K", "2"}};
    // The batch has to see its own earlier entries: y joins x in the new [a], m goes below k=0 in
    // [z], and the last entry turns x=1 into x=4.
    QTest::newRow("keys into a section made in the same batch")
        << QByteArray("[z]\r\nk=0")
        << QList<ProfileEntry>{
               {"a", "x", "1"}, {"b", "x", "1"}, {"a", "y", "2"}, {"z", "m", "3"}, {"a", "x", "4"}};
    // The y for "a" goes into the first [a] although the later [A] has one, and "B" finds [b] and
    // adds z behind the y written earlier in the batch.
    QTest::newRow("mixed file") << QByteArray(
                                       "k=0\n; head\n[a]\nx=1\n\n[b]\r\n[A]\r\ny=1\r\nstray\r\n[c]\r\nq=1")
                                << QList<ProfileEntry>{{"a", "y", "2"}, {"b", "y", "3"}, {"c", "q", "4"},
                                                       {"c", "r", "5"}, {"d", "k", "6"}, {"a", "x", "7"},
                                                       {"B", "z", "8"}};

    // Many mixed writes over a file that already holds some of the names.
    QRandomGenerator random(20130524);
    // Abc and aBC are one section and K and k one key, which leaves 7 x 6 = 42 places for 400
    // entries. Most entries therefore overwrite an earlier one. 乤 and 丄 must stay apart.
    const QStringList sections = {"第1行", "第2行", "Abc", "aBC", "乤", "丄", "乚", "统计项"};
    const QStringList keys = {"第1列", "第2列", "K", "k", "x", "总行数", "k[1]"};
    QList<ProfileEntry> entries;
    for (int i = 0; i < 400; ++i) {
        entries.append({sections[random.bounded(int(sections.size()))],
                        keys[random.bounded(int(keys.size()))],
                        QString::number(random.bounded(1000)) + (random.bounded(4) == 0 ? "提醒" : "")});
    }
    QTest::newRow("many writes")
        << QByteArray(
               "[\xCD\xB3\xBC\xC6\xCF\xEE]\r\n\xD7\xDC\xD0\xD0\xCA\xFD=2\r\n[ABC]\r\nk=1\r\n\r\n[x]\nx=1")
        << entries;
}

void TestProfileFile::writeManyEqualsSingleWrites()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<ProfileEntry>, entries);
    TempAppDir one;
    TempAppDir many;
    writeFixture(one, file);
    writeFixture(many, file);

    // The call stands to the left of && so that it runs even after an earlier entry has failed;
    // the other way round, the first failure would skip the remaining writes.
    bool allWritten = true;
    for (const ProfileEntry &entry : entries)
        allWritten = ProfileWrite(entry.section, entry.key, entry.value, one.path(Ini)) && allWritten;
    const bool written(ProfileWriteMany(entries, many.path(Ini), FileKind::Settings));

    QCOMPARE(written, allWritten);
    QCOMPARE(QFile::exists(many.path(Ini)), QFile::exists(one.path(Ini)));
    QCOMPARE(many.read(Ini), one.read(Ini));
}

void TestProfileFile::batchWithARefusedEntryWritesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<ProfileEntry>>("entries");

    // A favourite renamed with a pasted line break, moved to the end as the modify dialog does: had
    // the other keys been written, [3] would hold the first's address beside the third's name.
    const QByteArray favourites = "[MEUserData]\r\nIncout=3\r\n"
                                  "[1]\r\nImis1=http://a.cn\r\nImis2=a\r\nImis3=G\r\n"
                                  "[2]\r\nImis1=http://b.cn\r\nImis2=b\r\nImis3=G\r\n"
                                  "[3]\r\nImis1=http://c.cn\r\nImis2=c\r\nImis3=G\r\n";
    // Nine of the ten entries could be stored. The ninth holds a line break, and it must hold back
    // the eight before it as well as the one after it.
    QTest::newRow("a name with a line break among good entries")
        << favourites << QList<ProfileEntry>{{"MEUserData", "Incout", "3"}, {"1", "Imis1", "http://b.cn"},
                                             {"1", "Imis2", "b"},           {"1", "Imis3", "G"},
                                             {"2", "Imis1", "http://c.cn"}, {"2", "Imis2", "c"},
                                             {"2", "Imis3", "G"},           {"3", "Imis1", "http://a.cn"},
                                             {"3", "Imis2", "a\nx"},        {"3", "Imis3", "G"}};
    QTest::newRow("refused entries in between")
        << QByteArray("[a]\r\nk=1\r\n")
        << QList<ProfileEntry>{{"a", "k", "2"}, {"a", "bad=key", "3"}, {"b", "k", "x\r\ny"}, {"b", "k", "4"}};
    // The good entry comes first, so all entries have to be checked before anything reaches the
    // file.
    QTest::newRow("the last entry refused")
        << QByteArray("[a]\r\nk=1\r\n") << QList<ProfileEntry>{{"a", "k", "2"}, {"a]", "k", "3"}};
    QTest::newRow("nothing storable")
        << QByteArray("[a]\r\nk=1\r\n") << QList<ProfileEntry>{{"a]", "k", "1"}, {"a", "", "1"}};
    QTest::newRow("no file is created") << noFile << QList<ProfileEntry>{{"a", "k", "1"}, {"b", "k\r", "1"}};
}

void TestProfileFile::batchWithARefusedEntryWritesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<ProfileEntry>, entries);
    TempAppDir dir;
    writeFixture(dir, file);

    QVERIFY(!ProfileWriteMany(entries, dir.path(Ini), FileKind::Settings));

    QCOMPARE(QFile::exists(dir.path(Ini)), !file.isNull());
    QCOMPARE(dir.read(Ini), file);
}

void TestProfileFile::fullDiskFailsTheWrite_data()
{
    addBothWriteFunctions();
}

void TestProfileFile::fullDiskFailsTheWrite()
{
    QFETCH(bool, many);
    TempAppDir dir;
    // The small disk has to be in place before the fixture is written, so that the file lies on
    // it. Being declared after dir, it is also destroyed before dir.
    const SmallTmpfs disk(dir.appDir().root());
    if (!disk.whyNotMounted().isEmpty())
        QSKIP(qPrintable(disk.whyNotMounted()));
    const QByteArray old = "[a]\r\nk=1\r\n[b]\r\nk=4\r\n";
    dir.write(Ini, old);
    // The disk is filled only after the old file is on it; the other way round there would be no
    // room for the fixture.
    QVERIFY(disk.fillUp());

    QVERIFY(!writeOneKey(many, dir.path(Ini)));

    // A writer that emptied the file before writing the new bytes would have nothing left to show
    // here.
    QCOMPARE(dir.read(Ini), old);
}

void TestProfileFile::readErrorFailsTheWrite_data()
{
    addBothWriteFunctions();
}

void TestProfileFile::readErrorFailsTheWrite()
{
    QFETCH(bool, many);
    // Without the library no read would fail, the write would succeed, and the test would report
    // an error that is not there.
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    const QByteArray old = largeFile();
    dir.write(Ini, old);

    // The disk heals before the file is read back.
    {
        // The fault needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, before the write takes place.
        const DiskFault fault = DiskFault::failingReadOf(dir.path(Ini));
        QVERIFY(!writeOneKey(many, dir.path(Ini)));
    }

    // Taking the bytes read before the error for the whole file would leave a shorter file with
    // k=2, so both the length and the first key count here.
    QCOMPARE(dir.read(Ini), old);
}

QTEST_APPLESS_MAIN(TestProfileFile)
#include "tst_profile_file.moc"
