#pragma once

#include "platform/certificate_choice.h"

#include <QWebEnginePage>

class Browser;
class PageQuestions;
struct Services;

// The page behind every web view: keeps script errors quiet when asked to, and hands what a link
// wants opened outside the view (a new window, a mail address) to the desktop, but only when the
// user clicked for it. A page's scripts alone never start an outside program. What the page asks
// of the user (a login, a permission, its alert, confirm and prompt) goes to PageQuestions.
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
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    Browser &m_browser;
    PageQuestions *m_questions;
    bool m_silent = false;
    CertificateChoice m_certificateChoice;
};
