/*
 * Wraps one WebView and passes calls on to it; the pane's DocumentComplete handler is connected in
 * the constructor, before loadStartPage() can navigate, so no first page slips by unfitted.
 */
#include "app/web_pane.h"

#include "platform/page_adjustments.h"
#include "platform/pane_geometry.h"
#include "platform/services.h"

WebPane::WebPane(const Services &services, const QString &viewName, Body body, QWidget *parent)
    : QWidget(parent), view(new WebView(services, this))
{
    view->setObjectName(viewName);
    view->setGeometry(PaneGeometry::WholePane);
    // The fit is repeated at every completed document, not just the start page.
    if (body == Body::FittedToTheView)
        connect(view, &WebView::DocumentComplete, this, [this] { fitBodyToView(*view); });
}

void WebPane::loadStartPage(const QString &address)
{
    view->Navigate(address);
}

void WebPane::useOfflinePage(const QString &localPagePath)
{
    view->setOfflinePage(localPagePath);
}

void WebPane::keepPlayingWhileHidden()
{
    view->keepShownWithItsWindow();
}
