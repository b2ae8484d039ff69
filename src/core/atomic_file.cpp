#include "core/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TemporaryPrefix = QStringLiteral(".velbrin-save-");
const QString TemporarySuffix = QStringLiteral(".tmp");
constexpr int RandomLetters = 6;
// Most file systems hold at most 255 bytes in a name.
constexpr qsizetype MaxNameBytes = 255;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The saved file's name, shortened where the whole temporary's name would not fit.
QString temporaryName(const QString &fileName)
{
    const qsizetype room =
        MaxNameBytes - QFile::encodeName(TemporaryPrefix + TemporarySuffix).size() - 1 - RandomLetters;
    QString name = fileName;
    while (QFile::encodeName(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString random;
    for (int i = 0; i < RandomLetters; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return TemporaryPrefix + name + u'-' + random + TemporarySuffix;
}

// A temporary of the program's own beside the file, open for writing; it never replaces a file
// of the same name.
struct Temporary
{
    QByteArray path;
    int descriptor = -1;
};

// A new file gets the mode the umask leaves; a file replaced keeps its own (oldMode).
std::error_code createTemporary(const QFileInfo &target, std::optional<mode_t> oldMode, Temporary &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.path = QFile::encodeName(target.absolutePath() + u'/' + temporaryName(target.fileName()));
        temporary.descriptor = ::open(temporary.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      oldMode.value_or(0666));
        if (temporary.descriptor >= 0) {
            if (oldMode)
                ::fchmod(temporary.descriptor, *oldMode);
            return {};
        }
        if (errno != EEXIST)
            return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code writeAll(int descriptor, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return lastError();
        data += written;
        left -= written;
    }
    return {};
}

// The bytes must be on the disk before the rename, or a power cut could leave the file empty;
// a disk that cannot keep them (a network share over its quota, a failing drive) says so here
// or at the close.
std::error_code syncAndClose(int descriptor)
{
    std::error_code error;
    if (::fsync(descriptor) != 0)
        error = lastError();
    if (::close(descriptor) != 0 && !error)
        error = lastError();
    return error;
}

// A rename lives in the folder's own data: until that is on the disk, a power cut can bring back
// the old file.
void syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Why the existing file may not be replaced, if it may not: a read-only file is left alone,
// though the rename would replace it, and also by an administrator, who passes every access check.
std::error_code writeRefusal(const QByteArray &name, const struct stat &status)
{
    if (::access(name.constData(), W_OK) != 0)
        return lastError();
    if (!(status.st_mode & 0222))
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

} // namespace

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo link(path);
    const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    std::optional<mode_t> oldMode;
    struct stat status;
    if (::stat(targetName.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return FileProblem::NotRegularFile;
        if (const std::error_code refusal = writeRefusal(targetName, status))
            return refusal;
        oldMode = status.st_mode & 07777;
    }
    Temporary temporary;
    if (const std::error_code error = createTemporary(target, oldMode, temporary))
        return error;
    std::error_code error = writeAll(temporary.descriptor, bytes);
    if (error)
        ::close(temporary.descriptor);
    else
        error = syncAndClose(temporary.descriptor);
    if (!error && ::rename(temporary.path.constData(), targetName.constData()) != 0)
        error = lastError();
    if (error) {
        ::unlink(temporary.path.constData());
        return error;
    }
    syncFolder(target.absolutePath());
    return {};
}

WriteResult removeFile(const QString &path)
{
    // The folder's permission is all a removal needs: the file's own write bits say whether the
    // user wants it kept, as they do for a save.
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        if (const std::error_code refusal = writeRefusal(name, status))
            return refusal;
    }
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return lastError();
    return {};
}

void removeStaleSaveTemporaries(const QString &folder)
{
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(TemporaryPrefix) +
                                            QStringLiteral(".+-[A-Za-z0-9]{%1}").arg(RandomLetters) +
                                            QRegularExpression::escape(TemporarySuffix)));
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}
