/*
 * Hands the first main-frame address to the browser and refuses every navigation, deleting itself
 * later because the engine is still inside the call.
 */
#include "platform/new_window_page.h"

#include "platform/browser.h"

NewWindowPage::NewWindowPage(Browser &browser, QObject *parent) : QWebEnginePage(parent), m_browser(browser)
{
}

bool NewWindowPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (isMainFrame && !m_handedOver) {
        m_handedOver = true;
        m_browser.openFromPage(url.toString(QUrl::FullyEncoded));
        deleteLater();
    }
    return false;
}
