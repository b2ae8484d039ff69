/*
 * Refuses requests of the web engine by two rules. A script's own request is blocked when the
 * first-party page is a local file, whatever its target; a local file that a page asks for is
 * blocked unless it lies in the shipped folder and outside the notes. A request that neither rule
 * matches goes through unchanged.
 */
#include "platform/local_page_guard.h"

#include "core/app_dir.h"

#include <QDir>
#include <QWebEngineUrlRequestInfo>

namespace {

// What a page's scripts ask for themselves, as opposed to what its markup shows.
bool isScriptsOwnRequest(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
    case QWebEngineUrlRequestInfo::ResourceTypeWebSocket:
    case QWebEngineUrlRequestInfo::ResourceTypePing:
    case QWebEngineUrlRequestInfo::ResourceTypeSubResource:
    case QWebEngineUrlRequestInfo::ResourceTypePrefetch:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
        return true;
    // The other types, such as pictures, style sheets and frames, are left to the second rule in
    // interceptRequest.
    default:
        return false;
    }
}

bool isInside(const QString &path, const QString &folder)
{
    // Comparing relative paths keeps a folder whose name merely begins alike outside: seen from
    // /app/Data, /app/Database/x is "../Database/x". A path on another Windows drive comes back
    // absolute, hence the isRelativePath test.
    const QString relative = QDir(folder).relativeFilePath(path);
    return QDir::isRelativePath(relative) && relative != QLatin1String("..") &&
           !relative.startsWith(QLatin1String("../"));
}

} // namespace

LocalPageGuard::LocalPageGuard(const AppDir &appDir, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), m_shippedRoot(QDir::cleanPath(appDir.path(u"\\Data"))),
      m_notes(QDir::cleanPath(appDir.path(u"\\Data\\Txt")))
{
}

void LocalPageGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.firstPartyUrl().isLocalFile() && isScriptsOwnRequest(info.resourceType())) {
        info.block(true);
        return;
    }
    // The user's own navigation has no initiator; everything a page asks for has one.
    const QUrl url = info.requestUrl();
    if (url.isLocalFile() && !info.initiator().isEmpty() && !isShipped(url))
        info.block(true);
}

bool LocalPageGuard::isShipped(const QUrl &localFile) const
{
    const QString path = QDir::cleanPath(localFile.toLocalFile());
    return isInside(path, m_shippedRoot) && !isInside(path, m_notes);
}
