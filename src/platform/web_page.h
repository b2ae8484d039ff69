#pragma once

#include "platform/certificate_choice.h"
#include "platform/services.h"

#include <QWebEnginePage>

class PageQuestions;
class QWebEngineNewWindowRequest;

// The page behind every web view: keeps script errors quiet when asked to, and hands what a link
// wants opened outside the view (a mail address, a new window of a shipped local page) to the
// desktop, but only when the user clicked for it. A page's scripts alone never start an outside
// program. A web site's new window opens in a window of the program's own. What the page asks
// of the user (a login, a permission, its alert, confirm and prompt) goes to PageQuestions.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
public:
    WebPage(const Services &services, QObject *parent);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

    CertificateChoice &certificateChoice() { return m_certificateChoice; }
    // Opens the address in a window of the program's own, as the user's click on the page would.
    void openWindow(const QUrl &url);

Q_SIGNALS:
    // A window the page asked for without the user's click, which it did not get.
    void windowBlocked(const QUrl &url);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    void openNewWindow(QWebEngineNewWindowRequest &request);

    // A copy: the views and windows built from it may outlive the caller's.
    const Services m_services;
    PageQuestions *m_questions;
    bool m_silent = false;
    CertificateChoice m_certificateChoice;
};
