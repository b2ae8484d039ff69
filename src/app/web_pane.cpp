#include "app/web_pane.h"

#include "platform/page_adjustments.h"
#include "platform/pane_geometry.h"

WebPane::WebPane(Browser &browser, const QString &viewName, Body body, QWidget *parent)
    : QWidget(parent), view(new WebView(browser, this))
{
    view->setObjectName(viewName);
    view->setGeometry(PaneGeometry::WholePane);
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
