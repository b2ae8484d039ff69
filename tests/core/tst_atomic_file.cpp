/*
 * Checks that reading and atomic saving of the program's files hold up when the disk or the folder
 * misbehaves. Each test builds a scratch program folder, brings about one condition in it (a
 * fault, a mount, changed rights or a killed save), then calls readFile, writeFileAtomically or
 * removeStaleSaveTemporaries and compares contents and folder listings. The listings matter as
 * much as the contents, since a temporary left behind shows up only there. Tests that need the
 * preloaded fault library or a mount skip themselves when it is unavailable.
 */
#include "core/atomic_file.h"
#include "core/file_read.h"
#include "disk_fault.h"
#include "support/read_only_mount.h"
#include "support/small_tmpfs.h"
#include "support/temp_app_dir.h"
#include <QTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstring>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Written with a backslash, as the program's literals are; dir.path() turns it into a path on
// disk.
constexpr char16_t Ini[] = u"\\vlbr.ini";

// Null, not merely empty: the tests ask isNull() to decide whether to create the file at all,
// while QByteArray("") stands for a file that exists with no bytes.
const QByteArray noFile;

// 中文 and CR LF, 36,000 bytes: more than one read of the disk takes.
const QByteArray largeFile = QByteArray("\xD6\xD0\xCE\xC4\r\n").repeated(6000);

// What failedSaveSaysWhy brings about before it saves. The values travel through the test table as
// int and are cast back there.
enum class Fault
{
    FullDisk,
    ReadOnlyFile,
    ReadOnlyFolder,
    ReadOnlyMount,
    MissingFolder,
    FolderInPlace,
    FailingDisk,
};

// Saves the file in a child process that stops in the sync of the new bytes, its temporary
// written, and kills it there with SIGKILL, as a crash or a power cut stops a save.
void killSaveMidway(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Taken before the fork, because the wait below recognises the temporary by one more name than
    // this list holds.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const pid_t child = ::fork();
    if (child == 0) {
        // Set after the fork, so the variable changes only the child's environment and saves made
        // by the test process still sync normally.
        const DiskFault hang = DiskFault::hangingSyncIn(folder);
        // Does not return while the fault holds. Should it return, _exit ends the child at once,
        // so that it cannot go on running the parent's remaining tests.
        writeFileAtomically(path, "[b]\r\n");
        ::_exit(1);
    }
    QVERIFY(child > 0);
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms until the temporary appears. The limit of 10 seconds keeps a child that
    // never creates one from blocking the test; it is killed all the same.
    while (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() == before.size() &&
           waited.elapsed() < 10'000)
        QThread::msleep(5);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tells a child killed by the signal from one that got through the save and reached _exit(1),
    // which would have left nothing to clean up.
    QVERIFY(WIFSIGNALED(status));
}

// The folder's file names, the way the user sees them.
QStringList listing(const QString &folder)
{
    // Hidden files are included because the program's temporaries begin with a dot. Sorting by
    // name lets the result be compared directly with a literal list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsWholeFile_data();
    void readsWholeFile();
    void readErrorPartWayIsNoContent();
    void writeReplacesTheWholeFile_data();
    void writeReplacesTheWholeFile();
    void refusedWriteKeepsOldFile_data();
    void refusedWriteKeepsOldFile();
    void fullDiskKeepsOldFile();
    void failedSyncKeepsOldFile();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void longestNameIsSaved();
    void replacedFileKeepsItsMode();
    void cleanupRemovesOnlyTheProgramsOwnTemporaries_data();
    void cleanupRemovesOnlyTheProgramsOwnTemporaries();
};

void TestAtomicFile::readsWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QByteArray>("expected");

    // A missing file is a usable result with no bytes, not an error; only what exists but cannot
    // be read, like the folder in the last row, is unusable.
    QTest::newRow("missing file reads as no bytes") << noFile << u"\\vlbr.ini"_s << true << QByteArray("");
    QTest::newRow("missing folder reads as no bytes")
        << noFile << u"\\missing\\vlbr.ini"_s << true << QByteArray("");
    QTest::newRow("empty file") << QByteArray("") << u"\\vlbr.ini"_s << true << QByteArray("");
    const QByteArray gbk = "[\xD7\xD4\xB6\xA8]\r\nk=\xD6\xD0\r\n";
    QTest::newRow("GBK with CR LF") << gbk << u"\\vlbr.ini"_s << true << gbk;
    QTest::newRow("larger than one read") << largeFile << u"\\vlbr.ini"_s << true << largeFile;
    // The length is given because a QByteArray made from a plain string stops at the first NUL and
    // would hold only "a".
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5) << u"\\vlbr.ini"_s << true
                               << QByteArray("a\0b\r\n", 5);
    QTest::newRow("a folder is unreadable") << noFile << u"\\folder"_s << false << QByteArray();
}

void TestAtomicFile::readsWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, literal);
    QFETCH(bool, readable);
    QFETCH(QByteArray, expected);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);
    // Present in every row, so that the literal \folder names an existing folder.
    dir.write(u"\\folder\\inside.ini", "x");

    const FileRead read = readFile(dir.path(literal), FileKind::Settings);

    QCOMPARE(read.isUsable(), readable);
    QCOMPARE(read.bytes, expected);
}

void TestAtomicFile::readErrorPartWayIsNoContent()
{
    // Without the library the variable that DiskFault sets has no effect, and the read would
    // simply succeed.
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    // The file has to exist before the fault is set up, since the canonical path of a missing file
    // is empty. At 36,000 bytes it outlasts the first 4,096: the read at offset 0 is cut to 4,096
    // bytes and succeeds, the next one at offset 4,096 gets EIO.
    dir.write(Ini, largeFile);
    const DiskFault fault = DiskFault::failingReadOf(dir.path(Ini));

    const FileRead read = readFile(dir.path(Ini), FileKind::Settings);
    QCOMPARE(read.outcome, FileRead::Outcome::Unreadable);
    // The 4,096 bytes already read must be dropped; handed on, they would pass for a complete but
    // shorter file.
    QVERIFY(read.bytes.isEmpty());
}

void TestAtomicFile::writeReplacesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new file") << noFile << QByteArray("[a]\r\nk=\xD6\xD0\r\n");
    // Would show a tail of the old 36,000 bytes if the file were overwritten without being cut to
    // its new length.
    QTest::newRow("shorter than the old one") << largeFile << QByteArray("[a]\r\n");
    QTest::newRow("longer than the old one") << QByteArray("[a]\r\n") << largeFile;
    QTest::newRow("emptied") << QByteArray("[a]\r\nk=1\r\n") << QByteArray("");
}

void TestAtomicFile::writeReplacesTheWholeFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, bytes);
    TempAppDir dir;
    if (!file.isNull())
        dir.write(Ini, file);

    QVERIFY(writeFileAtomically(dir.path(Ini), bytes));

    QCOMPARE(dir.read(Ini), bytes);
    QCOMPARE(listing(dir.appDir().root()), QStringList{u"vlbr.ini"_s});
}

void TestAtomicFile::refusedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("missing folder") << u"\\missing\\vlbr.ini"_s << false;
    // A file's own mode neither stops root from writing nor prevents a rename over it, so this row
    // expects a refusal the kernel would not give by itself.
    QTest::newRow("read-only file, even for an administrator") << u"\\vlbr.ini"_s << true;
    QTest::newRow("path of a folder") << u"\\folder"_s << false;
}

void TestAtomicFile::refusedWriteKeepsOldFile()
{
    QFETCH(QString, literal);
    QFETCH(bool, readOnly);
    TempAppDir dir;
    dir.write(Ini, "[a]\r\nk=1\r\n");
    dir.write(u"\\folder\\inside.ini", "x");
    if (readOnly)
        QVERIFY(QFile::setPermissions(dir.path(Ini), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ReadOther));

    QVERIFY(!writeFileAtomically(dir.path(literal), "[a]\r\nk=2\r\n"));

    // In the rows that save elsewhere this file is a bystander, which must not change either.
    QCOMPARE(dir.read(Ini), QByteArray("[a]\r\nk=1\r\n"));
    QCOMPARE(listing(dir.appDir().root()), QStringList{u"vlbr.ini"_s});
    QCOMPARE(listing(dir.path(u"\\folder")), QStringList{u"inside.ini"_s});
}

void TestAtomicFile::fullDiskKeepsOldFile()
{
    TempAppDir dir;
    // Mounted before the old file is written, because a mount hides whatever the folder held
    // before. Declared after dir, it is also destroyed first, while the folder still exists.
    const SmallTmpfs disk(dir.appDir().root());
    if (!disk.whyNotMounted().isEmpty())
        QSKIP(qPrintable(disk.whyNotMounted()));
    // The new content has the same 20 bytes but for one digit, so only comparing the contents, not
    // the size, tells old from new.
    const QByteArray old = "[a]\r\nk=1\r\n[b]\r\nk=4\r\n";
    dir.write(Ini, old);
    QVERIFY(disk.fillUp());

    QVERIFY(!writeFileAtomically(dir.path(Ini), "[a]\r\nk=2\r\n[b]\r\nk=4\r\n"));

    QCOMPARE(dir.read(Ini), old);
    // The file zeros is what fillUp() used to take up the space.
    QCOMPARE(listing(dir.appDir().root()), QStringList({u"vlbr.ini"_s, u"zeros"_s}));
}

void TestAtomicFile::failedSyncKeepsOldFile()
{
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    const QByteArray old = "[a]\r\nk=1\r\n";
    dir.write(Ini, old);
    // Covers the temporary whatever its name, as the library matches any path that continues the
    // folder's with a slash. The folder itself does not match, so a sync of the folder would still
    // succeed.
    const DiskFault fault = DiskFault::failingSyncIn(dir.appDir().root());

    QVERIFY(!writeFileAtomically(dir.path(Ini), "[a]\r\nk=2\r\n"));

    QCOMPARE(dir.read(Ini), old);
    QCOMPARE(listing(dir.appDir().root()), QStringList{u"vlbr.ini"_s});
}

void TestAtomicFile::failedSaveSaysWhy_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("cause");

    QTest::newRow("full disk") << int(Fault::FullDisk) << u"磁盘空间不足"_s;
    QTest::newRow("read-only file") << int(Fault::ReadOnlyFile) << u"没有写入权限"_s;
    QTest::newRow("folder the user may not write") << int(Fault::ReadOnlyFolder) << u"没有写入权限"_s;
    QTest::newRow("read-only mount") << int(Fault::ReadOnlyMount) << u"文件系统是只读的"_s;
    QTest::newRow("missing folder") << int(Fault::MissingFolder) << u"文件所在的文件夹不存在"_s;
    QTest::newRow("a folder in the file's place")
        << int(Fault::FolderInPlace) << u"它不是普通文件，而是文件夹、管道或设备之类"_s;
    // The library fails the sync with EIO. The expected text is computed at run time because
    // strerror's wording depends on the system and its locale.
    QTest::newRow("failing disk, the system's own words")
        << int(Fault::FailingDisk) << QString::fromLocal8Bit(std::strerror(EIO));
}

void TestAtomicFile::failedSaveSaysWhy()
{
    QFETCH(int, fault);
    QFETCH(QString, cause);
    TempAppDir dir;
    const QString root = dir.appDir().root();
    const QByteArray old = "[a]\r\nk=1\r\n";
    QString literal = QString::fromUtf16(Ini);
    // Filled only in the rows that need a mount. Being declared after dir, both are destroyed
    // before it.
    std::optional<SmallTmpfs> disk;
    std::optional<ReadOnlyMount> mount;
    bool failingSync = false;
    switch (Fault(fault)) {
    case Fault::FullDisk:
        // The mount comes first here, or it would hide the old file; the read-only mount further
        // down needs the opposite order, as nothing can be written once it is in place.
        disk.emplace(root);
        if (!disk->whyNotMounted().isEmpty())
            QSKIP(qPrintable(disk->whyNotMounted()));
        dir.write(Ini, old);
        QVERIFY(disk->fillUp());
        break;
    case Fault::ReadOnlyFile:
        dir.write(Ini, old);
        QVERIFY(QFile::setPermissions(dir.path(Ini), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        break;
    case Fault::ReadOnlyFolder:
        // Root ignores the folder's mode, so the save would succeed and the row would fail for no
        // fault of the program.
        if (::geteuid() == 0)
            QSKIP("an administrator may write in any folder whatever its rights");
        dir.write(Ini, old);
        // Leaves the folder readable and searchable but takes away the right to create or rename
        // entries in it, while the file itself stays writable.
        QVERIFY(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case Fault::ReadOnlyMount:
        dir.write(Ini, old);
        mount.emplace(root);
        if (!mount->whyNotMounted().isEmpty())
            QSKIP(qPrintable(mount->whyNotMounted()));
        break;
    case Fault::MissingFolder:
        literal = u"\\missing\\vlbr.ini"_s;
        break;
    case Fault::FolderInPlace:
        // Makes vlbr.ini a folder by placing a file inside it.
        dir.write(u"\\vlbr.ini\\inside.ini", old);
        break;
    case Fault::FailingDisk:
        if (!DiskFault::isPreloaded())
            QSKIP("the disk fault library is not preloaded; run the test through ctest");
        dir.write(Ini, old);
        failingSync = true;
        break;
    }
    // Taken once the fault is prepared, so it includes files the preparation made, such as the one
    // filling the disk.
    const QStringList before = listing(root);

    // The inner scope keeps the sync fault alive for exactly this one write; its destructor clears
    // the variable before the checks run.
    const WriteResult written = [&] {
        if (!failingSync)
            return writeFileAtomically(dir.path(literal), "[a]\r\nk=2\r\n");
        const DiskFault failing = DiskFault::failingSyncIn(root);
        return writeFileAtomically(dir.path(literal), "[a]\r\nk=2\r\n");
    }();

    QVERIFY(!written);
    QCOMPARE(written.cause(), cause);
    QCOMPARE(listing(root), before);
    // In these two rows no regular file vlbr.ini was ever written, so there is no old content to
    // compare.
    if (Fault(fault) != Fault::MissingFolder && Fault(fault) != Fault::FolderInPlace)
        QCOMPARE(dir.read(Ini), old);
    // Gives back the write right taken in the read-only folder row; without it the files inside
    // could not be deleted when the scratch folder is cleared away.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestAtomicFile::longestNameIsSaved()
{
    TempAppDir dir;
    // 83 three-byte characters and ".txt": the 253 bytes that most file systems allow.
    const QString name = QString(83, u'记') + u".txt"_s;
    const QString path = dir.appDir().root() + u'/' + name;

    // A temporary carrying the whole name would need 14 more bytes for ".velbrin-save-" and 11 for
    // the random part and ".tmp": 278 in all, above the 255 Linux allows. The save therefore has
    // to manage with a shorter temporary name.
    QVERIFY(writeFileAtomically(path, "x\r\n"));

    QCOMPARE(listing(dir.appDir().root()), QStringList{name});
}

void TestAtomicFile::replacedFileKeepsItsMode()
{
    TempAppDir dir;
    dir.write(Ini, "[a]\r\n");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(dir.path(Ini), ownerOnly));

    // The saved file is a new one put in the old one's place, so the old mode survives only if the
    // save carries it over. Otherwise a private file could become readable to others.
    QVERIFY(writeFileAtomically(dir.path(Ini), "[b]\r\n"));

    // The owner's, the group's and the others' rights; not what they mean for the one running the test.
    const QFileDevice::Permissions everyone(0x7077);
    // For the file's owner, Qt reports mode 0600 as 0x6600, the second digit being the current
    // user's rights. The mask leaves 0x6000, which is ownerOnly.
    QCOMPARE(QFileInfo(dir.path(Ini)).permissions() & everyone, ownerOnly);
}

void TestAtomicFile::cleanupRemovesOnlyTheProgramsOwnTemporaries_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("the user's backups")
        << QStringList{"ABC.ini.backup", "numlist.cfg.before", "vlbr.ini.oldone"}
        << QStringList{"会议记录.txt.backup"};
    QTest::newRow("names like the temporaries of other programs")
        << QStringList{"vlbr.ini.tFDHTT",     "vlbr.ini.backup1", "vlbr.ini.bak123",
                       "vlbr.ini.abcde",      "vlbr.ini.",        "VLBR.INI.abcdef",
                       "vlbr.ini.abcdef.txt", "ABC.ini~",         ".ABC.ini.swp"}
        << QStringList{"a.txt.bak", "a.txt.qWeRtY", "a.txtabcdef", "~a.txt"};
    // Each name breaks the pattern in one place: five or seven random characters instead of six,
    // something after .tmp, no leading dot, a hyphen among the six, no file name, or .TMP in
    // capitals.
    QTest::newRow("names only like the program's own temporaries")
        << QStringList{".velbrin-save-vlbr.ini-abcde.tmp",      ".velbrin-save-vlbr.ini-abcdefg.tmp",
                       ".velbrin-save-vlbr.ini-abcdef.tmp.bak", "velbrin-save-vlbr.ini-abcdef.tmp",
                       ".velbrin-save-vlbr.ini-abc-ef.tmp",     ".velbrin-save--abcdef.tmp"}
        << QStringList{".velbrin-save-a.txt-abcdef.TMP"};
}

// A save killed in the middle leaves its temporary: one of a reminder file beside the program's
// files, one of a new note beside the notes. The clean-up at start removes those two and nothing
// of the user's.
void TestAtomicFile::cleanupRemovesOnlyTheProgramsOwnTemporaries()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, notes);
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    const QString root = dir.appDir().root();
    const QString noteFolder = dir.path(u"\\Data\\Txt");
    const QStringList programFiles = {"ABC.ini", "Txt.ini", "numlist.cfg", "vlbr.ini"};
    for (const QString &name : programFiles + files)
        dir.write(u"\\"_s + name, "[a]\r\n");
    for (const QString &name : QStringList{u"会议记录.txt"_s} + notes)
        dir.write(u"\\Data\\Txt\\"_s + name, "x\r\n");
    // Both lists are taken before the killed saves and serve as the exact state the clean-up must
    // restore.
    const QStringList userFiles = listing(root);
    const QStringList userNotes = listing(noteFolder);
    // One save replaces an existing file and the other creates a new one, so both kinds of
    // leftover are covered.
    killSaveMidway(root + u"/ABC.ini"_s);
    killSaveMidway(noteFolder + u"/新的记事.txt"_s);
    // Proves that each folder really holds one leftover; without this the test would pass even if
    // there were nothing to remove.
    QCOMPARE(listing(root).size(), userFiles.size() + 1);
    QCOMPARE(listing(noteFolder).size(), userNotes.size() + 1);

    removeStaleSaveTemporaries(root);
    removeStaleSaveTemporaries(noteFolder);

    // Equal lists show both that the leftover is gone and that none of the look-alike names went
    // with it.
    QCOMPARE(listing(root), userFiles);
    QCOMPARE(listing(noteFolder), userNotes);
}

QTEST_APPLESS_MAIN(TestAtomicFile)
#include "tst_atomic_file.moc"
