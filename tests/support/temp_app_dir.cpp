#include "temp_app_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

} // namespace

TempAppDir::TempAppDir(Content content)
{
    if (content == Content::ShippedData)
        copyTree(QStringLiteral(VELBRIN_DATA_DIR), m_dir.path());
}

void TempAppDir::write(QStringView literal, const QByteArray &bytes) const
{
    const QString target = path(literal);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TempAppDir::read(QStringView literal) const
{
    QFile file(path(literal));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempAppDir::remove(QStringView literal) const
{
    QFile::remove(path(literal));
}
