#include "platform/web_view.h"

#include "core/file_read.h"
#include "platform/blocked_window_bar.h"
#include "platform/browser.h"
#include "platform/context_menu_actions.h"
#include "platform/hidden_surface_release.h"
#include "platform/load_failure.h"
#include "platform/page_printer.h"
#include "platform/page_sight.h"
#include "platform/services.h"
#include "platform/web_page.h"
#include "platform/web_view_keys.h"

#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

#include <utility>

namespace {

bool isPageAddress(const QUrl &url)
{
    static const QStringList schemes = {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("about"),
        QStringLiteral("ftp"),  QStringLiteral("data"),  QStringLiteral("qrc")};
    return schemes.contains(url.scheme().toLower());
}

bool isWebAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

WebView::WebView(const Services &services, QWidget *parent)
    : QWebEngineView(parent), m_browser(services.browser), m_page(new WebPage(services, this))
{
    setPage(m_page);
    m_sight = new PageSight(*this);
    m_printer = new PagePrinter(*this);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebView::finishLoading);
    new WebViewKeys(*this);
    new HiddenSurfaceRelease(*this);
    connect(m_page, &WebPage::windowBlocked, this, &WebView::reportBlockedWindow);
}

void WebView::Navigate(const QString &address)
{
    m_requestedAddress = address;
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        m_browser.open(address);
        return;
    }
    const QUrl url(address);
    const QUrl target = address.isEmpty()    ? QUrl(QStringLiteral("about:blank"))
                        : isPageAddress(url) ? url
                                             : QUrl::fromLocalFile(address);
    if (m_loadsHeld) {
        m_heldLoad = target;
        return;
    }
    loadAwake(target);
}

void WebView::holdLoads()
{
    m_loadsHeld = true;
}

bool WebView::releaseLoads()
{
    m_loadsHeld = false;
    if (m_heldLoad.isEmpty())
        return false;
    loadAwake(std::exchange(m_heldLoad, QUrl()));
    return true;
}

void WebView::loadAwake(const QUrl &url)
{
    // A page resting out of sight neither leaves nor loads.
    m_sight->wakePage();
    load(url);
}

void WebView::setSilent(bool silent)
{
    m_page->setSilent(silent);
}

bool WebView::isSilent() const
{
    return m_page->isSilent();
}

void WebView::setOfflinePage(const QString &localPagePath)
{
    m_offlinePage = OfflinePage(readFile(localPagePath, FileKind::OfflinePage).bytes);
}

void WebView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    removeActionsThatLeadNowhere(*menu, *m_page);
    m_printer->addPrintItem(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WebView::finishLoading(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    // Only the engine's own error page is replaced: a stopped or replaced load shows none, and a
    // site that answers with a page of its own, even an error, keeps it.
    if (!m_offlinePage.isEmpty() && loading.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
        loading.isErrorPage() && isWebAddress(loading.url())) {
        const LoadFailure failure(loading.errorCode());
        OfflinePage::Offer offer;
        // A certificate does not mend by trying again: the page offers the way back instead, and the
        // visit in spite of it where the engine allows one.
        if (failure.cause() == LoadFailure::Cause::UntrustedCertificate)
            offer = {history()->canGoBack(), m_page->certificateChoice().offerVisit(loading.url())};
        // The script runs before any later script of the panes' own, so the page is complete for them.
        page()->runJavaScript(m_offlinePage.script(failure, loading.url(), offer));
    }
    Q_EMIT DocumentComplete();
}

void WebView::reportBlockedWindow(const QUrl &url)
{
    if (!m_blockedWindowBar) {
        m_blockedWindowBar = new BlockedWindowBar(this);
        connect(m_blockedWindowBar, &BlockedWindowBar::allowed, m_page, &WebPage::openWindow);
        connect(m_page, &QWebEnginePage::loadStarted, m_blockedWindowBar, &QWidget::hide);
    }
    m_blockedWindowBar->report(url);
}

void WebView::setBodyStyle(const QString &border, const QString &overflow, const QString &margin)
{
    // The values go in as JSON, so that no character of theirs can end the script's own text.
    // Each property on its own, so that one refused assignment does not stop the others.
    const QJsonObject style{{QStringLiteral("border"), border},
                            {QStringLiteral("overflow"), overflow},
                            {QStringLiteral("margin"), margin}};
    const QString script =
        QStringLiteral("(function(style){var b=document.body;if(!b)return;"
                       "for(var name in style){try{b.style[name]=style[name];}catch(e){}}})(%1);")
            .arg(QString::fromUtf8(QJsonDocument(style).toJson(QJsonDocument::Compact)));
    page()->runJavaScript(script);
}

void WebView::execScript(const QString &script)
{
    page()->runJavaScript(QStringLiteral("try{%1\n}catch(e){}").arg(script));
}

bool WebView::isInSight() const
{
    if (!isVisible() || window()->isMinimized())
        return false;
    // Each widget it sits in cuts off what lies outside it.
    QRect seen = rect();
    for (const QWidget *widget = this; !widget->isWindow() && !seen.isEmpty();
         widget = widget->parentWidget())
        seen = seen.translated(widget->pos()) & widget->parentWidget()->rect();
    return !seen.isEmpty();
}

void WebView::keepShownWithItsWindow()
{
    m_sight->keepShownWithItsWindow();
}

QString WebView::contextMenuScript()
{
    return QStringLiteral("document.body.oncontextmenu=function()\r\n{event.returnValue=false;}");
}
