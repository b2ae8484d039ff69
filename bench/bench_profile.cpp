// Writes a reminder-sized profile file (2,500 sections of 4 keys) once key by key and once in one
// batch, then reads every key back, and prints the times.

#include "core/gbk_codec.h"
#include "core/profile_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Times two ways of writing the same generated entries and checks that they agree. One list feeds
// both writers and then serves as the reference for the values read back, which come from the
// batch file alone. The key-by-key pass may stop early on its time budget; its total is then
// extrapolated and the comparison of the two files is skipped. The exit status is 0 only if the
// batch write, the read-back and any file comparison succeed.
constexpr int Sections = 2500;
constexpr int KeysPerSection = 4;
constexpr qint64 SingleWriteBudgetMs = 120'000;

// Columns 1 and 3 carry the row number, so a value read from the wrong section shows up as a
// mismatch there; columns 2 and 4 are the same in every row.
QList<ProfileEntry> reminderRows()
{
    QList<ProfileEntry> entries;
    for (int row = 1; row <= Sections; ++row) {
        const QString section = QStringLiteral("第%1行").arg(row);
        const QStringList values = {QString::number(row), QStringLiteral("2013-05-24 9:05:00"),
                                    QStringLiteral("提醒内容 %1：开会").arg(row), QStringLiteral("暂无")};
        // Columns count from 1 but the list from 0, so KeysPerSection must not exceed the four
        // values above.
        for (int column = 1; column <= KeysPerSection; ++column)
            entries.append({section, QStringLiteral("第%1列").arg(column), values[column - 1]});
    }
    return entries;
}

void print(const char *what, qint64 ms)
{
    std::printf("%-58s %8lld ms\n", what, static_cast<long long>(ms));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString singlePath = dir.filePath(QStringLiteral("single.ini"));
    const QString batchPath = dir.filePath(QStringLiteral("batch.ini"));
    const QList<ProfileEntry> entries = reminderRows();
    std::printf("%lld keys in %d sections of %d keys\n", static_cast<long long>(entries.size()), Sections,
                KeysPerSection);

    QElapsedTimer timer;
    timer.start();
    qsizetype written = 0;
    // The budget is tested between calls, so a call already running finishes and the total can
    // pass the limit slightly.
    while (written < entries.size() && timer.elapsed() < SingleWriteBudgetMs) {
        const ProfileEntry &entry = entries[written++];
        ProfileWrite(entry.section, entry.key, entry.value, singlePath);
    }
    const qint64 singleMs = timer.elapsed();
    if (written == entries.size()) {
        print("ProfileWrite, one call per key", singleMs);
    } else {
        // Each call reads and writes the whole file, which grows with every key: the time grows
        // with the square of the number of keys.
        const double scale = double(entries.size()) / double(written);
        std::printf(
            "ProfileWrite, one call per key: %lld keys took %lld ms (stopped at the %lld ms budget)\n",
            static_cast<long long>(written), static_cast<long long>(singleMs),
            static_cast<long long>(SingleWriteBudgetMs));
        // With 5,000 of 10,000 keys written in 120,000 ms, scale is 2 and the estimate 480,000 ms.
        print("  extrapolated to all keys (time ~ keys squared)", qint64(double(singleMs) * scale * scale));
    }

    timer.restart();
    const bool batchOk(ProfileWriteMany(entries, batchPath, FileKind::Settings));
    print("ProfileWriteMany, one call", timer.elapsed());

    char buffer[100];
    qsizetype mismatches = 0;
    timer.restart();
    for (const ProfileEntry &entry : entries) {
        const qint32 count =
            ProfileRead(entry.section, entry.key, QString(), buffer, sizeof buffer, batchPath);
        // The time printed below includes this decoding and comparison. The longest value, column
        // 3 of row 2500, takes 19 bytes in GBK, well within the buffer.
        if (GbkCodec::decode(QByteArrayView(buffer, count)) != entry.value)
            ++mismatches;
    }
    print("ProfileRead, every key", timer.elapsed());

    QFile single(singlePath);
    QFile batch(batchPath);
    // A partial file short-circuits here, leaving sameFile false without opening either file.
    const bool sameFile = written == entries.size() && single.open(QIODevice::ReadOnly) &&
                          batch.open(QIODevice::ReadOnly) && single.readAll() == batch.readAll();
    std::printf("batch write %s; %lld values read back wrong; %s; file %lld bytes\n",
                batchOk ? "succeeded" : "FAILED", static_cast<long long>(mismatches),
                written == entries.size() ? (sameFile ? "both files are identical" : "FILES DIFFER")
                                          : "single-write file is partial",
                static_cast<long long>(QFileInfo(batchPath).size()));
    // A pass stopped by the budget is not a failure, so sameFile counts only when every key was
    // written.
    return batchOk && (sameFile || written < entries.size()) && mismatches == 0 ? 0 : 1;
}
