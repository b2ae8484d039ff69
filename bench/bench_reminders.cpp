// Saves 10,000 reminders to ABC.ini and reads them back, then runs the once-a-second check over a
// pane holding them, and prints the times. Save plus reload must stay under 100 ms, one check
// pass under 2 ms.

#include "platform/message_boxes.h"
#include "reminders/reminder_file.h"
#include "reminders/reminders_pane.h"

#include "core/clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Reminders = 10'000;
constexpr int Passes = 200;

QList<ReminderRow> reminders()
{
    QList<ReminderRow> rows;
    rows.reserve(Reminders);
    const QDateTime first(QDate(2013, 5, 24), QTime(9, 0));
    for (int i = Reminders; i >= 1; --i)
        rows.append({QString::number(i), ReminderRow::clockText(first.addSecs(60 * i)),
                     QStringLiteral("会议马上开始!准备出发 第%1项").arg(i),
                     i % 3 ? QStringLiteral("暂无") : QStringLiteral("带上银行卡")});
    return rows;
}

// A clock standing in a second in which none of the reminders is due.
class StillClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void advance() { m_now = m_now.addSecs(1); }

private:
    QDateTime m_now{QDate(2013, 5, 23), QTime(9, 0, 0, 500)};
};

class SilentMessageBoxes final : public MessageBoxes
{
public:
    int shown = 0;

protected:
    Answer show(Form, const QString &, const QString &) override { return ++shown, Answer::Yes; }
};

void print(const char *what, double ms)
{
    std::printf("%-52s %8.3f ms\n", what, ms);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ABC.ini"));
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

    SilentMessageBoxes messages;
    StillClock clock;
    RemindersPane pane(AppDir(dir.path()), messages, clock, nullptr);
    timer.restart();
    pane.提醒列表读取();
    print("fill the reminder list with 10,000 rows", msSince(timer));

    std::vector<double> passes;
    for (int n = 0; n < Passes; ++n) {
        clock.advance();
        timer.restart();
        pane.onTimer1();
        passes.push_back(msSince(timer));
    }
    std::sort(passes.begin(), passes.end());
    print("one check pass over 10,000 rows, median (target < 2 ms)", passes[Passes / 2]);
    print("one check pass over 10,000 rows, slowest", passes.back());

    const bool same = loaded.rows == rows;
    std::printf("saves %s; %s; %d pop-ups; file %lld bytes\n", created && rewritten ? "succeeded" : "FAILED",
                same ? "every reminder read back" : "REMINDERS READ BACK WRONG", messages.shown,
                static_cast<long long>(QFileInfo(path).size()));
    return created && rewritten && same && messages.shown == 0 ? 0 : 1;
}
