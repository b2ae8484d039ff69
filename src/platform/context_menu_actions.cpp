#include "platform/context_menu_actions.h"

#include <QMenu>
#include <QWebEnginePage>

void removeActionsThatLeadNowhere(QMenu &menu, const QWebEnginePage &page)
{
    static constexpr QWebEnginePage::WebAction nowhere[] = {
        QWebEnginePage::OpenLinkInNewTab,    QWebEnginePage::OpenLinkInNewBackgroundTab,
        QWebEnginePage::DownloadLinkToDisk,  QWebEnginePage::DownloadImageToDisk,
        QWebEnginePage::DownloadMediaToDisk, QWebEnginePage::SavePage,
        QWebEnginePage::ViewSource,          QWebEnginePage::InspectElement};
    for (const QWebEnginePage::WebAction action : nowhere)
        menu.removeAction(page.action(action));
}
