/*
 * Checks what readFile returns for each kind of thing that can stand at a path, how its outcome
 * becomes a text for the user, and how file bytes are decoded or turned into GBK by their byte
 * order mark. A function ending in _data fills a table, and its partner runs once per row,
 * fetching the columns by name, so names and types must agree between the two. Enums cross the
 * table as int, a type the test library already knows. The last test joins both halves:
 * readGbkFile reads a file from disk and converts it in one call.
 */
#include "core/file_read.h"
#include "core/file_text.h"
#include "support/temp_app_dir.h"
#include <QTest>

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using Outcome = FileRead::Outcome;

namespace {

// As a qint64 it makes products such as 300 * MiB 64-bit, and of the type the size column expects.
constexpr qint64 MiB = 1024 * 1024;

// What stands at the path the test reads.
enum class Setup
{
    File,          // the bytes
    Nothing,       // no file
    NoFolder,      // not even its folder
    Folder,        // a folder
    Pipe,          // a named pipe (FIFO) that nothing writes to
    LinkToZeros,   // a link to /dev/zero
    LinkToFile,    // a link to a file holding the bytes
    LinkToNothing, // a link to a file that is not there
    SizeOf,        // a file of `size` zero bytes, sparse, so that a large one costs no disk
};

// "中文\r\n" in GBK.
const QByteArray chinese = "\xD6\xD0\xCE\xC4\r\n";

} // namespace

class TestFileRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsOnlyRegularFilesWithinTheirCap_data();
    void readsOnlyRegularFilesWithinTheirCap();
    void problemSaysWhy_data();
    void problemSaysWhy();
    void decodesByTheByteOrderMark_data();
    void decodesByTheByteOrderMark();
    void profileBytesBecomeGbk_data();
    void profileBytesBecomeGbk();
    void readGbkFileTellsOfLostCharacters();
};

// Columns are size-checked by type when a row is streamed, hence qint64(0) instead of a plain 0.
// Only SizeOf rows use the size; the others carry 0.
void TestFileRead::readsOnlyRegularFilesWithinTheirCap_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("outcome");

    const int settings = int(FileKind::Settings);
    const int note = int(FileKind::Note);
    QTest::newRow("a file") << int(Setup::File) << qint64(0) << settings << int(Outcome::Read);
    QTest::newRow("no file") << int(Setup::Nothing) << qint64(0) << settings << int(Outcome::Missing);
    QTest::newRow("no folder") << int(Setup::NoFolder) << qint64(0) << settings << int(Outcome::Missing);
    QTest::newRow("a folder") << int(Setup::Folder) << qint64(0) << settings << int(Outcome::NotRegular);
    // A plain blocking open of a FIFO for reading waits until a writer opens it, so a reader that
    // opened first and looked at the type afterwards would hang on this row instead of failing it.
    QTest::newRow("a pipe, which would wait for a writer for ever")
        << int(Setup::Pipe) << qint64(0) << settings << int(Outcome::NotRegular);
    // A device reports a size of 0, so a check of the size alone would let it through. The type of
    // the link's target has to be looked at as well, while an ordinary file behind a link is still
    // read.
    QTest::newRow("a link to /dev/zero, which would read without end")
        << int(Setup::LinkToZeros) << qint64(0) << note << int(Outcome::NotRegular);
    QTest::newRow("a link to a file")
        << int(Setup::LinkToFile) << qint64(0) << settings << int(Outcome::Read);
    QTest::newRow("a link to nothing")
        << int(Setup::LinkToNothing) << qint64(0) << settings << int(Outcome::Missing);
    // The cap is inclusive: 1,048,576 bytes are read, and the next row's 1,048,577 are too large.
    QTest::newRow("settings of 1 MB") << int(Setup::SizeOf) << MiB << settings << int(Outcome::Read);
    QTest::newRow("settings of 1 MB and a byte")
        << int(Setup::SizeOf) << MiB + 1 << settings << int(Outcome::TooLarge);
    // These kinds share the 1 MB cap of the settings. The rows carry the kind's number in their
    // name, as they are made in a loop and a failure must still tell which kind it was.
    for (const FileKind kind : {FileKind::Skin, FileKind::LinkList, FileKind::Cursor, FileKind::OfflinePage})
        QTest::addRow("kind %d of 1 MB and a byte", int(kind))
            << int(Setup::SizeOf) << MiB + 1 << int(kind) << int(Outcome::TooLarge);
    // Exactly 64 * 1,048,576 = 67,108,864 bytes still pass for a note. The loop below adds one
    // byte and expects a refusal for the five kinds with this cap.
    QTest::newRow("a note of 64 MB") << int(Setup::SizeOf) << 64 * MiB << note << int(Outcome::Read);
    for (const FileKind kind :
         {FileKind::Favorites, FileKind::Reminders, FileKind::NoteIndex, FileKind::Note, FileKind::Bookmarks})
        QTest::addRow("kind %d of 64 MB and a byte", int(kind))
            << int(Setup::SizeOf) << 64 * MiB + 1 << int(kind) << int(Outcome::TooLarge);
    QTest::newRow("a dropped file of 300 MB")
        << int(Setup::SizeOf) << 300 * MiB << note << int(Outcome::TooLarge);
}

// Builds the wanted state at the path, reads it once and compares outcome, bytes and usability.
// The expected bytes stay empty unless a case fills them, so a refused or missing file must also
// come back with no bytes at all.
void TestFileRead::readsOnlyRegularFilesWithinTheirCap()
{
    QFETCH(int, setup);
    QFETCH(qint64, size);
    QFETCH(int, kind);
    QFETCH(int, outcome);
    TempAppDir dir;
    const QString path = dir.path(u"\\vlbr.ini");
    // Differs from path only for NoFolder; the other cases prepare something at path, or leave it
    // empty, and read that.
    QString readPath = path;
    QByteArray expected;
    switch (Setup(setup)) {
    case Setup::File:
        dir.write(u"\\vlbr.ini", chinese);
        expected = chinese;
        break;
    case Setup::Nothing:
        break;
    case Setup::NoFolder:
        readPath = dir.path(u"\\missing\\vlbr.ini");
        break;
    case Setup::Folder:
        // Writing a file beneath the name makes vlbr.ini itself a folder.
        dir.write(u"\\vlbr.ini\\inside.ini", chinese);
        break;
    case Setup::Pipe:
        // mkfifo takes the path in the file system's encoding and returns 0 on success. A failure
        // ends the test here, before a read that would then report Missing for the wrong reason.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Setup::LinkToZeros:
        // The target comes first and the name of the new link second.
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
        break;
    case Setup::LinkToFile:
        dir.write(u"\\other.ini", chinese);
        QVERIFY(QFile::link(dir.path(u"\\other.ini"), path));
        expected = chinese;
        break;
    case Setup::LinkToNothing:
        // Making a link does not need its target to exist. Nothing writes other.ini here, so the
        // link dangles and the read must say Missing, not NotRegular.
        QVERIFY(QFile::link(dir.path(u"\\other.ini"), path));
        break;
    case Setup::SizeOf: {
        QFile file(path);
        // Growing an empty file fills it with zero bytes. The file object lives only in this
        // block, so it is closed before readFile opens the path.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        // Only rows that expect a successful read build the comparison buffer; for the 300 MB row
        // none is allocated and the expected bytes stay empty.
        if (Outcome(outcome) == Outcome::Read)
            expected = QByteArray(size, '\0');
        break;
    }
    }

    const FileRead read = readFile(readPath, FileKind(kind));

    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.bytes, expected);
    // Missing counts as usable along with Read: a file that is not there yet is an empty start,
    // not a problem.
    QCOMPARE(read.isUsable(), Outcome(outcome) == Outcome::Read || Outcome(outcome) == Outcome::Missing);
}

// The error column matters for Unreadable only and is 0 elsewhere. Read and Missing have no
// problem to tell, so their text is empty.
void TestFileRead::problemSaysWhy_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("problem");

    const int settings = int(FileKind::Settings);
    QTest::newRow("read") << int(Outcome::Read) << settings << 0 << QString();
    QTest::newRow("missing") << int(Outcome::Missing) << settings << 0 << QString();
    QTest::newRow("no regular file") << int(Outcome::NotRegular) << settings << 0
                                     << u"它不是普通文件，而是文件夹、管道、设备或指向它们的链接"_s;
    // The limit named in the text follows the kind: 1 MB for settings here, 64 MB for favourites
    // in the next row.
    QTest::newRow("settings too large")
        << int(Outcome::TooLarge) << settings << 0 << u"它大于这种文件 1 MB 的上限"_s;
    QTest::newRow("favourites too large")
        << int(Outcome::TooLarge) << int(FileKind::Favorites) << 0 << u"它大于这种文件 64 MB 的上限"_s;
    // EACCES has a sentence of its own; another error, such as EIO below, gets the general
    // sentence with the system's message in brackets.
    QTest::newRow("no right to read")
        << int(Outcome::Unreadable) << settings << EACCES << u"没有读取它的权限"_s;
    // The message is asked of strerror instead of being written out, since its wording depends on
    // the C library and the locale.
    QTest::newRow("a failing disk") << int(Outcome::Unreadable) << settings << EIO
                                    << u"读取时出错（%1）"_s.arg(QString::fromLocal8Bit(std::strerror(EIO)));
}

// Fills a FileRead by hand, so that a failing disk or a missing permission can be tested without
// having one.
void TestFileRead::problemSaysWhy()
{
    QFETCH(int, outcome);
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, problem);
    FileRead read;
    read.outcome = Outcome(outcome);
    read.kind = FileKind(kind);
    // The generic category reads the number as an errno value, which is what EACCES and EIO are.
    read.error = std::error_code(error, std::generic_category());

    QCOMPARE(read.problem(), problem);
    // A refusal to save exists exactly when the read was not usable, so Missing does not stop a
    // first save.
    QCOMPARE(bool(read.saveRefusal()), !read.isUsable());
}

void TestFileRead::decodesByTheByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("GBK") << QByteArray("\xD6\xD0\xCE\xC4") << u"中文"_s;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF\xE4\xBD\xA0\xE5\xA5\xBD") << u"你好"_s;
    // The low byte comes first: 60 4F is U+4F60. The row after it holds the same two characters
    // with the high byte first, and only the mark tells them apart.
    QTest::newRow("UTF-16LE with its mark") << QByteArray("\xFF\xFE\x60\x4F\x7D\x59") << u"你好"_s;
    QTest::newRow("UTF-16BE with its mark") << QByteArray("\xFE\xFF\x4F\x60\x59\x7D") << u"你好"_s;
    // The mark is dropped from the text, which leaves it empty.
    QTest::newRow("a mark and nothing else") << QByteArray("\xEF\xBB\xBF") << QString();
    // 60 4F gives one character; the single 7D left over becomes U+FFFD instead of being dropped
    // in silence.
    QTest::newRow("UTF-16LE cut inside a character") << QByteArray("\xFF\xFE\x60\x4F\x7D") << u"你\uFFFD"_s;
    // EF BB is followed by D6, not BF, so it is no UTF-8 mark. The bytes are read as the GBK pairs
    // EF BB and D6 D0. A test of the first two bytes alone would go wrong here.
    QTest::newRow("GBK that starts as a mark does") << QByteArray("\xEF\xBB\xD6\xD0") << u"锘中"_s;
}

void TestFileRead::decodesByTheByteOrderMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileText::decode(bytes), text);
}

void TestFileRead::profileBytesBecomeGbk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("gbk");
    QTest::addColumn<bool>("lost");

    // Without a mark the bytes are handed back untouched, even \xFF, which begins no GBK
    // character, and nothing counts as lost.
    QTest::newRow("GBK stays as it is, undecodable bytes too")
        << QByteArray("[a]\r\nk=\xD6\xD0\xFF\r\n") << QByteArray("[a]\r\nk=\xD6\xD0\xFF\r\n") << false;
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF[a]\r\nk=\xE4\xB8\xAD\r\n")
                           << QByteArray("[a]\r\nk=\xD6\xD0\r\n") << false;
    // The length is needed because the literal holds NUL bytes; without it the array would end
    // after the first bracket. The count is 2 for the mark and 2 for each of the 10 characters.
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0", 22)
                              << QByteArray("[a]\r\nk=\xD6\xD0\r\n") << false;
    // The emoji takes four bytes in UTF-8 and has no GBK code, so it shrinks to one question mark
    // and sets the lost flag.
    QTest::newRow("UTF-8 with a character GBK lacks")
        << QByteArray("\xEF\xBB\xBFk=\xF0\x9F\x98\x80\r\n") << QByteArray("k=?\r\n") << true;
}

void TestFileRead::profileBytesBecomeGbk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, gbk);
    QFETCH(bool, lost);

    const FileText::Gbk converted = FileText::toGbk(bytes);

    QCOMPARE(converted.bytes, gbk);
    QCOMPARE(converted.lostCharacters, lost);
}

// The read itself succeeds, so the outcome stays Read and the loss is told by the separate flag.
// In the bytes the mark is gone, 中 has become D6 D0 and the emoji one question mark.
void TestFileRead::readGbkFileTellsOfLostCharacters()
{
    TempAppDir dir;
    dir.write(u"\\vlbr.ini", "\xEF\xBB\xBF[a]\r\nk=\xE4\xB8\xAD\xF0\x9F\x98\x80\r\n");

    const FileRead read = readGbkFile(dir.path(u"\\vlbr.ini"), FileKind::Settings);

    QCOMPARE(read.outcome, Outcome::Read);
    QCOMPARE(read.bytes, QByteArray("[a]\r\nk=\xD6\xD0?\r\n"));
    QVERIFY(read.lostCharacters);
}

// Runs the tests without creating an application object, as none of them needs an event loop.
QTEST_APPLESS_MAIN(TestFileRead)
#include "tst_file_read.moc"
