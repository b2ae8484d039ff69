#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <functional>

// The memory of this process as the kernel counts it (resident pages), for the benchmarks.
namespace MemoryUse {

// The resident or the peak resident size, in MiB, from /proc/self/status.
inline double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QString::fromLatin1(field) + QStringLiteral(R"(:\s*(\d+) kB)"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

inline double residentMiB()
{
    return statusMiB("VmRSS");
}

// The peak since the last resetPeak(), or since the start where the kernel cannot reset it.
inline double peakMiB()
{
    return statusMiB("VmHWM");
}

// Starts a new peak at the present resident size.
inline void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// What one load cost: its time, the memory at its peak and the memory still held once its result is
// gone, both above what the process held before, and how many items it read.
struct LoadCost
{
    double ms;
    double peakMiB;
    double keptMiB;
    qsizetype items;
};

// Runs load, which reads, drops what it read and returns how many items that was.
inline LoadCost costOf(const std::function<qsizetype()> &load)
{
    const double before = residentMiB();
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const qsizetype items = load();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return {ms, peakMiB() - before, residentMiB() - before, items};
}

} // namespace MemoryUse
