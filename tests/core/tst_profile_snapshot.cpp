/*
 * Tests ProfileSnapshot, which loads an INI file once and then answers lookups from memory. The
 * main test has no column of expected values: it asks ProfileRead the same question about the same
 * file and requires the same text, so the two cannot drift apart unnoticed in these cases. The
 * other tests cover what a snapshot does differently, namely uncut values by default, answers that
 * outlive a change of the file, and a flag for a file that could not be read.
 */
#include "core/gbk_codec.h"
#include "core/profile_file.h"
#include "core/profile_snapshot.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Ini[] = u"\\test.ini";

const QByteArray noFile;

// What ProfileRead copies into a buffer of this capacity, as text.
QString readByProfileRead(const QString &section, const QString &key, const QString &defaultValue,
                          qint32 capacity, const QString &path)
{
    // The buffer gets at least one byte, so that a capacity of 0 still comes with a real address.
    // ProfileRead is passed the 0 itself and returns a count of 0, which gives empty text.
    QByteArray buffer(qMax(capacity, 1), '\0');
    const qint32 count = ProfileRead(section, key, defaultValue, buffer.data(), capacity, path);
    return GbkCodec::decode(QByteArrayView(buffer).first(count));
}

} // namespace

class TestProfileSnapshot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersAsProfileRead_data();
    void answersAsProfileRead();
    void defaultCapacityKeepsTheWholeValue();
    void fileIsReadOnce();
    void unreadableFileGivesDefaults();
};

void TestProfileSnapshot::answersAsProfileRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("capacity");

    // [Information] 检测更新=是
    const QByteArray settings = "[Information]\r\n\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n";
    // Most rows use 255, which leaves 254 bytes for the value beside the NUL that ProfileRead
    // writes.
    QTest::newRow("no file") << noFile << u"a"_s << u"k"_s << u"d"_s << 255;
    QTest::newRow("GBK names and value") << settings << u"Information"_s << u"检测更新"_s << u""_s << 255;
    QTest::newRow("section in lower case") << settings << u"information"_s << u"检测更新"_s << u""_s << 255;
    QTest::newRow("missing key") << settings << u"Information"_s << u"颜色"_s << u"0"_s << 255;
    QTest::newRow("empty value is not the default")
        << QByteArray("[a]\r\nk=\r\n") << u"a"_s << u"k"_s << u"d"_s << 255;
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ a ]  \r\n\t k \t= \t v w \t\r\n") << u"a"_s << u"k"_s << u""_s << 255;
    QTest::newRow("only the first of two sections")
        << QByteArray("[a]\r\nx=1\r\n[b]\r\n[A]\r\ny=2\r\nx=3\r\n") << u"a"_s << u"y"_s << u"d"_s << 255;
    // Loading the whole file must not let the repeated section overwrite the first: the answer is
    // 1, not 3.
    QTest::newRow("first section's key, not the repeat's")
        << QByteArray("[a]\r\nx=1\r\n[b]\r\n[A]\r\nx=3\r\n") << u"A"_s << u"x"_s << u"d"_s << 255;
    QTest::newRow("only the first of two keys")
        << QByteArray("[a]\r\nx=1\r\nX=2\r\n") << u"a"_s << u"X"_s << u""_s << 255;
    QTest::newRow("key before any section")
        << QByteArray("k=1\r\n[a]\r\n") << u"a"_s << u"k"_s << u"d"_s << 255;
    QTest::newRow("value holding =") << QByteArray("[a]\r\nk=b=c\r\n") << u"a"_s << u"k"_s << u""_s << 255;
    QTest::newRow("commented-out key") << QByteArray("[a]\r\n;k=2\r\n") << u"a"_s << u"k"_s << u"d"_s << 255;
    QTest::newRow("bracket without close is no section")
        << QByteArray("[a]\r\n[b=1\r\n") << u"a"_s << u"[b"_s << u""_s << 255;
    // 丄 is 81 41 and 乤 is 81 61: folding the trail byte would make them one name.
    QTest::newRow("trail byte is not a letter")
        << QByteArray("[\x81\x41]\r\nk=1\r\n") << u"乤"_s << u"k"_s << u"d"_s << 255;
    // The snapshot writes no NUL but has to leave room for one all the same: 254 of the 300 bytes
    // come back, not 255.
    QTest::newRow("300 bytes through 255")
        << QByteArray("[a]\r\nk=" + QByteArray(300, 'x') + "\r\n") << u"a"_s << u"k"_s << u""_s << 255;
    // 中 is D6 D0: a capacity of 255 would cut it in half.
    QTest::newRow("no half character") << QByteArray("[a]\r\nk=" + QByteArray(253, 'x') + "\xD6\xD0\r\n")
                                       << u"a"_s << u"k"_s << u""_s << 255;
    QTest::newRow("capacity 1") << QByteArray("[a]\r\nk=12\r\n") << u"a"_s << u"k"_s << u""_s << 1;
    // The result is empty, neither 12 nor the default, since a capacity of 0 has no room for
    // either.
    QTest::newRow("capacity 0") << QByteArray("[a]\r\nk=12\r\n") << u"a"_s << u"k"_s << u"d"_s << 0;
    // The capacity applies to the default as well: 4 less the NUL leaves 3 bytes, so "default"
    // becomes "def".
    QTest::newRow("default cut too") << noFile << u"a"_s << u"k"_s << u"default"_s << 4;
}

void TestProfileSnapshot::answersAsProfileRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(int, capacity);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);

    const ProfileSnapshot snapshot(dir.path(Ini), FileKind::Settings);
    // This holds for the row without a file too: a missing file counts as readable and empty, not
    // as an error.
    QVERIFY(snapshot.isReadable());
    QCOMPARE(snapshot.value(section, key, defaultValue, capacity),
             readByProfileRead(section, key, defaultValue, capacity, dir.path(Ini)));
}

void TestProfileSnapshot::defaultCapacityKeepsTheWholeValue()
{
    TempAppDir dir;
    // 中 followed by 300 x
    dir.write(Ini, "[a]\r\nk=\xD6\xD0" + QByteArray(300, 'x') + "\r\n");
    // Without a capacity argument nothing is cut: all 302 bytes come back, more than the 254 that
    // GetFromINI would give.
    QCOMPARE(ProfileSnapshot(dir.path(Ini), FileKind::Settings).value(u"a"_s, u"k"_s),
             u"中"_s + QString(300, u'x'));
}

void TestProfileSnapshot::fileIsReadOnce()
{
    TempAppDir dir;
    dir.write(Ini, "[a]\r\nk=1\r\n");
    const ProfileSnapshot snapshot(dir.path(Ini), FileKind::Settings);
    // The write has to come after the snapshot is made and has to succeed, or the old value below
    // would prove nothing.
    QVERIFY(ProfileWrite(u"a"_s, u"k"_s, u"2"_s, dir.path(Ini)));
    QCOMPARE(snapshot.value(u"a"_s, u"k"_s), u"1"_s);
}

void TestProfileSnapshot::unreadableFileGivesDefaults()
{
    TempAppDir dir;
    // A folder in the file's place cannot be read, not even by an administrator.
    QVERIFY(QDir().mkpath(dir.path(Ini)));
    const ProfileSnapshot snapshot(dir.path(Ini), FileKind::Settings);
    // Lookups still work after a failed load and give the default, so only this flag tells a
    // caller that the file was there but could not be read.
    QVERIFY(!snapshot.isReadable());
    QCOMPARE(snapshot.value(u"a"_s, u"k"_s, u"d"_s), u"d"_s);
}

QTEST_APPLESS_MAIN(TestProfileSnapshot)
#include "tst_profile_snapshot.moc"
