// Saves 10,000 favourites to numlist.cfg, saves them again over that file, loads them back, and
// prints the times. Each must stay well under 100 ms.

#include "favorites/favorites_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Entries = 10'000;

QList<Favorite> favorites()
{
    QList<Favorite> entries;
    entries.reserve(Entries);
    for (int i = 1; i <= Entries; ++i)
        entries.append({QStringLiteral("http://www.site%1.com.cn/频道/index.html").arg(i),
                        QStringLiteral("收藏的网站 %1").arg(i),
                        i % 2 ? QStringLiteral("G") : QStringLiteral("M")});
    return entries;
}

void print(const char *what, qint64 ms)
{
    std::printf("%-44s %6lld ms\n", what, static_cast<long long>(ms));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numlist.cfg"));
    const QList<Favorite> entries = favorites();
    QElapsedTimer timer;

    timer.start();
    const bool created = FavoritesFile(path).save(entries) == FavoritesFile::Saved::Yes;
    print("save 10,000 favourites into a new file", timer.elapsed());

    timer.restart();
    const bool rewritten = FavoritesFile(path).save(entries) == FavoritesFile::Saved::Yes;
    print("save 10,000 favourites over the file", timer.elapsed());

    timer.restart();
    const FavoritesFile::Loaded loaded = FavoritesFile(path).load();
    print("load 10,000 favourites", timer.elapsed());

    const bool same = loaded.entries == entries;
    std::printf("saves %s; %s; file %lld bytes\n", created && rewritten ? "succeeded" : "FAILED",
                same ? "every entry read back" : "ENTRIES READ BACK WRONG",
                static_cast<long long>(QFileInfo(path).size()));
    return created && rewritten && same ? 0 : 1;
}
