#include "platform/web_page.h"

#include "platform/browser.h"
#include "platform/new_window_page.h"

WebPage::WebPage(Browser &browser, QObject *parent) : QWebEnginePage(parent), m_browser(browser) {}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                       const QString &source)
{
    if (m_silent)
        return;
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

QWebEnginePage *WebPage::createWindow(WebWindowType)
{
    return new NewWindowPage(m_browser, this);
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (url.scheme() == QLatin1String("mailto")) {
        m_browser.open(url.toString());
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
