/*
 * Plays a running copy and a later start inside one process, as SingleInstance objects that share
 * a name. A start first calls handOverToRunningCopy() and goes on to listen() only when that
 * returns false. The running side reports a hand-over through startedAgain, which the tests await
 * with waitUntil().
 */
#include "app/single_instance.h"
#include "core/app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>

namespace {

// A fresh name on each call keeps tests and parallel runs from meeting at one socket. Id128 writes
// the UUID as 32 hex digits without braces or hyphens.
QString uniqueName()
{
    return QStringLiteral("velbrin-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aSecondStartHandsOverToTheRunningCopy()
    {
        const QString name = uniqueName();
        SingleInstance running(name);
        QVERIFY(running.listen());
        QSignalSpy startedAgain(&running, &SingleInstance::startedAgain);

        SingleInstance second(name);
        QVERIFY(second.handOverToRunningCopy());
        QVERIFY(waitUntil([&] { return startedAgain.count() == 1; }, 5000));
    }

    void theFirstStartFindsNoneAndListens()
    {
        SingleInstance first(uniqueName());
        QVERIFY(!first.handOverToRunningCopy());
        QVERIFY(first.listen());
    }

    void aConnectionThatAsksNothingBringsNothingBack()
    {
        const QString name = uniqueName();
        SingleInstance running(name);
        QVERIFY(running.listen());
        QSignalSpy startedAgain(&running, &SingleInstance::startedAgain);
        {
            // The inner scope closes this connection before the real hand-over begins.
            QLocalSocket socket;
            socket.connectToServer(name);
            QVERIFY(socket.waitForConnected(5000));
            socket.write("hello\n");
            QVERIFY(socket.waitForBytesWritten(5000));
        }
        SingleInstance second(name);
        QVERIFY(second.handOverToRunningCopy());
        QVERIFY(waitUntil([&] { return startedAgain.count() >= 1; }, 5000));
        // Only the real hand-over may count; 2 would mean that the stray line was taken for a
        // start too.
        QCOMPARE(startedAgain.count(), 1);
    }

    void afterStoppingTheNextStartTakesOver()
    {
        const QString name = uniqueName();
        SingleInstance old(name);
        QVERIFY(old.listen());
        // The old object lives on to the end of the test, so it is this call and not its
        // destructor that must free the name.
        old.stopListening();
        SingleInstance restarted(name);
        QVERIFY(!restarted.handOverToRunningCopy());
        QVERIFY(restarted.listen());
    }

    // A copy that crashed leaves its socket file behind; nobody answers there.
    void aNameLeftByACrashedCopyIsTakenOver()
    {
        const QString name = uniqueName();
        // On Unix, QLocalServer puts the socket of a plain name into the temporary folder, so an
        // ordinary file there occupies the name.
        const QString leftover = QDir::tempPath() + u'/' + name;
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SingleInstance next(name);
        QVERIFY(!next.handOverToRunningCopy());
        QVERIFY(next.listen());
        // A third start shows that the new copy can really be reached under the name it took over,
        // beyond listen() returning true.
        SingleInstance third(name);
        QVERIFY(third.handOverToRunningCopy());
    }

    void copiesInOtherFoldersHaveOtherNames()
    {
        QCOMPARE(SingleInstance::nameFor(AppDir("/opt/velbrin")),
                 SingleInstance::nameFor(AppDir("/opt/velbrin")));
        QVERIFY(SingleInstance::nameFor(AppDir("/opt/velbrin")) !=
                SingleInstance::nameFor(AppDir("/home/a/velbrin")));
    }
};

VELBRIN_TEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
