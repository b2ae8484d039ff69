/*
 * Checks how FavoritesFile reads numlist.cfg and writes it back, down to the bytes. The rows build
 * a file out of a count section and numbered entry sections, a test puts it into a temporary
 * folder of its own, and load() answers with an outcome and a list, while save() answers Yes,
 * Failed or Withheld. Two rules run through the tests: a save changes what its entries need and
 * keeps the rest of the file, and once a load has ended in Damaged or Unreadable, the same object
 * does not write that file.
 */
#include "favorites/favorites_file.h"
#include "favorites_fixtures.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace FavoritesFixtures;
using Outcome = FavoritesFile::Loaded::Outcome;

// QTest keeps the cells of a data row by metatype, and the tables below have columns of
// QList<Favorite> and Outcome.
Q_DECLARE_METATYPE(Favorite)
Q_DECLARE_METATYPE(Outcome)

namespace {

constexpr char16_t File[] = u"\\numlist.cfg";

// A null array, which the tests tell from an empty one by isNull(): null leaves the folder without
// a file, while QByteArray("") gives a file of no bytes.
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
    void nameWithALineBreakWritesNothing();
    void failedSaveKeepsTheFile();
    void saveIntoVanishedFolderFails();
};

void TestFavoritesFile::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QList<Favorite>>("entries");

    QTest::newRow("no file") << noFile << Outcome::NoCount << QList<Favorite>();
    QTest::newRow("empty file") << QByteArray("") << Outcome::NoCount << QList<Favorite>();
    QTest::newRow("blank lines only") << QByteArray(" \r\n\r\n") << Outcome::NoCount << QList<Favorite>();
    // A count of 0 is an answer in itself: the outcome is Entries with an empty list, not NoCount,
    // and the two sections after it are not read.
    QTest::newRow("Incout 0") << countSection("0") + sectionsOf(2) << Outcome::Entries << QList<Favorite>();
    QTest::newRow("Incout 2 of five sections")
        << countSection("2") + sectionsOf(5) << Outcome::Entries << QList<Favorite>{NewsEntry, MusicEntry};
    // Sections 3 and 4 are counted but absent; that is no damage, the two present are taken.
    QTest::newRow("count larger than the sections present")
        << countSection("4") + sectionsOf(2) << Outcome::Entries << QList<Favorite>{NewsEntry, MusicEntry};
    QTest::newRow("leading zeros") << countSection("02") + sectionsOf(3) << Outcome::Entries
                                   << QList<Favorite>{NewsEntry, MusicEntry};
    // An unknown type costs its own entry and does not end the read: section 2 falls away, section
    // 3 still comes through.
    QTest::newRow("bad type skipped")
        << countSection("3") + entrySection(1, "http://news.cn", News, "G") +
               entrySection(2, "http://music.com", Music, "X") + entrySection(3, "http://maps.net", Maps, "G")
        << Outcome::Entries << QList<Favorite>{NewsEntry, MapsEntry};
    // The type is compared by case, unlike the section and key names in a later row.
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
    // The top of the range: 32767 is taken, while 32768 stands among the damaged counts below.
    QTest::newRow("largest count") << countSection("32767") + sectionsOf(1) << Outcome::Entries
                                   << QList<Favorite>{NewsEntry};
    QTest::newRow("only the first section of an entry counts")
        << countSection("1") + sectionsOf(1) + entrySection(1, "http://music.com", Music, "M")
        << Outcome::Entries << QList<Favorite>{NewsEntry};
    QTest::newRow("names in other cases")
        << QByteArray("[meuserdata]\r\nINCOUT=1\r\n[1]\r\nIMIS1=http://news.cn\r\nimis2=") + News +
               "\r\nImIs3=G\r\n"
        << Outcome::Entries << QList<Favorite>{NewsEntry};

    // A count the program did not write, or none over entries, says nothing of how many entries
    // the file holds: the file is left alone, whatever entries it has.
    for (const char *count : {"abc", "-1", "-0", "+2", "2.0", "2.5", "32768", ""})
        QTest::newRow(qPrintable(QStringLiteral("count \"%1\"").arg(QLatin1String(count))))
            << countSection(count) + sectionsOf(2) << Outcome::Damaged << QList<Favorite>();
    QTest::newRow("no count over entries") << sectionsOf(2) << Outcome::Damaged << QList<Favorite>();
    // With both types unknown nothing is left of the two counted entries, and that is Damaged; in
    // the rows above one good entry was enough for Entries.
    QTest::newRow("a count and no entry of a known type")
        << countSection("2") + entrySection(1, "http://news.cn", News, "g") +
               entrySection(2, "http://music.com", Music, "X")
        << Outcome::Damaged << QList<Favorite>();
    // The name is GBK with two bytes to a character, so the NUL falls between its two characters.
    // The whole file is Damaged, although its second entry is intact.
    QTest::newRow("a NUL byte inside a name")
        << countSection("2") + entrySection(1, "http://news.cn", News.first(2) + '\0' + News.sliced(2), "G") +
               entrySection(2, "http://music.com", Music, "M")
        << Outcome::Damaged << QList<Favorite>();
    QTest::newRow("NUL bytes between entries") << countSection("2") + sectionsOf(1) + QByteArray(4096, '\0') +
                                                      entrySection(2, "http://music.com", Music, "M")
                                               << Outcome::Damaged << QList<Favorite>();
}

void TestFavoritesFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(Outcome, outcome);
    QFETCH(QList<Favorite>, entries);
    TempAppDir dir;
    // An empty file is written like any other; only a null one is left out.
    if (!file.isNull())
        dir.write(File, file);

    const FavoritesFile::Loaded loaded = FavoritesFile(dir.path(File)).load();
    QCOMPARE(loaded.outcome, outcome);
    QCOMPARE(loaded.entries, entries);
}

// Long values come back uncut: an address of 12 + 300 = 312 characters and a name of 250.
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
    QTest::addColumn<QByteArray>("file"); // null: a folder stands where the file should be
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("folder in the file's place") << QByteArray() << Outcome::Unreadable;
    QTest::newRow("damaged Incout") << countSection("2x") + sectionsOf(3) << Outcome::Damaged;
    QTest::newRow("no Incout") << sectionsOf(3) << Outcome::Damaged;
    // The count is 1, so the NUL bytes and sections 2 and 3 lie behind the last counted entry, and
    // the file is Damaged even so. sliced() drops section 1 from the three, as fileOf(1) has
    // brought it.
    QTest::newRow("NUL bytes between entries")
        << fileOf(1) + QByteArray(4096, '\0') + sectionsOf(3).sliced(sectionsOf(1).size())
        << Outcome::Damaged;
}

void TestFavoritesFile::unreadableFileIsNeverWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(Outcome, outcome);
    TempAppDir dir;
    if (file.isNull())
        QVERIFY(QDir().mkpath(dir.path(File)));
    else
        dir.write(File, file);

    // The load and both saves must go through one object, because Withheld follows from what its
    // load found.
    FavoritesFile favorites(dir.path(File));
    QCOMPARE(favorites.load().outcome, outcome);
    QCOMPARE(favorites.save({SearchEntry}), FavoritesFile::Saved::Withheld);
    // An empty list is withheld too; a count of 0 written here would hide entries that are still
    // in the file.
    QCOMPARE(favorites.save({}), FavoritesFile::Saved::Withheld);
    if (file.isNull())
        QVERIFY(QFileInfo(dir.path(File)).isDir());
    else
        QCOMPARE(dir.read(File), file);
}

void TestFavoritesFile::saveWritesTheLayout_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Favorite>>("entries");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << noFile << QList<Favorite>{NewsEntry, MusicEntry} << fileOf(2);
    // Saving nothing still makes the file, with a count of 0, so a later load gives Entries
    // instead of NoCount.
    QTest::newRow("empty list") << noFile << QList<Favorite>() << countSection("0");
    // The count drops from 5 to 2 and the surplus sections stay as they were. They are out of use
    // because a load stops at the count.
    QTest::newRow("two over five keeps sections 3 to 5")
        << fileOf(5) << QList<Favorite>{NewsEntry, MusicEntry} << countSection("2") + sectionsOf(5);
    // The second of three deleted: section 3 stays, no longer read.
    QTest::newRow("first and third over three")
        << fileOf(3) << QList<Favorite>{NewsEntry, MapsEntry}
        << countSection("2") + entrySection(1, "http://news.cn", News, "G") +
               entrySection(2, "http://maps.net", Maps, "G") + entrySection(3, "http://maps.net", Maps, "G");
    // The comment line before the first section keeps its place, while the count goes from 1 to 2
    // and section 2 is added.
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

    // No load goes before this save, so save() has to deal with the file's present content by
    // itself.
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
    // A second object reads the file, so the entries can only come from the disk. Saved over five
    // sections, the two come back alone, with the space in the address and the = in the name
    // intact.
    QCOMPARE(FavoritesFile(dir.path(File)).load().entries, entries);
}

// A name that cannot stand on one line fails the whole save: no section is half rewritten.
void TestFavoritesFile::nameWithALineBreakWritesNothing()
{
    TempAppDir dir;
    dir.write(File, fileOf(3));
    const Favorite renamed{NewsEntry.address, QStringLiteral("新\n闻"), NewsEntry.type};

    // The bad name stands last on purpose: a save that wrote entry by entry would have replaced
    // sections 1 and 2 before reaching it.
    QCOMPARE(FavoritesFile(dir.path(File)).save({MusicEntry, MapsEntry, renamed}),
             FavoritesFile::Saved::Failed);
    QCOMPARE(dir.read(File), fileOf(3));
}

void TestFavoritesFile::failedSaveKeepsTheFile()
{
    TempAppDir dir;
    dir.write(File, fileOf(2));
    // Nobody may write the file now, while its folder stays as it was.
    QVERIFY(QFile::setPermissions(dir.path(File), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QCOMPARE(FavoritesFile(dir.path(File)).save({SearchEntry}), FavoritesFile::Saved::Failed);
    QCOMPARE(dir.read(File), fileOf(2));
}

void TestFavoritesFile::saveIntoVanishedFolderFails()
{
    // The folder is there for the load and gone before the save. The save must fail without making
    // the folder anew.
    TempAppDir dir;
    const QString folder = dir.path(u"\\gone");
    QVERIFY(QDir().mkpath(folder));
    FavoritesFile file(folder + QStringLiteral("/numlist.cfg"));
    // A missing file in an existing folder is NoCount, which does not withhold a later save; so
    // the Failed below comes from the folder alone.
    QCOMPARE(file.load().outcome, Outcome::NoCount);
    QVERIFY(QDir(folder).removeRecursively());

    QCOMPARE(file.save({NewsEntry}), FavoritesFile::Saved::Failed);
    QVERIFY(!QFileInfo::exists(folder));
}

// The tests touch files and values only, so this main creates no application object. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestFavoritesFile)
#include "tst_favorites_file.moc"
