#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

// The memory of a process and of every process it started (the web engine's helpers), as the
// kernel splits shared pages between their users, for the benchmarks.
namespace ProcessMemory {

inline QList<int> descendantsOf(int pid)
{
    QList<int> found;
    QList<int> parents{pid};
    while (!parents.isEmpty()) {
        const int parent = parents.takeFirst();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (child.trimmed().isEmpty())
                continue;
            found.append(child.toInt());
            parents.append(child.toInt());
        }
    }
    return found;
}

// A "Name:   123 kB" figure of a /proc file, in KiB.
inline long procFigureKiB(const QString &file, const QByteArray &name)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The proportional set size now: pages shared with other processes are split between their users.
inline long proportionalKiBOf(int pid)
{
    return procFigureKiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

// The memory of this process and every web helper it started, in KiB.
inline long processTreeKiB()
{
    long kiB = proportionalKiBOf(int(getpid()));
    for (int pid : descendantsOf(int(getpid())))
        kiB += proportionalKiBOf(pid);
    return kiB;
}

// Each process of the tree, as "kind MiB": this one first, then every helper by its --type.
inline QString treeBreakdown()
{
    QString text = QStringLiteral("self %1").arg(proportionalKiBOf(int(getpid())) / 1024);
    for (int pid : descendantsOf(int(getpid()))) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QByteArray kind = "helper";
        if (commandLine.open(QIODevice::ReadOnly)) {
            for (const QByteArray &argument : commandLine.readAll().split('\0')) {
                if (argument.startsWith("--type="))
                    kind = argument.mid(7);
            }
        }
        text += QStringLiteral(", %1 %2").arg(QString::fromLatin1(kind)).arg(proportionalKiBOf(pid) / 1024);
    }
    return text;
}

} // namespace ProcessMemory
