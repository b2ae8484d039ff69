#pragma once

#include <QWebEngineView>

class Browser;
class WebPage;

// An embedded web view with the operations the program's panes use.
class WebView final : public QWebEngineView
{
    Q_OBJECT
public:
    WebView(Browser &browser, QWidget *parent = nullptr);

    // Starts loading in the background: a local file path, a web address, the empty text
    // (a blank page) or "mailto:" + address (handed to the mail program, the page stays).
    void Navigate(const QString &address);

    // A silent view drops its pages' script errors instead of reporting them.
    void setSilent(bool silent);
    bool isSilent() const;

    // Sets the page body's style properties; a page without a body is left as it is.
    void setBodyStyle(const QString &border, const QString &overflow, const QString &margin);

    // Runs a script in the page at once, as the page's own scripts run.
    void execScript(const QString &script);

    // Turns the page's context menu off.
    static QString contextMenuScript();

Q_SIGNALS:
    // After each finished document, a failed load included.
    void DocumentComplete();

private:
    Browser &m_browser;
    WebPage *m_page;
};
