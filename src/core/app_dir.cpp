#include "core/app_dir.h"

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <array>

namespace {

struct UserFile
{
    QStringView literal;
    FileKind kind;
};

// The files the program writes, beside the notes of Data\Txt.
constexpr std::array<UserFile, 4> UserFiles = {{
    {u"\\vlbr.ini", FileKind::Settings},
    {u"\\numlist.cfg", FileKind::Favorites},
    {u"\\ABC.ini", FileKind::Reminders},
    {u"\\Txt.ini", FileKind::NoteIndex},
}};
constexpr QStringView NoteFolder = u"\\Data\\Txt";

QString cleanFolder(const QString &folder)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    return clean;
}

// The files the program writes; every other literal names something shipped.
bool isUserFile(QStringView literal)
{
    for (const UserFile &file : UserFiles) {
        if (literal.compare(file.literal, Qt::CaseInsensitive) == 0)
            return true;
    }
    return literal.startsWith(NoteFolder.toString() + u'\\', Qt::CaseInsensitive) ||
           literal.compare(NoteFolder, Qt::CaseInsensitive) == 0;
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
    QTemporaryFile probe(folder + QStringLiteral("/.velbrin-write-test-XXXXXX"));
    return probe.open();
}

} // namespace

AppDir::AppDir(QString root, QString userRoot)
    : m_root(cleanFolder(root)), m_userRoot(userRoot.isEmpty() ? m_root : cleanFolder(userRoot))
{
}

AppDir AppDir::ofExecutable()
{
    return forProgramIn(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/velbrin"));
}

AppDir AppDir::forProgramIn(const QString &root, const QString &fallbackUserRoot)
{
    if (canCreateFilesIn(root))
        return AppDir(root);
    AppDir dir(root, fallbackUserRoot);
    QDir().mkpath(dir.path(NoteFolder));
    return dir;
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
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            return;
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
    for (const UserFile &file : UserFiles)
        copy(file.literal.toString(), file.kind);
    const QDir notes(m_root + relativePath(NoteFolder));
    for (const QString &name : notes.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        copy(NoteFolder.toString() + u'\\' + name, FileKind::Note);
    return result;
}

QString AppDir::CopiedFiles::message(const AppDir &dir) const
{
    if (copied.isEmpty() && notCopied.isEmpty())
        return {};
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
