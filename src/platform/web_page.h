#pragma once

#include <QWebEnginePage>

class Browser;

// The page behind every web view: keeps script errors quiet when asked to, and hands links that
// want a new window or a mail program to the desktop instead of opening windows of its own.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    WebPage(Browser &browser, QObject *parent);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    Browser &m_browser;
    bool m_silent = false;
};
