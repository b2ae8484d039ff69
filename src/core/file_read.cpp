#include "core/file_read.h"

#include "core/file_error.h"
#include "core/file_text.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

FileRead withOutcome(FileKind kind, FileRead::Outcome outcome)
{
    FileRead read;
    read.kind = kind;
    read.outcome = outcome;
    return read;
}

FileRead unreadable(FileKind kind, int error)
{
    FileRead read = withOutcome(kind, FileRead::Outcome::Unreadable);
    read.error = std::error_code(error, std::generic_category());
    return read;
}

// A file or folder of the path that is not there is a missing file, not a fault.
FileRead notOpened(FileKind kind, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return withOutcome(kind, FileRead::Outcome::Missing);
    return unreadable(kind, error);
}

// The checks of a file's kind and size, made on the name before it is opened and again on the
// open descriptor, since the name may stand for another file by then.
std::optional<FileRead> refused(FileKind kind, const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return withOutcome(kind, FileRead::Outcome::NotRegular);
    if (status.st_size > maxFileSize(kind))
        return withOutcome(kind, FileRead::Outcome::TooLarge);
    return std::nullopt;
}

FileRead readOpenFile(FileKind kind, int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return unreadable(kind, errno);
    if (std::optional<FileRead> refusal = refused(kind, status))
        return *refusal;
    // Room for the whole file and one byte more, which tells a file that grew since.
    const qint64 limit = maxFileSize(kind);
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min<qint64>(qint64(size) * 2, limit + 1));
        const ssize_t count = ::read(descriptor, bytes.data() + size, size_t(bytes.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return unreadable(kind, errno);
        if (count == 0)
            break;
        size += count;
        if (size > limit)
            return withOutcome(kind, FileRead::Outcome::TooLarge);
    }
    bytes.truncate(size);
    FileRead read = withOutcome(kind, FileRead::Outcome::Read);
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

qint64 maxFileSize(FileKind kind)
{
    switch (kind) {
    case FileKind::Settings:
    case FileKind::Skin:
    case FileKind::LinkList:
    case FileKind::Cursor:
    case FileKind::OfflinePage:
        return 1 * MiB;
    case FileKind::Favorites:
    case FileKind::Reminders:
    case FileKind::NoteIndex:
    case FileKind::Note:
    case FileKind::Bookmarks:
        return 64 * MiB;
    }
    return 0;
}

QString FileRead::problem() const
{
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Missing:
        return {};
    case Outcome::NotRegular:
        return QStringLiteral("它不是普通文件，而是文件夹、管道、设备或指向它们的链接");
    case Outcome::TooLarge:
        return QStringLiteral("它大于这种文件 %1 MB 的上限").arg(maxFileSize(kind) / MiB);
    case Outcome::Unreadable:
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
            return QStringLiteral("没有读取它的权限");
        return QStringLiteral("读取时出错（%1）").arg(QString::fromLocal8Bit(error.message()));
    }
    return {};
}

std::error_code FileRead::saveRefusal() const
{
    switch (outcome) {
    case Outcome::Read:
    case Outcome::Missing:
        return {};
    case Outcome::NotRegular:
        return FileProblem::NotRegularFile;
    case Outcome::TooLarge:
        return FileProblem::TooLarge;
    case Outcome::Unreadable:
        return FileProblem::Unreadable;
    }
    return {};
}

FileRead readFile(const QString &path, FileKind kind)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return notOpened(kind, errno);
    // A pipe or a device is never opened: opening a pipe waits for a writer, and some devices
    // act on being opened.
    if (std::optional<FileRead> refusal = refused(kind, status))
        return *refusal;
    // Without blocking, in case a pipe has taken the name since.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return notOpened(kind, errno);
    FileRead read = readOpenFile(kind, descriptor);
    ::close(descriptor);
    return read;
}

FileRead readGbkFile(const QString &path, FileKind kind)
{
    FileRead read = readFile(path, kind);
    if (read.outcome == FileRead::Outcome::Read) {
        FileText::Gbk gbk = FileText::toGbk(read.bytes);
        read.bytes = std::move(gbk.bytes);
        read.lostCharacters = gbk.lostCharacters;
    }
    return read;
}
