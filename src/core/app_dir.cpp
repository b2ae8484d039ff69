#include "core/app_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <array>

namespace {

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
    static constexpr std::array<QStringView, 4> files = {u"\\vlbr.ini", u"\\numlist.cfg", u"\\ABC.ini",
                                                         u"\\Txt.ini"};
    for (QStringView file : files) {
        if (literal.compare(file, Qt::CaseInsensitive) == 0)
            return true;
    }
    return literal.startsWith(u"\\Data\\Txt\\", Qt::CaseInsensitive) ||
           literal.compare(u"\\Data\\Txt", Qt::CaseInsensitive) == 0;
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
    const QString root = QCoreApplication::applicationDirPath();
    if (canCreateFilesIn(root))
        return AppDir(root);
    const QString userRoot =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velbrin");
    AppDir dir(root, userRoot);
    QDir().mkpath(dir.path(u"\\Data\\Txt"));
    return dir;
}

QString AppDir::path(QStringView literal) const
{
    // Qt takes "/" as the separator on every platform, Windows included.
    QString relative = literal.toString();
    relative.replace(u'\\', u'/');
    return (isUserFile(literal) ? m_userRoot : m_root) + relative;
}
