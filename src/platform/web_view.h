#pragma once

#include "platform/offline_page.h"

#include <QWebEngineView>

class BlockedWindowBar;
class Browser;
class PageSight;
class PagePrinter;
struct Services;
class QWebEngineLoadingInfo;
class WebPage;

// An embedded web view with the operations the program's panes use.
class WebView final : public QWebEngineView
{
    Q_OBJECT
public:
    WebView(const Services &services, QWidget *parent = nullptr);

    // Starts loading in the background: a local file path, a web address, the empty text
    // (a blank page) or "mailto:" + address (handed to the mail program, the page stays).
    void Navigate(const QString &address);

    // While loads are held, Navigate only notes where to go; the release loads the last address
    // noted, and says whether there was one. A window being started holds them, so that the
    // engine's work for its views does not delay its first paint.
    void holdLoads();
    bool releaseLoads();

    // The address last given to Navigate, whatever the view shows now.
    QString requestedAddress() const { return m_requestedAddress; }

    // A silent view drops its pages' script errors instead of reporting them.
    void setSilent(bool silent);
    bool isSilent() const;

    // When a web address cannot be reached, the view shows this local page (a GBK file) at that
    // address instead of the engine's error page, saying why; the page's own retry loads the
    // address again, and going back leaves it for the page before.
    void setOfflinePage(const QString &localPagePath);

    // Sets the page body's style properties; a page without a body is left as it is.
    void setBodyStyle(const QString &border, const QString &overflow, const QString &margin);

    // Runs a script in the page at once, as the page's own scripts run.
    void execScript(const QString &script);

    // Whether the user can see the view: shown, in a window that is neither hidden nor minimised,
    // and not placed outside it or outside the widget it sits in (the counter view sits beyond the
    // window's edge).
    bool isInSight() const;
    // The page counts as seen whenever the view's window is, in sight or not itself: the user's
    // music goes on while another pane is shown. Other pages out of sight report themselves hidden.
    void keepShownWithItsWindow();

    // Turns the page's context menu off.
    static QString contextMenuScript();

Q_SIGNALS:
    // After each finished document, a failed load included. A failed load that the offline page
    // replaces counts once, when the offline page is complete.
    void DocumentComplete();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void finishLoading(const QWebEngineLoadingInfo &loading);
    void reportBlockedWindow(const QUrl &url);
    void loadAwake(const QUrl &url);

    Browser &m_browser;
    WebPage *m_page;
    PageSight *m_sight;
    PagePrinter *m_printer;
    QString m_requestedAddress;
    bool m_loadsHeld = false;
    QUrl m_heldLoad;
    OfflinePage m_offlinePage;
    // Built the first time the page is refused a window.
    BlockedWindowBar *m_blockedWindowBar = nullptr;
};
