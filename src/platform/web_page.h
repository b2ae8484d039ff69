#pragma once

#include "platform/certificate_choice.h"

#include <QWebEnginePage>

class Browser;
struct Services;

// The page behind every web view: keeps script errors quiet when asked to, and hands what a link
// wants opened outside the view (a new window, a mail address) to the desktop, but only when the
// user clicked for it. A page's scripts alone never start an outside program.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    WebPage(const Services &services, QObject *parent);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

    CertificateChoice &certificateChoice() { return m_certificateChoice; }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    Browser &m_browser;
    bool m_silent = false;
    CertificateChoice m_certificateChoice;
};
