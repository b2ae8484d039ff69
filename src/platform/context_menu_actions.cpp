#include "platform/context_menu_actions.h"

#include <QMenu>
#include <QWebEnginePage>

void removeActionsThatLeadNowhere(QMenu &menu, const QWebEnginePage &page)
{
    // Saving and downloading go to the download list; tabs, the source view and the inspector the
    // program has none of.
    static constexpr QWebEnginePage::WebAction nowhere[] = {
        QWebEnginePage::OpenLinkInNewTab, QWebEnginePage::OpenLinkInNewBackgroundTab,
        QWebEnginePage::ViewSource, QWebEnginePage::InspectElement};
    for (const QWebEnginePage::WebAction action : nowhere)
        menu.removeAction(page.action(action));
}
