/*
 * Prepares names for downloaded files and judges the results. cleaned turns a suggested name into
 * one without separators, unusedPath finds a free path for a name in a folder, and isProgram tells
 * whether a path looks runnable. unusedPath joins the name to the folder as it stands, so cleaning
 * has to come first.
 */
#include "downloads/download_name.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Refused by the file systems of Windows, or a path separator on some system.
bool isForbidden(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}

// The longest name most file systems take, in characters, with room left for " (n)".
constexpr qsizetype LongestName = 200;

} // namespace

namespace DownloadName {

QString cleaned(const QString &suggested)
{
    QString name;
    name.reserve(suggested.size());
    for (const QChar c : suggested)
        name.append(isForbidden(c) ? u'_' : c);
    qsizetype first = 0;
    qsizetype end = name.size();
    // Trimming runs after the replacement: " ../a.txt" becomes " .._a.txt" and then "_a.txt". A
    // name of dots and spaces alone ends up empty and takes the fallback below.
    const auto trimmed = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (first < end && trimmed(name[first]))
        ++first;
    while (end > first && trimmed(name[end - 1]))
        --end;
    name = name.mid(first, end - first);
    if (name.isEmpty())
        return QStringLiteral("下载");
    if (name.size() > LongestName) {
        // The suffix survives the cut: 250 characters ending in ".pdf" keep their first 196, then
        // ".pdf", 200 in all.
        const QString suffix = QFileInfo(name).suffix().left(16);
        name = name.left(LongestName - suffix.size() - 1) + u'.' + suffix;
    }
    return name;
}

QString unusedPath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    QString path = dir.filePath(fileName);
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    // The number goes before the last suffix: if "a.tar.gz" is taken, "a.tar (1).gz" is tried
    // next.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                             : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix));
    return path;
}

bool isProgram(const QString &path)
{
    static const QStringList programSuffixes = {
        QStringLiteral("exe"), QStringLiteral("msi"), QStringLiteral("bat"),     QStringLiteral("cmd"),
        QStringLiteral("com"), QStringLiteral("scr"), QStringLiteral("ps1"),     QStringLiteral("vbs"),
        QStringLiteral("sh"),  QStringLiteral("run"), QStringLiteral("desktop"), QStringLiteral("appimage"),
        QStringLiteral("jar"), QStringLiteral("deb"), QStringLiteral("lnk")};
    const QFileInfo file(path);
    // The suffix alone decides even when no such file exists. isFile keeps folders out, since
    // their execute permission only means they can be entered.
    return programSuffixes.contains(file.suffix().toLower()) || (file.isFile() && file.isExecutable());
}

} // namespace DownloadName
