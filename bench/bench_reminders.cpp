// Saves 10,000 reminders to ABC.ini and reads them back, then runs the reminder check second after
// second over a pane holding them (each check arms Timer1 for the next due second too), and prints
// the times. Save plus reload must stay under 100 ms, one check
// pass under 2 ms. Then the largest file the program reads (just under 64 MB) is loaded for
// 总行数=2 and for the list's whole capacity, with the time and the memory each takes, and a list
// of 32,767 reminders is filled into the pane on screen, with the longest time the window went
// without answering meanwhile.

#include "memory_use.h"
#include "pane_fill.h"
#include "reminders/reminder_file.h"
#include "reminders/reminders_pane.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include "core/gbk_codec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Reminders = 10'000;
constexpr int Passes = 200;
constexpr int Capacity = 32'767;
// The largest reminder file the program reads.
constexpr qint64 LargestFile = 64'000'000 - 1'000;

QList<ReminderRow> reminders(int count = Reminders)
{
    QList<ReminderRow> rows;
    rows.reserve(count);
    const QDateTime first(QDate(2013, 5, 24), QTime(9, 0));
    for (int i = count; i >= 1; --i)
        rows.append({QString::number(i), ReminderRow::clockText(first.addSecs(60 * i)),
                     QStringLiteral("会议马上开始!准备出发 第%1项").arg(i),
                     i % 3 ? QStringLiteral("暂无") : QStringLiteral("带上银行卡")});
    return rows;
}

// The pane over the tests' doubles, its clock in a second in which none of the reminders is due.
struct StillServices : FakeServices
{
    StillServices() { clock.set(QDateTime(QDate(2013, 5, 23), QTime(9, 0, 0, 500))); }
};

void print(const char *what, double ms)
{
    std::printf("%-52s %8.3f ms\n", what, ms);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// 总行数, then rows up to the list's capacity and sections beyond it that earlier, longer saves
// could have left, until the file is as large as the program reads.
bool writeLargestFile(const QString &path, int count)
{
    const QByteArray ordinal = GbkCodec::encode(u"第");
    const QByteArray row = GbkCodec::encode(u"行]\r\n");
    const QByteArray column = GbkCodec::encode(u"列=");
    QByteArray bytes = GbkCodec::encode(u"[统计项]\r\n总行数=") + QByteArray::number(count) +
                       GbkCodec::encode(u"\r\n总列数=3\r\n");
    bytes.reserve(LargestFile + 400);
    const QByteArray content = GbkCodec::encode(u"会议马上开始!准备出发");
    for (int i = 1; bytes.size() < LargestFile - 400; ++i) {
        bytes += '[' + ordinal + QByteArray::number(i) + row;
        bytes += ordinal + '1' + column + QByteArray::number(i) + "\r\n";
        bytes += ordinal + '2' + column + "2013-05-24 9:05:00\r\n";
        bytes += ordinal + '3' + column + content + "\r\n";
        bytes += ordinal + '4' + column + GbkCodec::encode(u"暂无") + "\r\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool benchLargestFile(const QString &path, int count)
{
    if (!writeLargestFile(path, count))
        return false;
    const MemoryUse::LoadCost cost = MemoryUse::costOf([&] {
        const ReminderFile::Loaded loaded = ReminderFile(path).load();
        return loaded.rows ? loaded.rows->size() : qsizetype(-1);
    });
    std::printf("largest file (%lld bytes) with 总行数=%d: %lld rows\n",
                static_cast<long long>(QFileInfo(path).size()), count, static_cast<long long>(cost.items));
    print("  load", cost.ms);
    std::printf("  %-58s %8.1f MiB\n", "memory at its peak, above what the process held before",
                cost.peakMiB);
    std::printf("  %-58s %8.1f MiB\n", "memory kept once the rows are dropped", cost.keptMiB);
    return cost.items == count;
}

// The pane on screen, filled from a file of 32,767 reminders as the start does, while a 10 ms
// timer notes every time the event loop did not turn for longer.
bool benchFillingThePane()
{
    StillServices fixture;
    if (ReminderFile(fixture.services.appDir.path(ReminderFile::File)).save(reminders(Capacity)) !=
        ReminderFile::Saved::Yes)
        return false;
    RemindersPane pane(fixture.services, nullptr);
    const PaneFill fill = measurePaneFill(
        pane, [&] { pane.提醒列表读取(); },
        [&] { return namedChild<QTreeWidget>(pane, "ListView2")->topLevelItemCount() == Capacity; });
    std::printf("32,767 reminders filled into the pane on screen\n");
    print("  until the list holds every row", fill.filledMs);
    print("  longest time the window did not answer (target <= 100 ms)", double(fill.longestPauseMs));
    return fill.filledMs >= 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StillServices fixture;
    const QString path = fixture.services.appDir.path(ReminderFile::File);
    const QList<ReminderRow> rows = reminders();
    QElapsedTimer timer;

    timer.start();
    const bool created = ReminderFile(path).save(rows) == ReminderFile::Saved::Yes;
    const double createMs = msSince(timer);
    print("save 10,000 reminders into a new file", createMs);

    timer.restart();
    const bool rewritten = ReminderFile(path).save(rows) == ReminderFile::Saved::Yes;
    const double saveMs = msSince(timer);
    print("save 10,000 reminders over the file", saveMs);

    timer.restart();
    const ReminderFile::Loaded loaded = ReminderFile(path).load();
    const double loadMs = msSince(timer);
    print("reload 10,000 reminders", loadMs);
    print("save over the file plus reload (target < 100 ms)", saveMs + loadMs);

    RemindersPane pane(fixture.services, nullptr);
    timer.restart();
    pane.提醒列表读取();
    print("fill the reminder list with 10,000 rows", msSince(timer));

    std::vector<double> passes;
    for (int n = 0; n < Passes; ++n) {
        fixture.clock.advanceSeconds(1);
        timer.restart();
        QMetaObject::invokeMethod(namedChild<QTimer>(pane, "Timer1"), "timeout");
        passes.push_back(msSince(timer));
    }
    std::sort(passes.begin(), passes.end());
    print("one check pass over 10,000 rows, median (target < 2 ms)", passes[Passes / 2]);
    print("one check pass over 10,000 rows, slowest", passes.back());

    const bool same = loaded.rows == rows;
    std::printf("saves %s; %s; %d pop-ups; file %lld bytes\n", created && rewritten ? "succeeded" : "FAILED",
                same ? "every reminder read back" : "REMINDERS READ BACK WRONG",
                int(fixture.messages.shown.size()), static_cast<long long>(QFileInfo(path).size()));
    bool fine = created && rewritten && same && fixture.messages.shown.isEmpty();

    QTemporaryDir large;
    const QString largePath = large.filePath(QStringLiteral("ABC.ini"));
    fine = benchLargestFile(largePath, 2) && fine;
    fine = benchLargestFile(largePath, Capacity) && fine;
    fine = benchFillingThePane() && fine;
    if (!fine)
        std::printf("SOMETHING WENT WRONG\n");
    return fine ? 0 : 1;
}
