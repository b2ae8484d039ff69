#pragma once

#include <QWebEnginePage>

class Browser;

// Stands in for the window the user's click asked for: the first address it is sent to goes to
// the default browser, then it deletes itself.
class NewWindowPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    NewWindowPage(Browser &browser, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    Browser &m_browser;
    bool m_handedOver = false;
};
