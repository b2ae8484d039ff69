/*
 * Runs the built program as real processes to check that one folder holds one running copy, while
 * copies in two folders run side by side. install() prepares a folder and an idle process, start()
 * launches it, and listening() probes its local socket, so a test goes on only when the copy can
 * take hand-overs. The copies stay in m_copies until cleanup() kills them.
 */
#include "app/single_instance.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>

#include <list>

// The program itself, copied with its data into folders of the test's own, started twice.
class TestSecondStart : public QObject
{
    Q_OBJECT
private:
    struct Copy
    {
        // Declared before the process, so the process is destroyed before its folder object.
        TempAppDir dir{TempAppDir::Content::ShippedData};
        QProcess process;
    };
    // A list never moves its elements, so references from install() stay valid when another copy
    // is added; a QProcess could not be moved anyway.
    std::list<Copy> m_copies;

    Copy &install()
    {
        Copy &copy = m_copies.emplace_back();
        QFile::copy(QStringLiteral(VELBRIN_PROGRAM), copy.dir.path(u"\\velbrin"));
        copy.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        return copy;
    }

    static bool start(Copy &copy)
    {
        copy.process.start(copy.dir.path(u"\\velbrin"), {});
        return copy.process.waitForStarted();
    }

    // Whether the copy takes hand-overs, which it does once its window is built.
    static bool listening(const Copy &copy)
    {
        // canonicalPath() resolves symbolic links and is empty if the program file is not there.
        const QString root = QFileInfo(copy.dir.path(u"\\velbrin")).canonicalPath();
        QLocalSocket socket;
        socket.connectToServer(SingleInstance::nameFor(AppDir(root)));
        return socket.waitForConnected(1000);
    }

private Q_SLOTS:
    void cleanup()
    {
        for (Copy &copy : m_copies) {
            copy.process.kill();
            copy.process.waitForFinished();
        }
        m_copies.clear();
    }

    void aSecondStartInTheSameFolderEndsAndLeavesTheFirstRunning()
    {
        Copy &first = install();
        QVERIFY(start(first));
        // Without this wait the second start could come before the first copy listens, and would
        // find nobody to hand over to.
        QVERIFY(waitUntil([&] { return listening(first); }, 60000));

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(first.dir.path(u"\\velbrin"), {});
        QVERIFY(second.waitForStarted());
        QVERIFY2(second.waitForFinished(30000), "a second copy kept running");
        // The exit code means something only after a normal exit, so the status is checked first.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    void copiesInTwoFoldersRunSideBySide()
    {
        Copy &first = install();
        Copy &other = install();
        QVERIFY(start(first));
        QVERIFY(waitUntil([&] { return listening(first); }, 60000));
        QVERIFY(start(other));
        QVERIFY(waitUntil([&] { return listening(other); }, 60000));
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(other.process.state(), QProcess::Running);
    }
};

VELBRIN_TEST_MAIN(TestSecondStart)
#include "tst_second_start.moc"
