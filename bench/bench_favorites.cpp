// Favourites at the sizes users have: 10,000 saved and loaded back; the largest file the program
// reads (just under 64 MB) loaded for Incout=2 and for the list's whole capacity, with the time
// and the memory each takes; and a list of 32,767 entries filled into the pane on screen, with
// the longest time the window went without answering meanwhile.

#include "favorites/favorites_file.h"
#include "favorites/favorites_pane.h"
#include "memory_use.h"
#include "pane_fill.h"
#include "platform/web_engine_setup.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Entries = 10'000;
constexpr int Capacity = 32'767;
// The largest favourites file the program reads.
constexpr qint64 LargestFile = 64'000'000 - 1'000;

Favorite favorite(int i)
{
    return {QStringLiteral("http://www.site%1.com.cn/频道/index.html").arg(i),
            QStringLiteral("收藏的网站 %1").arg(i), i % 2 ? QStringLiteral("G") : QStringLiteral("M")};
}

QList<Favorite> favorites(int count)
{
    QList<Favorite> entries;
    entries.reserve(count);
    for (int i = 1; i <= count; ++i)
        entries.append(favorite(i));
    return entries;
}

// Incout, then the capacity's 32,767 entries, then sections beyond it that earlier, longer saves
// could have left, until the file is as large as the program reads.
bool writeLargestFile(const QString &path, int count)
{
    QByteArray bytes = "[MEUserData]\r\nIncout=" + QByteArray::number(count) + "\r\n";
    bytes.reserve(LargestFile + 200);
    for (int i = 1; bytes.size() < LargestFile - 200; ++i) {
        bytes += "[" + QByteArray::number(i) + "]\r\nImis1=http://www.site" + QByteArray::number(i) +
                 ".com.cn/index.html\r\nImis2=site " + QByteArray::number(i) +
                 "\r\nImis3=" + (i % 2 ? "G" : "M") + "\r\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void print(const char *what, double value, const char *unit)
{
    std::printf("%-60s %9.1f %s\n", what, value, unit);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool benchFileOfTenThousand(const QString &path)
{
    const QList<Favorite> entries = favorites(Entries);
    QElapsedTimer timer;
    timer.start();
    const bool created = FavoritesFile(path).save(entries) == FavoritesFile::Saved::Yes;
    print("save 10,000 favourites into a new file", msSince(timer), "ms");
    timer.restart();
    const bool rewritten = FavoritesFile(path).save(entries) == FavoritesFile::Saved::Yes;
    print("save 10,000 favourites over the file", msSince(timer), "ms");
    timer.restart();
    const FavoritesFile::Loaded loaded = FavoritesFile(path).load();
    print("load 10,000 favourites", msSince(timer), "ms");
    const bool same = loaded.entries == entries;
    std::printf("saves %s; %s; file %lld bytes\n", created && rewritten ? "succeeded" : "FAILED",
                same ? "every entry read back" : "ENTRIES READ BACK WRONG",
                static_cast<long long>(QFileInfo(path).size()));
    return created && rewritten && same;
}

bool benchLargestFile(const QString &path, int count)
{
    if (!writeLargestFile(path, count))
        return false;
    const MemoryUse::LoadCost cost =
        MemoryUse::costOf([&] { return FavoritesFile(path).load().entries.size(); });
    std::printf("largest file (%lld bytes) with Incout=%d: %lld entries\n",
                static_cast<long long>(QFileInfo(path).size()), count, static_cast<long long>(cost.items));
    print("  load", cost.ms, "ms");
    print("  memory at its peak, above what the process held before", cost.peakMiB, "MiB");
    print("  memory kept once the entries are dropped", cost.keptMiB, "MiB");
    return cost.items == count;
}

// The pane on screen, filled from a file of 32,767 entries by the start-up's two steps, while a
// 10 ms timer notes every time the event loop did not turn for longer.
bool benchFillingThePane()
{
    FakeServices services(TempAppDir::Content::ShippedData);
    if (FavoritesFile(services.dir.path(u"\\numlist.cfg")).save(favorites(Capacity)) !=
        FavoritesFile::Saved::Yes)
        return false;
    FavoritesPane pane(services.services, nullptr);
    const PaneFill fill = measurePaneFill(
        pane,
        [&] {
            pane.网址收藏();
            pane.建立收藏按钮();
        },
        [&] { return namedChild<QListWidget>(pane, "ListView1")->count() == Capacity + 1; });
    std::printf("32,767 favourites filled into the pane on screen\n");
    print("  until the list holds every entry", fill.filledMs, "ms");
    print("  longest time the window did not answer (target <= 100 ms)", double(fill.longestPauseMs), "ms");
    return fill.filledMs >= 0 &&
           namedChild<QListWidget>(pane, "ListView1")->item(Capacity - 1)->text() == favorite(Capacity).name;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareWebEngine();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numlist.cfg"));

    bool fine = benchFileOfTenThousand(path);
    fine = benchLargestFile(path, 2) && fine;
    fine = benchLargestFile(path, Capacity) && fine;
    fine = benchFillingThePane() && fine;
    if (!fine)
        std::printf("SOMETHING WENT WRONG\n");
    return fine ? 0 : 1;
}
