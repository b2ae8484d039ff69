#include "core/app_dir.h"

#include <QCoreApplication>
#include <QDir>

AppDir::AppDir(QString root) : m_root(QDir::cleanPath(QDir::fromNativeSeparators(root)))
{
    while (m_root.size() > 1 && m_root.endsWith(u'/'))
        m_root.chop(1);
}

AppDir AppDir::ofExecutable()
{
    return AppDir(QCoreApplication::applicationDirPath());
}

QString AppDir::path(QStringView literal) const
{
    // Qt takes "/" as the separator on every platform, Windows included.
    QString relative = literal.toString();
    relative.replace(u'\\', u'/');
    return m_root + relative;
}
