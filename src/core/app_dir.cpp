/*
 * Turns backslash-led literals into real paths under two roots, the program's folder and the
 * user's. forProgramIn() chooses the user root once, by trying to create a file, and path() then
 * sends declared user files there and everything else to the program's folder. Copying and the
 * removal of leftovers walk the same declared list. When both roots are the same folder, nothing
 * needs copying.
 */
#include "core/app_dir.h"

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString cleanFolder(const QString &folder)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // Literals bring their own leading slash, so a root must not end in one, and the two roots are
    // compared as strings to tell whether they are one folder. A lone "/" is kept.
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    return clean;
}

QString relativePath(QStringView literal)
{
    QString relative = literal.toString();
    relative.replace(u'\\', u'/');
    return relative;
}

// Access rights say too little (an administrator passes them, a read-only mount does not show in
// them): the folder can be written to when a file can really be created in it.
bool canCreateFilesIn(const QString &folder)
{
    // The probe file is deleted when it goes out of scope, so the test leaves nothing behind.
    QTemporaryFile probe(folder + QStringLiteral("/.velbrin-write-test-XXXXXX"));
    return probe.open();
}

} // namespace

// m_userRoot copies the cleaned m_root, which relies on m_root being declared first in the class.
AppDir::AppDir(QString root) : m_root(cleanFolder(root)), m_userRoot(m_root) {}

AppDir::AppDir(QString root, QString userRoot, QList<UserFile> userFiles)
    : m_root(cleanFolder(root)), m_userRoot(cleanFolder(userRoot)), m_userFiles(std::move(userFiles))
{
}

AppDir AppDir::ofExecutable(QList<UserFile> userFiles)
{
    // applicationDirPath() needs a QCoreApplication to exist already.
    return forProgramIn(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/velbrin"),
                        std::move(userFiles));
}

AppDir AppDir::forProgramIn(const QString &root, const QString &fallbackUserRoot, QList<UserFile> userFiles)
{
    if (canCreateFilesIn(root))
        return AppDir(root, root, std::move(userFiles));
    AppDir dir(root, fallbackUserRoot, std::move(userFiles));
    // A save needs its folder to exist, so the fallback's folders are made here, before a copy or
    // save.
    for (const UserFile &file : dir.m_userFiles)
        QDir().mkpath(dir.folderOf(file));
    return dir;
}

QString AppDir::folderOf(const UserFile &file) const
{
    // A declared "\vlbr.ini" gives the user root itself, a declared folder "\Data\Txt" gives that
    // folder below it.
    return file.isFolder() ? path(file) : QFileInfo(path(file)).absolutePath();
}

// The declared files, and what lies in a declared folder; every other literal names something
// shipped.
bool AppDir::isUserFile(QStringView literal) const
{
    for (const UserFile &file : m_userFiles) {
        // The added backslash keeps siblings out: with the folder "\Data\Txt" declared,
        // "\Data\Txt\a.txt" matches and "\Data\Txt2\a.txt" does not.
        if (literal.compare(file.literal, Qt::CaseInsensitive) == 0 ||
            (file.isFolder() && literal.startsWith(file.literal.toString() + u'\\', Qt::CaseInsensitive)))
            return true;
    }
    return false;
}

QString AppDir::path(QStringView literal) const
{
    // Qt takes "/" as the separator on every platform, Windows included.
    return (isUserFile(literal) ? m_userRoot : m_root) + relativePath(literal);
}

AppDir::CopiedFiles AppDir::copyFilesToUserFolder() const
{
    CopiedFiles result;
    if (m_userRoot == m_root)
        return result;
    const auto copy = [&](const QString &literal, FileKind kind) {
        const QString target = path(literal);
        // exists() follows links and is false for a dangling one; the second test leaves such a
        // link alone too, as a write would go through it.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            return;
        // The source path is built from m_root directly, since path() would give the user folder
        // for this literal.
        const FileRead read = readFile(m_root + relativePath(literal), kind);
        if (read.outcome == FileRead::Outcome::Missing)
            return;
        const QString name = QFileInfo(target).fileName();
        if (read.outcome != FileRead::Outcome::Read) {
            result.notCopied.append(name + u'：' + read.problem());
        } else if (const WriteResult written = writeFileAtomically(target, read.bytes); !written) {
            result.notCopied.append(name + u'：' + written.cause());
        } else {
            result.copied.append(literal);
        }
    };
    for (const UserFile &file : m_userFiles) {
        if (!file.isFolder()) {
            copy(file.literal.toString(), file.kind);
            continue;
        }
        const QDir folder(m_root + relativePath(file.literal));
        // The name is joined back into a literal, "\Data\Txt" and "a.txt" to "\Data\Txt\a.txt", so
        // that isUserFile() recognises it. Subfolders are not entered.
        for (const QString &name : folder.entryList({u'*' + file.suffix.toString()}, QDir::Files, QDir::Name))
            copy(file.literal.toString() + u'\\' + name, file.kind);
    }
    return result;
}

void AppDir::removeSaveLeftovers() const
{
    QStringList folders;
    for (const UserFile &file : m_userFiles) {
        const QString folder = folderOf(file);
        // Several declared files may share a folder, which is then scanned once.
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : folders)
        removeStaleSaveTemporaries(folder);
}

QString AppDir::CopiedFiles::message(const AppDir &dir) const
{
    if (copied.isEmpty() && notCopied.isEmpty())
        return {};
    // Both folders go into one arg() call, so a "%2" inside a folder's name is not taken for a
    // placeholder.
    QString text =
        QStringLiteral("程序所在的文件夹 %1 不能写入，您的设置、收藏、提醒和记事从现在起保存在 %2。")
            .arg(QDir::toNativeSeparators(dir.root()), QDir::toNativeSeparators(dir.userRoot()));
    if (!copied.isEmpty())
        text +=
            QStringLiteral("\n程序旁边原有的 %1 个文件已复制到那里，原来的文件保持不变。").arg(copied.size());
    if (!notCopied.isEmpty())
        text += QStringLiteral("\n以下文件没能复制：\n") + notCopied.join(u'\n');
    return text;
}
