#include "favorites/favorites_file.h"
#include "favorites_fixtures.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace FavoritesFixtures;
using Outcome = FavoritesFile::Loaded::Outcome;

Q_DECLARE_METATYPE(Favorite)
Q_DECLARE_METATYPE(Outcome)

namespace {

constexpr char16_t File[] = u"\\numlist.cfg";

const QByteArray noFile;

} // namespace

class TestFavoritesFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void load_data();
    void load();
    void loadKeepsWholeValues();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void saveWritesTheLayout_data();
    void saveWritesTheLayout();
    void savedEntriesLoadBack();
    void failedSaveKeepsTheFile();
    void saveIntoVanishedFolderFails();
};

void TestFavoritesFile::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QList<Favorite>>("entries");

    QTest::newRow("no file") << noFile << Outcome::NoCount << QList<Favorite>();
    QTest::newRow("no count") << sectionsOf(2) << Outcome::NoCount << QList<Favorite>();
    QTest::newRow("empty count") << countSection("") + sectionsOf(2) << Outcome::NoCount << QList<Favorite>();
    QTest::newRow("Incout 0") << countSection("0") + sectionsOf(2) << Outcome::Entries << QList<Favorite>();
    QTest::newRow("Incout 2 of five sections")
        << countSection("2") + sectionsOf(5) << Outcome::Entries << QList<Favorite>{NewsEntry, MusicEntry};
    QTest::newRow("count larger than the sections present")
        << countSection("4") + sectionsOf(2) << Outcome::Entries << QList<Favorite>{NewsEntry, MusicEntry};
    QTest::newRow("leading zeros") << countSection("02") + sectionsOf(3) << Outcome::Entries
                                   << QList<Favorite>{NewsEntry, MusicEntry};
    QTest::newRow("bad type skipped")
        << countSection("3") + entrySection(1, "http://news.cn", News, "G") +
               entrySection(2, "http://music.com", Music, "X") + entrySection(3, "http://maps.net", Maps, "G")
        << Outcome::Entries << QList<Favorite>{NewsEntry, MapsEntry};
    QTest::newRow("g in lower case skipped")
        << countSection("2") + entrySection(1, "http://news.cn", News, "g") +
               entrySection(2, "http://music.com", Music, "M")
        << Outcome::Entries << QList<Favorite>{MusicEntry};
    QTest::newRow("missing type skipped")
        << countSection("2") + "[1]\r\nImis1=http://news.cn\r\nImis2=" + News + "\r\n" +
               entrySection(2, "http://music.com", Music, "M")
        << Outcome::Entries << QList<Favorite>{MusicEntry};
    // 新闻=头条, address with 新 闻 and a space
    QTest::newRow("name with = and Chinese")
        << countSection("1") +
               entrySection(1, "http://a.cn/\xD0\xC2 \xCE\xC5", "\xD0\xC2\xCE\xC5=\xCD\xB7\xCC\xF5", "G")
        << Outcome::Entries
        << QList<Favorite>{
               {QStringLiteral("http://a.cn/新 闻"), QStringLiteral("新闻=头条"), QStringLiteral("G")}};
    QTest::newRow("count not a number")
        << countSection("abc") + sectionsOf(2) << Outcome::Unreadable << QList<Favorite>();
    QTest::newRow("negative count") << countSection("-1") + sectionsOf(2) << Outcome::Unreadable
                                    << QList<Favorite>();
    QTest::newRow("count beyond 16 bits")
        << countSection("32768") + sectionsOf(2) << Outcome::Unreadable << QList<Favorite>();
    QTest::newRow("count with a fraction")
        << countSection("2.5") + sectionsOf(2) << Outcome::Unreadable << QList<Favorite>();
    QTest::newRow("largest count") << countSection("32767") + sectionsOf(1) << Outcome::Entries
                                   << QList<Favorite>{NewsEntry};
}

void TestFavoritesFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(Outcome, outcome);
    QFETCH(QList<Favorite>, entries);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(File, file);

    const FavoritesFile::Loaded loaded = FavoritesFile(dir.path(File)).load();
    QCOMPARE(loaded.outcome, outcome);
    QCOMPARE(loaded.entries, entries);
}

void TestFavoritesFile::loadKeepsWholeValues()
{
    TempAppDir dir;
    const QByteArray address = "http://a.cn/" + QByteArray(300, 'x');
    dir.write(File, countSection("1") + entrySection(1, address, QByteArray(250, 'n'), "M"));

    const FavoritesFile::Loaded loaded = FavoritesFile(dir.path(File)).load();
    QCOMPARE(loaded.entries, (QList<Favorite>{{address, QString(250, u'n'), QStringLiteral("M")}}));
}

void TestFavoritesFile::unreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("damagedCount"); // null: a folder stands where the file should be

    QTest::newRow("folder in the file's place") << QByteArray();
    QTest::newRow("damaged Incout") << QByteArray("2x");
}

void TestFavoritesFile::unreadableFileIsNeverWritten()
{
    QFETCH(QByteArray, damagedCount);
    TempAppDir dir;
    const QByteArray old = countSection(damagedCount) + sectionsOf(3);
    if (damagedCount.isNull())
        QVERIFY(QDir().mkpath(dir.path(File)));
    else
        dir.write(File, old);

    FavoritesFile file(dir.path(File));
    QCOMPARE(file.load().outcome, Outcome::Unreadable);
    QCOMPARE(file.save({SearchEntry}), FavoritesFile::Saved::Withheld);
    QCOMPARE(file.save({}), FavoritesFile::Saved::Withheld);
    if (damagedCount.isNull())
        QVERIFY(QFileInfo(dir.path(File)).isDir());
    else
        QCOMPARE(dir.read(File), old);
}

void TestFavoritesFile::saveWritesTheLayout_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Favorite>>("entries");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << noFile << QList<Favorite>{NewsEntry, MusicEntry} << fileOf(2);
    QTest::newRow("empty list") << noFile << QList<Favorite>() << countSection("0");
    QTest::newRow("two over five keeps sections 3 to 5")
        << fileOf(5) << QList<Favorite>{NewsEntry, MusicEntry} << countSection("2") + sectionsOf(5);
    // The second of three deleted: section 3 stays, no longer read.
    QTest::newRow("first and third over three")
        << fileOf(3) << QList<Favorite>{NewsEntry, MapsEntry}
        << countSection("2") + entrySection(1, "http://news.cn", News, "G") +
               entrySection(2, "http://maps.net", Maps, "G") + entrySection(3, "http://maps.net", Maps, "G");
    QTest::newRow("other lines of the file kept")
        << QByteArray("; mine\r\n") + fileOf(1) << QList<Favorite>{NewsEntry, MusicEntry}
        << QByteArray("; mine\r\n") + fileOf(2);
}

void TestFavoritesFile::saveWritesTheLayout()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<Favorite>, entries);
    QFETCH(QByteArray, after);
    TempAppDir dir;
    if (!before.isNull())
        dir.write(File, before);

    QCOMPARE(FavoritesFile(dir.path(File)).save(entries), FavoritesFile::Saved::Yes);
    QCOMPARE(dir.read(File), after);
}

void TestFavoritesFile::savedEntriesLoadBack()
{
    TempAppDir dir;
    dir.write(File, fileOf(5));
    const QList<Favorite> entries = {
        {QStringLiteral("http://a.cn/新 闻"), QStringLiteral("新闻=头条"), QStringLiteral("M")}, SearchEntry};

    QCOMPARE(FavoritesFile(dir.path(File)).save(entries), FavoritesFile::Saved::Yes);
    QCOMPARE(FavoritesFile(dir.path(File)).load().entries, entries);
}

void TestFavoritesFile::failedSaveKeepsTheFile()
{
    TempAppDir dir;
    dir.write(File, fileOf(2));
    QVERIFY(QFile::setPermissions(dir.path(File), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QCOMPARE(FavoritesFile(dir.path(File)).save({SearchEntry}), FavoritesFile::Saved::Failed);
    QCOMPARE(dir.read(File), fileOf(2));
}

void TestFavoritesFile::saveIntoVanishedFolderFails()
{
    TempAppDir dir;
    const QString folder = dir.path(u"\\gone");
    QVERIFY(QDir().mkpath(folder));
    FavoritesFile file(folder + QStringLiteral("/numlist.cfg"));
    QCOMPARE(file.load().outcome, Outcome::NoCount);
    QVERIFY(QDir(folder).removeRecursively());

    QCOMPARE(file.save({NewsEntry}), FavoritesFile::Saved::Failed);
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_APPLESS_MAIN(TestFavoritesFile)
#include "tst_favorites_file.moc"
