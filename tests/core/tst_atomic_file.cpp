#include "core/atomic_file.h"
#include "disk_fault.h"
#include "support/small_tmpfs.h"
#include "support/temp_app_dir.h"
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Ini[] = u"\\vlbr.ini";

const QByteArray noFile;

// 中文 and CR LF, 36,000 bytes: more than one read of the disk takes.
const QByteArray largeFile = QByteArray("\xD6\xD0\xCE\xC4\r\n").repeated(6000);

// The folder's file names, the way the user sees them.
QStringList listing(const QString &folder)
{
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
    void removesOnlyStaleSaveTemporaries_data();
    void removesOnlyStaleSaveTemporaries();
};

void TestAtomicFile::readsWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("missing file reads as no bytes") << noFile << u"\\vlbr.ini"_s << true << QByteArray("");
    QTest::newRow("missing folder reads as no bytes")
        << noFile << u"\\missing\\vlbr.ini"_s << true << QByteArray("");
    QTest::newRow("empty file") << QByteArray("") << u"\\vlbr.ini"_s << true << QByteArray("");
    const QByteArray gbk = "[\xD7\xD4\xB6\xA8]\r\nk=\xD6\xD0\r\n";
    QTest::newRow("GBK with CR LF") << gbk << u"\\vlbr.ini"_s << true << gbk;
    QTest::newRow("larger than one read") << largeFile << u"\\vlbr.ini"_s << true << largeFile;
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
    dir.write(u"\\folder\\inside.ini", "x");

    const std::optional<QByteArray> bytes = readWholeFile(dir.path(literal));

    QCOMPARE(bytes.has_value(), readable);
    QCOMPARE(bytes.value_or(QByteArray()), expected);
}

void TestAtomicFile::readErrorPartWayIsNoContent()
{
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    dir.write(Ini, largeFile);
    const DiskFault fault = DiskFault::failingReadOf(dir.path(Ini));

    QVERIFY(!readWholeFile(dir.path(Ini)).has_value());
}

void TestAtomicFile::writeReplacesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new file") << noFile << QByteArray("[a]\r\nk=\xD6\xD0\r\n");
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

    QCOMPARE(dir.read(Ini), QByteArray("[a]\r\nk=1\r\n"));
    QCOMPARE(listing(dir.appDir().root()), QStringList{u"vlbr.ini"_s});
    QCOMPARE(listing(dir.path(u"\\folder")), QStringList{u"inside.ini"_s});
}

void TestAtomicFile::fullDiskKeepsOldFile()
{
    TempAppDir dir;
    const SmallTmpfs disk(dir.appDir().root());
    if (!disk.whyNotMounted().isEmpty())
        QSKIP(qPrintable(disk.whyNotMounted()));
    const QByteArray old = "[a]\r\nk=1\r\n[b]\r\nk=4\r\n";
    dir.write(Ini, old);
    QVERIFY(disk.fillUp());

    QVERIFY(!writeFileAtomically(dir.path(Ini), "[a]\r\nk=2\r\n[b]\r\nk=4\r\n"));

    QCOMPARE(dir.read(Ini), old);
    QCOMPARE(listing(dir.appDir().root()), QStringList({u"vlbr.ini"_s, u"zeros"_s}));
}

void TestAtomicFile::failedSyncKeepsOldFile()
{
    if (!DiskFault::isPreloaded())
        QSKIP("the disk fault library is not preloaded; run the test through ctest");
    TempAppDir dir;
    const QByteArray old = "[a]\r\nk=1\r\n";
    dir.write(Ini, old);
    const DiskFault fault = DiskFault::failingSyncIn(dir.appDir().root());

    QVERIFY(!writeFileAtomically(dir.path(Ini), "[a]\r\nk=2\r\n"));

    QCOMPARE(dir.read(Ini), old);
    QCOMPARE(listing(dir.appDir().root()), QStringList{u"vlbr.ini"_s});
}

void TestAtomicFile::removesOnlyStaleSaveTemporaries_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("interruptedSaves");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("keptSavesOf");

    const QStringList programFiles = {"vlbr.ini", "numlist.cfg", "ABC.ini", "Txt.ini"};
    QTest::newRow("the program's files") << programFiles << programFiles << programFiles << QStringList();
    QTest::newRow("a save of a file that is gone")
        << QStringList() << QStringList{"vlbr.ini"} << programFiles << QStringList();
    QTest::newRow("notes") << QStringList{"a.txt", "日记.txt", "a b.txt"}
                           << QStringList{"a.txt", "日记.txt", "a b.txt", "new.txt"} << QStringList{"*.txt"}
                           << QStringList();
    QTest::newRow("names only like a temporary")
        << QStringList{"vlbr.ini",           "vlbr.ini.backup1",      "vlbr.ini.bak123",  "vlbr.ini.abcde",
                       "vlbr.ini.abcdefg",   "vlbr.ini.ab-def",       "vlbr.ini.ab.def",  "vlbr.iniXabcdef",
                       "vlbr.ini.",          "vlbr.ini.中文字体文件", "xvlbr.ini.abcdef", "VLBR.INI.abcdef",
                       "vlbr.ini.abcdef.txt"}
        << QStringList() << programFiles << QStringList();
    QTest::newRow("notes only like a temporary")
        << QStringList{"a.txt",        "a.txt.backup1", "a.txt.bak123", "a.txt.bak",
                       "a.ini.abcdef", "a.txtabcdef",   "atxt.abcdef"}
        << QStringList() << QStringList{"*.txt"} << QStringList();
    QTest::newRow("other files' temporaries")
        << QStringList{"vlbr.ini", "other.ini", "a.txt"} << QStringList{"vlbr.ini", "other.ini", "a.txt"}
        << QStringList{"vlbr.ini"} << QStringList{"other.ini", "a.txt"};
    QTest::newRow("no names") << QStringList{"vlbr.ini"} << QStringList{"vlbr.ini"} << QStringList()
                              << QStringList{"vlbr.ini"};
}

void TestAtomicFile::removesOnlyStaleSaveTemporaries()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, interruptedSaves);
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, keptSavesOf);
    TempAppDir dir;
    const QString folder = dir.appDir().root();
    for (const QString &name : files)
        dir.write(u"\\"_s + name, "x");
    // A save cut short leaves its temporary under the name Qt gives it, the one a temporary file
    // named after the saved file gets; several per file, since the name is random.
    QHash<QString, QStringList> temporaries;
    for (const QString &name : interruptedSaves) {
        for (int i = 0; i < 20; ++i) {
            QTemporaryFile temporary(folder + u'/' + name);
            temporary.setAutoRemove(false);
            QVERIFY(temporary.open());
            temporaries[name].append(QFileInfo(temporary.fileName()).fileName());
        }
    }
    QStringList expected = files;
    for (const QString &name : keptSavesOf)
        expected += temporaries[name];
    expected.sort();

    removeStaleSaveTemporaries(folder, patterns);

    QCOMPARE(listing(folder), expected);
}

QTEST_APPLESS_MAIN(TestAtomicFile)
#include "tst_atomic_file.moc"
