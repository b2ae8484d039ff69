#include "app/user_files.h"
#include "core/atomic_file.h"
#include "core/file_read.h"
#include "saved_file_kind.h"
#include "support/temp_app_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using Kind = SavedFileKind::Kind;
using Contents = std::array<QByteArray, SavedFileKind::ContentCount>;

namespace {

constexpr int KillsPerKind = 50;
// The saves the first run of each kind makes before it is killed, timed to learn how long a save
// takes on this machine, under this build and this load.
constexpr int TimedSaves = 20;
constexpr int WaitMilliseconds = 60'000;

// A settings file holds more than the dialog saves: these lines must come through every save.
// [Information] 版本=3.0, [搜索] 引擎=百度.
const QByteArray settingsSeed = "[Information]\r\n\xB0\xE6\xB1\xBE=3.0\r\n[\xCB\xD1\xCB\xF7]\r\n"
                                "\xD2\xFD\xC7\xE6=\xB0\xD9\xB6\xC8\r\n";

int nextContent(int content)
{
    return (content + 1) % SavedFileKind::ContentCount;
}

// The user's own copy of the file, named as other programs name their temporaries.
QString backupOf(const QString &path)
{
    return path + QStringLiteral(".backup");
}

// A program folder with its note folder, as the program creates it, the seed as the file, and the
// user's backup beside it.
bool prepare(const TempAppDir &dir, Kind kind, const QByteArray &seed)
{
    const QString path = SavedFileKind(kind, dir.appDir()).path();
    return QDir().mkpath(dir.path(u"\\Data\\Txt")) && writeFileAtomically(backupOf(path), "backup\r\n") &&
           (seed.isEmpty() || writeFileAtomically(path, seed));
}

qsizetype firstDifference(const QByteArray &bytes, const QByteArray &expected)
{
    const auto [at, _] = std::mismatch(bytes.cbegin(), bytes.cend(), expected.cbegin(), expected.cend());
    return at - bytes.cbegin();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What a run of the helper wrote before it was killed, and how long it ran.
struct Run
{
    QByteArray marks;
    std::chrono::microseconds sinceFirstSave{0};
    QString fault; // the helper never started, or stopped by itself
};

// Starts the helper, waits until it has started `saves` saves, lets it go on for `delay`, then
// kills it with SIGKILL.
Run runAndKill(Kind kind, const QString &folder, int saves, std::chrono::microseconds delay)
{
    QProcess helper;
    helper.start(QStringLiteral(CRASH_SAVE_LOOP), {SavedFileKind::nameOf(kind), folder});
    Run run;
    QElapsedTimer sinceFirstSave;
    while (run.marks.count('<') < saves) {
        if (!helper.waitForReadyRead(WaitMilliseconds)) {
            run.fault = QStringLiteral("the helper stopped before it was killed: %1")
                            .arg(QString::fromLocal8Bit(helper.readAllStandardError()));
            return run;
        }
        if (run.marks.isEmpty())
            sinceFirstSave.start();
        run.marks += helper.readAllStandardOutput();
    }
    if (delay > 0us)
        std::this_thread::sleep_for(delay);
    run.sinceFirstSave = std::chrono::microseconds(sinceFirstSave.nsecsElapsed() / 1000);
    helper.kill();
    helper.waitForFinished(WaitMilliseconds);
    run.marks += helper.readAllStandardOutput();
    if (helper.exitStatus() != QProcess::CrashExit)
        run.fault = QStringLiteral("the helper ended by itself with code %1: %2")
                        .arg(helper.exitCode())
                        .arg(QString::fromLocal8Bit(helper.readAllStandardError()));
    return run;
}

// What is wrong with the folder after a kill, if anything. The run started on a file holding
// content `held`; the file must now read, through the program's own reader, as the content
// saved last or as the one whose save was in flight, hold exactly that content's bytes, and have
// nothing beside it but the user's backup once the start-up cleanup has run. Sets held to the content the
// file holds and counts in temporaries what the cleanup removed.
QString faultAfterKill(Kind kind, const TempAppDir &dir, const Contents &expected, const QByteArray &marks,
                       int &held, int &temporaries)
{
    int savedLast = held;
    for (const char mark : marks) {
        if (mark == '<')
            continue;
        if (mark - '0' != nextContent(savedLast))
            return QStringLiteral("the helper saved content %1 out of turn").arg(mark);
        savedLast = mark - '0';
    }
    const bool inFlight = marks.endsWith('<');

    SavedFileKind file(kind, dir.appDir());
    const FileRead read = readFile(file.path(), FileKind::Note);
    if (read.outcome != FileRead::Outcome::Read)
        return QStringLiteral("the file cannot be read");
    const QByteArray &bytes = read.bytes;
    const std::optional<int> content = file.load();
    if (!content || bytes != expected[*content]) {
        QStringList differences;
        for (const QByteArray &one : expected)
            differences.append(QString::number(firstDifference(bytes, one)));
        return QStringLiteral(
                   "the file reads as %1, its %2 bytes differ from contents 0, 1 and 2 at bytes %3")
            .arg(content ? QStringLiteral("content %1").arg(*content)
                         : QStringLiteral("none of the contents"))
            .arg(bytes.size())
            .arg(differences.join(u", "));
    }
    if (*content != savedLast && !(inFlight && *content == nextContent(savedLast)))
        return QStringLiteral("content %1 was saved last%2, but the file holds content %3")
            .arg(savedLast)
            .arg(inFlight ? QStringLiteral(" and content %1 was being saved").arg(nextContent(savedLast))
                          : QString())
            .arg(*content);
    held = *content;

    const QStringList kept = {QFileInfo(file.path()).fileName(), QFileInfo(backupOf(file.path())).fileName()};
    temporaries += int(filesIn(file.folder()).size() - kept.size());
    // As the program starts in a folder it can write to.
    AppDir(dir.appDir().root(), dir.appDir().root(), userFiles()).removeSaveLeftovers();
    const QStringList left = filesIn(file.folder());
    if (left != kept)
        return QStringLiteral("after the start-up cleanup the folder holds %1").arg(left.join(u", "));
    return {};
}

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyKillLeavesTheFileBeforeOrAfterTheSave_data();
    void everyKillLeavesTheFileBeforeOrAfterTheSave();
    void cleanupTestCase();

private:
    int m_kills = 0;
};

void TestCrashSafety::everyKillLeavesTheFileBeforeOrAfterTheSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("seed");

    // Every file the program declares as the user's, so that none is left out.
    for (const UserFile &file : userFiles()) {
        const std::optional<Kind> kind = SavedFileKind::savingFile(file);
        QTest::newRow(qPrintable(file.literal.toString()))
            << (kind ? int(*kind) : -1) << (kind == Kind::Settings ? settingsSeed : QByteArray());
    }
}

void TestCrashSafety::everyKillLeavesTheFileBeforeOrAfterTheSave()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, seed);
    QVERIFY2(kind >= 0, "no save loop saves this file");
    const Kind fileKind = Kind(kind);

    // The files the saves leave, written without a kill, each read back as its content. A second
    // turn must give the same bytes, or the file before and after a save would not be known.
    const TempAppDir reference;
    QVERIFY(prepare(reference, fileKind, seed));
    SavedFileKind referenceFile(fileKind, reference.appDir());
    Contents expected;
    for (int turn = 0; turn < 2; ++turn) {
        for (int content = 0; content < SavedFileKind::ContentCount; ++content) {
            QVERIFY(referenceFile.save(content));
            const QByteArray bytes = readFile(referenceFile.path(), FileKind::Note).bytes;
            if (turn == 0)
                expected[size_t(content)] = bytes;
            QCOMPARE(bytes, expected[size_t(content)]);
            QCOMPARE(SavedFileKind(fileKind, reference.appDir()).load(), std::optional<int>(content));
        }
    }

    const TempAppDir dir;
    QVERIFY(prepare(dir, fileKind, seed));
    QVERIFY(SavedFileKind(fileKind, dir.appDir()).save(0));
    int held = 0;
    int temporaries = 0;
    int duringSave = 0;
    qsizetype savesDone = 0;
    std::chrono::microseconds savePeriod{0};
    for (int kill = 1; kill <= KillsPerKind; ++kill) {
        // Kill moments spread from the start of one save to the end of the next.
        const std::chrono::microseconds delay(
            kill == 1 ? 0 : QRandomGenerator::global()->bounded(qint64(2 * savePeriod.count() + 1)));
        const Run run = runAndKill(fileKind, dir.appDir().root(), kill == 1 ? TimedSaves + 1 : 1, delay);
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
        if (kill == 1)
            savePeriod = std::max(run.sinceFirstSave / TimedSaves, 1us);
        const QString fault = faultAfterKill(fileKind, dir, expected, run.marks, held, temporaries);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("kill %1, %2 µs after a save began (marks %3): %4")
                                .arg(kill)
                                .arg(delay.count())
                                .arg(QString::fromLatin1(run.marks))
                                .arg(fault)));
        duringSave += run.marks.endsWith('<') ? 1 : 0;
        savesDone += run.marks.size() - run.marks.count('<');
    }
    m_kills += KillsPerKind;
    qInfo("%s: %d kills, %d of them during a save, %lld saves finished, one save about %lld µs, "
          "%d temporaries left and removed by the start-up cleanup",
          QTest::currentDataTag(), KillsPerKind, duringSave, qint64(savesDone), qint64(savePeriod.count()),
          temporaries);
}

void TestCrashSafety::cleanupTestCase()
{
    qInfo("%d kills in all", m_kills);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crash_safety.moc"
