/*
 * Lays a cover over a web view and takes it away when the view reports a completed document.
 * showCovered starts the load and puts the cover up, and the DocumentComplete signal hides it
 * again.
 */
#include "app/tv_pane.h"

#include "core/app_dir.h"
#include "platform/alpha_image.h"
#include "platform/pane_geometry.h"
#include "platform/services.h"
#include "platform/web_view.h"

TvPane::TvPane(const Services &services, QWidget *parent) : QWidget(parent)
{
    WebBrowser3 = new WebView(services, this);
    WebBrowser3->setObjectName(QStringLiteral("WebBrowser3"));
    WebBrowser3->setGeometry(PaneGeometry::WholePane);

    Picture14 = new QWidget(this);
    Picture14->setObjectName(QStringLiteral("Picture14"));
    Picture14->setAttribute(Qt::WA_StyledBackground);
    Picture14->setGeometry(QRect(QPoint(0, 0), PaneGeometry::PaneSize));
    Picture14->hide();
    AlphaImage4 = new AlphaImage(Picture14);
    AlphaImage4->setObjectName(QStringLiteral("AlphaImage4"));
    AlphaImage4->setGeometry(224, 160, 250, 80);
    AlphaImage4->loadPicture(services.appDir.path(u"\\Data\\Images\\tv_cover.png"));

    // The connection lasts as long as the pane, so it serves each later showCovered too.
    connect(WebBrowser3, &WebView::DocumentComplete, Picture14, &QWidget::hide);
}

void TvPane::showCovered(const QString &tvPage)
{
    WebBrowser3->Navigate(tvPage);
    WebBrowser3->show();
    show();
    // The constructor hid the cover explicitly, so showing the pane alone would not bring it back.
    Picture14->show();
    Picture14->raise();
}

void TvPane::blank()
{
    // A view that was never sent anywhere would start a renderer of its own for the blank page.
    if (!WebBrowser3->requestedAddress().isEmpty())
        WebBrowser3->Navigate(QString());
}

void TvPane::hideView()
{
    WebBrowser3->hide();
}
