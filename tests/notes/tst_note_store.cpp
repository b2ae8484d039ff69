/*
 * Checks how notes are kept on disk: an index, Txt.ini, with one title per line, and one file per
 * note under Data\Txt, both in GBK with CR LF line ends. The tests write raw bytes and read them
 * through the store, or save through the store and compare the raw bytes, so both directions are
 * pinned to the same format. The store also remembers the index as it last read or wrote it, which
 * is how it notices a change made elsewhere. The title rules decide which titles may become file
 * names at all.
 */
#include "notes/note_store.h"
#include "notes/note_title.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// 日记 in GBK.
const QByteArray DiaryGbk = "\xC8\xD5\xBC\xC7";

} // namespace

// Tests that touch files each create their own temporary application folder, so they share no
// state and can run in any order.
class TestNoteStore : public QObject
{
    Q_OBJECT
private:
    // Has to run before a note is saved: the store does not create this folder, and writeNote
    // fails without it.
    static void makeNoteFolder(const TempAppDir &dir) { QVERIFY(QDir().mkpath(dir.path(u"\\Data\\Txt"))); }

private Q_SLOTS:
    void loadsTheIndex_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        // The same titles as above: a missing final CR LF loses no title and adds none.
        QTest::newRow("last line without CR LF") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("blank line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("lone CR and LF stay in their line")
            << QByteArray("a\rb\nc\r\nd\r\n") << QStringList{"a\rb\nc", "d"};
        // Splitting at CR LF gives "a", "" and "". Only the last piece, which merely follows the
        // final line end, is dropped, so one blank title remains.
        QTest::newRow("only the last empty piece goes") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("GBK") << DiaryGbk + "\r\n" << QStringList{"日记"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void loadsTheIndex()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        TempAppDir dir;
        dir.write(u"\\Txt.ini", bytes);
        QCOMPARE(NoteStore(dir.appDir()).loadIndex(), titles);
    }

    void missingOrUnreadableIndexLoadsEmpty()
    {
        TempAppDir dir;
        NoteStore store(dir.appDir());
        // A missing index and an unreadable one both load as an empty list; only indexState,
        // checked below, tells the unreadable one apart.
        QCOMPARE(store.loadIndex(), QStringList());
        // A folder in its place exists but cannot be read, even by root.
        QVERIFY(QDir().mkpath(dir.path(u"\\Txt.ini")));
        QCOMPARE(store.loadIndex(), QStringList());
        QCOMPARE(store.indexState(), NoteStore::IndexState::Unreadable);
    }

    void writesTheIndexLineByLine()
    {
        TempAppDir dir;
        NoteStore store(dir.appDir());
        // Blank and repeated titles are written as they stand. Merging or skipping them would
        // shift the rows after them.
        QVERIFY(store.writeIndex({"a", "", "日记", "a"}));
        QCOMPARE(dir.read(u"\\Txt.ini"), "a\r\n\r\n" + DiaryGbk + "\r\na\r\n");
        // An empty list leaves an index of zero bytes, not a missing file.
        QVERIFY(store.writeIndex({}));
        QVERIFY(QFile::exists(dir.path(u"\\Txt.ini")));
        QCOMPARE(dir.read(u"\\Txt.ini"), QByteArray());
        QCOMPARE(store.loadIndex(), QStringList());
    }

    void aFailedIndexWriteKeepsTheOldIndex()
    {
        TempAppDir dir;
        dir.write(u"\\Txt.ini", "a\r\nb\r\n");
        // Without write permission writeIndex has to report failure, while reading stays allowed,
        // so loadIndex still gives both titles.
        QFile::setPermissions(dir.path(u"\\Txt.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        NoteStore store(dir.appDir());
        QCOMPARE(store.loadIndex(), QStringList({"a", "b"}));
        QVERIFY(!store.writeIndex({"b"}));
        // The old bytes have to be whole: a failed write may neither truncate the index nor leave
        // part of the new list in it.
        QCOMPARE(dir.read(u"\\Txt.ini"), QByteArray("a\r\nb\r\n"));
    }

    void savesAndOpensANote()
    {
        TempAppDir dir;
        makeNoteFolder(dir);
        NoteStore store(dir.appDir());
        // The file gets one CR LF more than the text, and opening takes exactly one away: "abc" is
        // stored as "abc\r\n" and comes back as "abc".
        QVERIFY(store.writeNote("x", "abc"));
        QCOMPARE(dir.read(u"\\Data\\Txt\\x.txt"), QByteArray("abc\r\n"));
        const NoteStore::OpenedNote note = store.openNote("x");
        QCOMPARE(note.outcome, NoteStore::OpenedNote::Outcome::Opened);
        QCOMPARE(note.content, QStringLiteral("abc"));

        // A second save replaces the note; the line end is added again after a final one.
        QVERIFY(store.writeNote("x", "ab\r\n"));
        QCOMPARE(dir.read(u"\\Data\\Txt\\x.txt"), QByteArray("ab\r\n\r\n"));
        QCOMPARE(store.openNote("x").content, QStringLiteral("ab\r\n"));
        // The title is converted to GBK only inside the index; the note's file name keeps the
        // characters, while its content is GBK.
        QVERIFY(store.writeNote("日记", "日记"));
        QCOMPARE(dir.read(u"\\Data\\Txt\\日记.txt"), DiaryGbk + "\r\n");
    }

    // What a note's file holds, and the text read back from it: saving that text again gives the
    // same bytes, so a note does not grow by a line at each save.
    void aNoteReadBackIsWhatWasSaved_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << QByteArray("abc\r\n") << QStringLiteral("abc");
        QTest::newRow("ending in a line break")
            << QByteArray("a\r\nb\r\n\r\n") << QStringLiteral("a\r\nb\r\n");
        // Two line ends in the file mean a text of one line end; the next row, with a single one,
        // means an empty text.
        QTest::newRow("only a line break") << QByteArray("\r\n\r\n") << QStringLiteral("\r\n");
        QTest::newRow("empty text") << QByteArray("\r\n") << QString();
        QTest::newRow("GBK") << DiaryGbk + "\r\n" << QStringLiteral("日记");
    }
    void aNoteReadBackIsWhatWasSaved()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Both conversions are static and work on bytes alone, so no folder is needed. A null and
        // an empty QString compare equal here.
        QCOMPARE(NoteStore::fileText(bytes), text);
        QCOMPARE(NoteStore::fileBytes(text), bytes);
    }

    // Written by another program: only a final CR LF is the file's own; anything else is text.
    void aFileOfAnotherProgramKeepsItsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("no final line break") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("a final LF") << QByteArray("abc\n") << QStringLiteral("abc\n");
        QTest::newRow("a final CR") << QByteArray("abc\r") << QStringLiteral("abc\r");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("GBK without line break") << DiaryGbk << QStringLiteral("日记");
    }
    void aFileOfAnotherProgramKeepsItsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Only reading is checked. Saving would add a CR LF, so "abc" would become "abc\r\n" and
        // not match the original bytes.
        QCOMPARE(NoteStore::fileText(bytes), text);
    }

    // Dots in a title are part of its name; the note opens, saves and goes like any other.
    void aTitleWithDotsIsANote()
    {
        TempAppDir dir;
        makeNoteFolder(dir);
        // 想法... in GBK, and its note file 想法....txt holding 想.
        dir.write(u"\\Data\\Txt\\想法....txt", "\xCF\xEB\r\n");
        NoteStore store(dir.appDir());
        const NoteStore::OpenedNote note = store.openNote("想法...");
        QCOMPARE(note.outcome, NoteStore::OpenedNote::Outcome::Opened);
        QCOMPARE(note.content, QStringLiteral("想"));
        QVERIFY(store.writeNote("想法...", "想法"));
        // These four bytes are 想法 in GBK, followed by the store's own line end.
        QCOMPARE(dir.read(u"\\Data\\Txt\\想法....txt"), QByteArray("\xCF\xEB\xB7\xA8\r\n"));
        store.removeNote("想法...");
        // An empty folder shows that saving and removing used the same name: had either one
        // trimmed the dots, a file would be left behind.
        QCOMPARE(QDir(dir.path(u"\\Data\\Txt")).entryList(QDir::Files), QStringList());
    }

    void aNoteWithoutItsFolderIsNotSaved()
    {
        TempAppDir dir;
        NoteStore store(dir.appDir());
        // Saving reports failure instead of creating the missing folder.
        QVERIFY(!store.writeNote("x", "abc"));
        QVERIFY(!QFile::exists(dir.path(u"\\Data\\Txt\\x.txt")));
    }

    void removingANoteLeavesTheOthers()
    {
        TempAppDir dir;
        makeNoteFolder(dir);
        NoteStore store(dir.appDir());
        QVERIFY(store.writeNote("x", "abc"));
        QVERIFY(store.writeNote("y", "def"));
        store.removeNote("x");
        // Removing a note that has no file does nothing and leaves the others alone.
        store.removeNote("missing");
        QCOMPARE(store.openNote("x").outcome, NoteStore::OpenedNote::Outcome::Missing);
        QCOMPARE(store.openNote("y").outcome, NoteStore::OpenedNote::Outcome::Opened);
    }

    void seesTheIndexChangedByHand()
    {
        TempAppDir dir;
        NoteStore store(dir.appDir());
        // No index yet is an empty list.
        QCOMPARE(store.indexState(), NoteStore::IndexState::AsLastSeen);
        dir.write(u"\\Txt.ini", "a\r\n");
        QCOMPARE(store.indexState(), NoteStore::IndexState::Changed);
        // Called for its side effect: reading the index makes its present content the one last
        // seen, so the state goes back from Changed to AsLastSeen.
        store.loadIndex();
        QCOMPARE(store.indexState(), NoteStore::IndexState::AsLastSeen);
        // The store's own write counts as seen too, so it is not mistaken for an edit made
        // elsewhere.
        QVERIFY(store.writeIndex({"a", "b"}));
        QCOMPARE(store.indexState(), NoteStore::IndexState::AsLastSeen);
        dir.write(u"\\Txt.ini", "a\r\nb\r\nc\r\n");
        QCOMPARE(store.indexState(), NoteStore::IndexState::Changed);
    }

    void titlesThatCannotBeFileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fileName");
        QTest::newRow("plain") << "购物清单" << true;
        QTest::newRow("blanks and dots") << "a b.c" << true;
        QTest::newRow("ellipsis") << "未完……" << true;
        // Only real device names are refused. The rows further down show that case does not
        // matter, and that a blank or an extension after the name does not make it usable.
        QTest::newRow("COM0 is no device") << "COM0" << true;
        QTest::newRow("console as a word") << "console" << true;
        // The ".txt" counts towards the length: 250 + 4 = 254 bytes pass, while the 252 + 4 = 256
        // of the "too long" row do not.
        QTest::newRow("254 bytes with .txt") << QString(250, u'a') << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dots inside") << "a..b" << true;
        QTest::newRow("trailing dots") << "想法..." << true;
        QTest::newRow("leading dots") << "..a" << true;
        QTest::newRow("three dots") << "..." << true;
        // Only one or two dots alone are refused, since these name the folder itself and its
        // parent; three dots are an ordinary name.
        QTest::newRow("here") << "." << false;
        QTest::newRow("up") << ".." << false;
        QTest::newRow("up and out") << "../../etc/x" << false;
        QTest::newRow("drive") << "C:x" << false;
        QTest::newRow("star") << "a*" << false;
        QTest::newRow("question mark, as GBK stores the unknown") << "a?" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("angles") << "<b>" << false;
        QTest::newRow("bar") << "a|b" << false;
        QTest::newRow("line break") << "a\nb" << false;
        // The length is given explicitly because a string read up to its first nul would be just
        // "a", a title that is allowed.
        QTest::newRow("nul") << QStringView(u"a\0b", 3).toString() << false;
        QTest::newRow("device") << "con" << false;
        QTest::newRow("device with blank and dot") << "NUL .a" << false;
        QTest::newRow("numbered device") << "lpt1" << false;
        QTest::newRow("too long") << QString(252, u'a') << false;
        QTest::newRow("empty") << "" << false;
    }
    void titlesThatCannotBeFileNames()
    {
        QFETCH(QString, title);
        QFETCH(bool, fileName);
        QCOMPARE(NoteTitle::canBeFileName(title), fileName);
    }

    void anUnsafeTitleNeverReachesAPath()
    {
        TempAppDir dir;
        makeNoteFolder(dir);
        // Where Data\Txt\..\..\vlbr.txt would lead.
        dir.write(u"\\vlbr.txt", "outside");
        NoteStore store(dir.appDir());
        // Both separators are tried, and each of the three operations has to turn the title down
        // by itself.
        for (const QString &title : QStringList{"../../vlbr", "..\\..\\vlbr"}) {
            QVERIFY(!store.writeNote(title, "x"));
            QCOMPARE(store.openNote(title).outcome, NoteStore::OpenedNote::Outcome::Missing);
            store.removeNote(title);
        }
        // Checked after the loop, so it covers writing and removing alike: the file outside is
        // neither changed nor deleted, and the next line shows that nothing was created inside the
        // note folder.
        QCOMPARE(dir.read(u"\\vlbr.txt"), QByteArray("outside"));
        QCOMPARE(QDir(dir.path(u"\\Data\\Txt")).entryList(QDir::Files), QStringList());
    }

    void aStoredTitleIsWhatGbkKeeps()
    {
        QCOMPARE(NoteTitle::stored(u"日记"), QStringLiteral("日记"));
        // The emoji becomes a single "?". As no file name may hold that character, the title is
        // refused, which the next line checks.
        QCOMPARE(NoteTitle::stored(u"a😀"), QStringLiteral("a?"));
        QVERIFY(!NoteTitle::canBeFileName(NoteTitle::stored(u"a😀")));
    }
};

// No application object is created; files and strings do not need one.
QTEST_APPLESS_MAIN(TestNoteStore)
#include "tst_note_store.moc"
