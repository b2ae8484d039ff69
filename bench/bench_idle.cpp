// The program idle in the tray: the reminders pane of a window hidden as the tray hides it, holding
// 32,767 reminders read from ABC.ini, on the real clock, for five minutes (or the seconds given as
// the first argument) in which none comes due. Prints the processor time the process took
// meanwhile, from /proc/self/stat, as a share of one core (target <= 0.2 %). Then three reminders
// come due two seconds apart: prints the second each popped up in, and what each cost.

#include "core/system_clock.h"
#include "reminders/reminder_file.h"
#include "reminders/reminders_pane.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Capacity = 32'767;
// After the idle time, reminders come due this many seconds apart.
constexpr int DueApart = 2;
constexpr int DueCount = 3;

// The processor time of the process so far, user and system, in seconds.
double processorSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks: utime and
    // stime are the 14th and 15th of the line.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Most reminders long past or weeks ahead, as a list of years holds them, and those due after the
// idle time.
QList<ReminderRow> reminders(const QDateTime &measureFrom, int seconds, QList<QDateTime> &due)
{
    for (int i = 1; i <= DueCount; ++i)
        due.append(measureFrom.addSecs(seconds + i * DueApart));
    QList<ReminderRow> rows;
    rows.reserve(Capacity);
    const QDateTime minute(measureFrom.date(), QTime(measureFrom.time().hour(), measureFrom.time().minute()));
    for (int i = Capacity; i > due.size(); --i) {
        const QDateTime time = i % 2 ? minute.addSecs(-60 * i) : minute.addDays(14).addSecs(60 * i);
        rows.append({QString::number(i), ReminderRow::clockText(time),
                     QStringLiteral("会议马上开始!准备出发 第%1项").arg(i), QStringLiteral("暂无")});
    }
    for (qsizetype i = due.size(); i >= 1; --i)
        rows.append({QString::number(i), ReminderRow::clockText(due[i - 1]),
                     QStringLiteral("到时间了 %1").arg(i), QStringLiteral("暂无")});
    return rows;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    if (seconds <= 0) {
        std::printf("usage: bench_idle [seconds, 300 unless given]\n");
        return 2;
    }
    FakeServices fake;
    SystemClock clock;
    const Services services = fake.with(clock);
    // Reading and filling the list, and the settling after it, come before the measuring.
    const QDateTime start = clock.now();
    const QDateTime measureFrom = start.addMSecs(40'000 - start.time().msec());
    QList<QDateTime> due;
    if (ReminderFile(services.appDir.path(ReminderFile::File)).save(reminders(measureFrom, seconds, due)) !=
        ReminderFile::Saved::Yes)
        return 1;
    QList<QDateTime> shownAt;
    fake.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) { shownAt.append(clock.now()); };

    QWidget window;
    window.resize(729, 457);
    auto *pane = new RemindersPane(services, &window);
    pane->resize(729, 457);
    pane->提醒列表读取();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (!QTest::qWaitFor(
            [&] { return namedChild<QTreeWidget>(*pane, "ListView2")->topLevelItemCount() == Capacity; },
            30'000))
        return 1;
    // As F10 does with a notification area: the window goes, the program runs on.
    window.hide();
    waitMs(int(clock.now().msecsTo(measureFrom)));

    const double before = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    waitMs(seconds * 1000);
    const double used = processorSeconds() - before;
    const double share = 100.0 * used / (double(wall.nsecsElapsed()) / 1e9);
    std::printf("%d reminders, the window hidden as in the tray, %d s with none due\n", Capacity, seconds);
    std::printf("%-44s %9.2f s\n", "processor time, user and system", used);
    std::printf("%-44s %9.3f %%\n", "share of one core (target <= 0.2 %)", share);

    const double beforeDue = processorSeconds();
    waitMs(int(clock.now().msecsTo(due.last().addSecs(DueApart))));
    std::printf("%-44s %9.2f s\n", "processor time of each pop-up then, its save too",
                (processorSeconds() - beforeDue) / DueCount);
    bool inTheirSecond = shownAt.size() == due.size();
    for (qsizetype i = 0; i < shownAt.size(); ++i) {
        const bool inItsSecond = i < due.size() && shownAt[i] >= due[i] && shownAt[i] < due[i].addSecs(1);
        inTheirSecond = inTheirSecond && inItsSecond;
        std::printf("pop-up due %s shown at %s\n",
                    qPrintable(due.value(i).toString(QStringLiteral("H:mm:ss"))),
                    qPrintable(shownAt[i].toString(QStringLiteral("H:mm:ss.zzz"))));
    }
    std::printf("%lld of %lld pop-ups, %s\n", static_cast<long long>(shownAt.size()),
                static_cast<long long>(due.size()),
                inTheirSecond ? "each in its second\n" : "NOT EACH IN ITS SECOND\n");
    return inTheirSecond ? 0 : 1;
}
