/*
 * Builds a throwaway program folder and reaches its files through program literals. A fixture that
 * cannot be set up ends the test run at once.
 */
#include "support/temp_app_dir.h"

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
        // The rest keeps its leading slash: "/data/a/b.ini" from "/data" gives "/a/b.ini", so the
        // source folder must be given without a trailing one.
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            qFatal("cannot copy the fixture %s to %s", qPrintable(source), qPrintable(target));
    }
}

} // namespace

TempAppDir::TempAppDir(Content content)
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary program folder: %s", qPrintable(m_dir.errorString()));
    if (content == Content::ShippedData)
        copyTree(QStringLiteral(VELBRIN_DATA_DIR), m_dir.path());
}

void TempAppDir::write(QStringView literal, const QByteArray &bytes) const
{
    const QString target = path(literal);
    QFile file(target);
    // Opening a file creates no folders, so they come first; the flush brings out errors that a
    // buffered write does not yet report.
    if (!QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write the fixture %s: %s", qPrintable(target), qPrintable(file.errorString()));
}

QByteArray TempAppDir::read(QStringView literal) const
{
    QFile file(path(literal));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempAppDir::remove(QStringView literal) const
{
    QFile::remove(path(literal));
}
