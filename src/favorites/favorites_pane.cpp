#include "favorites/favorites_pane.h"

#include "platform/page_adjustments.h"
#include "platform/pane_geometry.h"

FavoritesPane::FavoritesPane(Browser &browser, QWidget *parent) : QWidget(parent)
{
    WebBrowser6 = new WebView(browser, this);
    WebBrowser6->setObjectName(QStringLiteral("WebBrowser6"));
    WebBrowser6->setGeometry(8, 297, PaneGeometry::ClientWidth, 160);
    connect(WebBrowser6, &WebView::DocumentComplete, this, [this] {
        fitBodyToView(*WebBrowser6);
        WebBrowser6->execScript(WebView::contextMenuScript());
    });
}

void FavoritesPane::navigateSitesPage(const QString &vendorSiteBase)
{
    WebBrowser6->Navigate(vendorSiteBase + QStringLiteral("html/wz.html"));
}
