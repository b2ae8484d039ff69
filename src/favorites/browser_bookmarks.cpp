/*
 * Finds the bookmark stores under a home folder and reads a chosen one into a list of found
 * bookmarks. A source made by installed or file carries its kind, and read picks the parser by it:
 * the Firefox database is opened by its path, while the other kinds are loaded as bytes first and
 * then parsed. No state is kept between calls, and a failed read comes back as no list with a text
 * for the user.
 */
#include "favorites/browser_bookmarks.h"

#include "core/file_read.h"
#include "favorites/bookmark_html.h"
#include "favorites/chromium_bookmarks.h"
#include "favorites/firefox_places.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The profile folders under folder that hold file, the browser's first profile first.
QStringList profilesWith(const QString &folder, const QString &file)
{
    QStringList profiles;
    for (const QFileInfo &profile :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Folders without the file are left out. A browser folder that does not exist lists
        // nothing, so that browser adds no source.
        if (QFileInfo(profile.filePath() + u'/' + file).isFile())
            profiles.append(profile.fileName());
    }
    // Sorted by name, "Default" could follow another profile; it is moved to the front only if it
    // was found.
    if (profiles.removeOne(QStringLiteral("Default")))
        profiles.prepend(QStringLiteral("Default"));
    return profiles;
}

} // namespace

QList<BrowserBookmarks::Source> BrowserBookmarks::installed(const QString &homeFolder)
{
    struct Browser
    {
        Source::Kind kind;
        const char *name;
        const char16_t *folder;
        const char16_t *file;
    };
    const Browser browsers[] = {
        {Source::Kind::Chromium, "Chromium", u"/.config/chromium", u"Bookmarks"},
        {Source::Kind::Chromium, "Google Chrome", u"/.config/google-chrome", u"Bookmarks"},
        {Source::Kind::Firefox, "Firefox", u"/.mozilla/firefox", u"places.sqlite"}};
    QList<Source> sources;
    for (const Browser &browser : browsers) {
        const QString folder = homeFolder + QString::fromUtf16(browser.folder);
        const QString file = QString::fromUtf16(browser.file);
        for (const QString &profile : profilesWith(folder, file)) {
            sources.append({browser.kind,
                            QStringLiteral("%1（%2）").arg(QLatin1StringView(browser.name), profile),
                            folder + u'/' + profile + u'/' + file});
        }
    }
    return sources;
}

BrowserBookmarks::Source BrowserBookmarks::file(const QString &path)
{
    return {Source::Kind::File, QFileInfo(path).fileName(), path};
}

BrowserBookmarks::Read BrowserBookmarks::read(const Source &source)
{
    // Handled before readFile, because this parser takes the path and not the bytes.
    if (source.kind == Source::Kind::Firefox) {
        if (auto bookmarks = FirefoxPlaces::read(source.path))
            return {bookmarks, {}};
        return {std::nullopt, QStringLiteral("它不是能读取的 Firefox 书签数据库")};
    }
    const FileRead file = readFile(source.path, FileKind::Bookmarks);
    if (file.outcome == FileRead::Outcome::Missing)
        return {std::nullopt, QStringLiteral("文件不存在")};
    if (file.outcome != FileRead::Outcome::Read)
        return {std::nullopt, file.problem()};
    // Past this line only the Chromium kind is left.
    if (source.kind == Source::Kind::File)
        return {BookmarkHtml::read(file.bytes), {}};
    if (auto bookmarks = ChromiumBookmarks::read(file.bytes))
        return {bookmarks, {}};
    return {std::nullopt, QStringLiteral("它不是 Chromium 的书签文件")};
}
