#include "support/temp_app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QFile>
#include <QProcess>

// The program itself, copied with its data into a folder of the test's own, as a user's copy runs.
class TestProgramStart : public QObject
{
    Q_OBJECT
private:
    TempAppDir m_dir{TempAppDir::Content::ShippedData};
    QProcess m_program;

    void start(const QStringList &arguments)
    {
        const QString copy = m_dir.path(u"\\velbrin");
        if (!QFile::exists(copy))
            QVERIFY(QFile::copy(QStringLiteral(VELBRIN_PROGRAM), copy));
        // The environment still counts: the program runs offscreen like the test.
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(copy, arguments);
        QVERIFY(m_program.waitForStarted());
    }

private Q_SLOTS:
    void cleanup()
    {
        m_program.kill();
        m_program.waitForFinished();
    }

    void argumentsDoNotReachQt()
    {
        // Read by Qt, "-platform no-such-platform" would end the start at once, and "-reverse"
        // would mirror the window.
        start({"-reverse", "-platform", "no-such-platform"});
        QVERIFY2(!m_program.waitForFinished(4000),
                 qPrintable(QStringLiteral("ended with %1").arg(m_program.exitCode())));
    }

    void leftoverSaveTemporariesAreRemovedAtStart()
    {
        const QList<const char16_t *> leftovers = {u"\\.velbrin-save-vlbr.ini-AbCd3f.tmp",
                                                   u"\\.velbrin-save-ABC.ini-qWeRtY.tmp",
                                                   u"\\Data\\Txt\\.velbrin-save-note.txt-ZxCvBn.tmp"};
        // The user's own backups, named as the temporaries of other programs are.
        const QList<const char16_t *> kept = {
            u"\\vlbr.ini",           u"\\vlbr.ini.oldone",         u"\\ABC.ini.backup",
            u"\\numlist.cfg.before", u"\\Data\\Txt\\会议记录.txt", u"\\Data\\Txt\\会议记录.txt.backup"};
        for (const char16_t *name : leftovers + kept)
            m_dir.write(name, "x\r\n");
        start({});
        QVERIFY(waitUntil([&] {
            return std::none_of(leftovers.begin(), leftovers.end(),
                                [&](const char16_t *name) { return QFile::exists(m_dir.path(name)); });
        }));
        for (const char16_t *name : kept)
            QCOMPARE(m_dir.read(name), QByteArray("x\r\n"));
    }
};

VELBRIN_TEST_MAIN(TestProgramStart)
#include "tst_program_start.moc"
