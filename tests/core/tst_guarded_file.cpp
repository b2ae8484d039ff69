/*
 * Checks how a GuardedFile reports its saves: written, withheld or failed, with a cause kept for
 * the failed one. A small subclass supplies the actual writing, and the tests compare both the
 * report and what is on disk afterwards. The cause is state of the object that lasts from one save
 * to the next, so the second test saves twice through the same object.
 */
#include "core/guarded_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The smallest owner of a guarded file: its save replaces the file with the bytes given.
class BytesFile : public GuardedFile
{
public:
    using GuardedFile::GuardedFile;

    // The writing is passed in as a function, so the base class can decide whether to run it at
    // all. Once withhold() has been called it is not run and the old content stays.
    Saved save(const QByteArray &bytes)
    {
        return saveUnlessWithheld([&] { return writeFileAtomically(path(), bytes); });
    }
};

// A file that cannot be opened gives "(none)", which keeps it apart from an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestGuardedFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What the file holds after a save, what the save reports and the cause it gives.
    void saveOutcome_data()
    {
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("saved");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("cause");
        QTest::newRow("saved") << false << false << int(GuardedFile::Saved::Yes) << QByteArray("new\r\n")
                               << QString();
        QTest::newRow("withheld, never written")
            << true << false << int(GuardedFile::Saved::Withheld) << QByteArray("old\r\n") << QString();
        // Withholding comes before writing, so the read-only file is not even tried: the report is
        // Withheld, not Failed, and there is no cause.
        QTest::newRow("withheld over a read-only file")
            << true << true << int(GuardedFile::Saved::Withheld) << QByteArray("old\r\n") << QString();
        QTest::newRow("failed") << false << true << int(GuardedFile::Saved::Failed) << QByteArray("old\r\n")
                                << QStringLiteral("没有写入权限");
    }
    void saveOutcome()
    {
        QFETCH(bool, withheld);
        QFETCH(bool, readOnly);
        QFETCH(int, saved);
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ABC.ini"));
        // Each row starts from known old content, so a save that wrote nothing can be told from
        // one that did.
        QVERIFY(writeFileAtomically(path, "old\r\n"));
        // Takes the write permission from the file, not from its folder. Replacing a file by
        // renaming needs rights on the folder only, so the failed row shows that the file's own
        // permission is respected too.
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        BytesFile file(path);
        if (withheld)
            file.withhold();

        QCOMPARE(int(file.save("new\r\n")), saved);
        QCOMPARE(contentOf(path), content);
        QCOMPARE(file.failureCause(), cause);
    }

    // A save that works after one that failed clears the cause.
    void causeIsTheLastSaves()
    {
        const QTemporaryDir dir;
        // The folder is not there yet, so the first save has nowhere to write.
        BytesFile file(dir.filePath(QStringLiteral("missing/numlist.cfg")));
        QCOMPARE(file.save("a"), GuardedFile::Saved::Failed);
        // Asks only that there is a cause; its wording depends on the error and is not the point
        // here.
        QVERIFY(!file.failureCause().isEmpty());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("missing")));
        // The same object saves again now that the folder exists. A new object would have an empty
        // cause from the start and prove nothing.
        QCOMPARE(file.save("a"), GuardedFile::Saved::Yes);
        QCOMPARE(file.failureCause(), QString());
    }
};

QTEST_APPLESS_MAIN(TestGuardedFile)
#include "tst_guarded_file.moc"
