#pragma once

#include "platform/web_questions.h"

#include <QObject>
#include <QUrl>
#include <QWebEnginePage>

class QAuthenticator;
class SitePermissions;
struct Services;
class WebView;

// Answers what a page asks of the user: logins, permissions and the page's script dialogs. Only a
// view the user can see asks; one out of sight cancels a login, refuses a permission, and answers
// an alert at once and a confirm or prompt as cancelled (but lets the page be left). From the
// second script dialog of a page on, the user may silence the page until it goes to another address.
class PageQuestions final : public QObject
{
    Q_OBJECT
public:
    PageQuestions(const Services &services, QWebEnginePage &page);

    void alert(const QUrl &origin, const QString &message);
    bool confirm(const QUrl &origin, const QString &message);
    bool prompt(const QUrl &origin, const QString &message, const QString &defaultText, QString *result);

private:
    void answerLogin(QAuthenticator *authenticator, const QString &site);
    void answerPermission(const QUrl &origin, QWebEnginePage::Feature feature);
    // std::nullopt when no dialog was shown.
    std::optional<WebQuestions::ScriptAnswer> askScript(WebQuestions::ScriptKind kind, const QUrl &origin,
                                                        const QString &message,
                                                        const QString &defaultText = {});
    void pageMoved(const QUrl &url);
    WebView *viewInSight() const;

    QWebEnginePage &m_page;
    WebQuestions &m_questions;
    SitePermissions &m_permissions;
    // The page's script dialogs, counted for the address the page is at (without its fragment).
    QUrl m_dialogsAddress;
    int m_dialogsShown = 0;
    bool m_dialogsSilenced = false;
};
