#include "core/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// QSaveFile's commit() neither checks its own sync nor stops when it fails, so a disk that cannot
// keep the bytes (a network share over its quota, a failing drive) is caught here, before the rename.
bool syncToDisk(QSaveFile &file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return true;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// A rename lives in the folder's own data: until that is on the disk, a power cut can bring back
// the old file. On Windows the rename is left to the file system's own journal.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#endif
}

QRegularExpression saveTemporaryName(const QString &namePattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::wildcardToRegularExpression(namePattern,
                                                        QRegularExpression::UnanchoredWildcardConversion) +
        QStringLiteral("\\.[A-Za-z]{6}")));
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // readAll() ends quietly at a read error, returning what it got; only a read that reports
    // nothing left is the end of the file. The first read has room for the whole file.
    QByteArray bytes;
    qint64 count = 0;
    do {
        const qsizetype end = bytes.size();
        bytes.resize(std::max(file.size(), qint64(end)) + 4096);
        count = file.read(bytes.data() + end, bytes.size() - end);
        bytes.resize(end + std::max(count, qint64(0)));
    } while (count > 0);
    if (count < 0)
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The rename would replace a read-only file, and an administrator passes every access check:
    // a file that nobody may write is left alone.
    const QFileInfo info(path);
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        return false;
    QSaveFile file(path);
    // commit() renames even when its own flush of the buffered bytes failed (a full disk), so the
    // bytes must be known to be on the disk before it runs. Returning without commit() discards
    // the temporary.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !syncToDisk(file) || !file.commit())
        return false;
    syncFolder(info.absolutePath());
    return true;
}

void removeStaleSaveTemporaries(const QString &folder, const QStringList &namePatterns)
{
    QList<QRegularExpression> temporaryNames;
    for (const QString &pattern : namePatterns)
        temporaryNames.append(saveTemporaryName(pattern));
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (std::any_of(
                temporaryNames.cbegin(), temporaryNames.cend(),
                [&name](const QRegularExpression &temporary) { return temporary.match(name).hasMatch(); }))
            QFile::remove(dir.filePath(name));
    }
}
