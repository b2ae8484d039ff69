#pragma once

#include <QWidget>

class Browser;
class WebView;

// The pane of 网址收藏: the user's favourites, with the vendor's page of sites beneath them.
class FavoritesPane final : public QWidget
{
    Q_OBJECT
public:
    FavoritesPane(Browser &browser, QWidget *parent);

    void navigateSitesPage(const QString &vendorSiteBase);

    WebView *WebBrowser6; // the vendor's page of sites
};
