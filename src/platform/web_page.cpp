#include "platform/web_page.h"

#include "platform/browser.h"
#include "platform/local_page_guard.h"
#include "platform/new_window_page.h"
#include "platform/page_questions.h"
#include "platform/services.h"

#include <QWebEngineCertificateError>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace {

bool isShownInTheView(const QUrl &url)
{
    static const QStringList schemes = {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("about"),
        QStringLiteral("data"), QStringLiteral("blob"),  QStringLiteral("qrc")};
    return schemes.contains(url.scheme().toLower());
}

} // namespace

WebPage::WebPage(const Services &services, QObject *parent)
    : QWebEnginePage(parent), m_browser(services.browser), m_questions(new PageQuestions(services, *this)),
      m_certificateChoice(services.certificateExceptions)
{
    // The engine asks acceptNavigationRequest about a scheme it cannot show only after a click of
    // the user's; a script's own attempts end in the engine without reaching the desktop.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    setUrlRequestInterceptor(new LocalPageGuard(services.appDir, this));
    // The default createWindow gives no page, so the engine offers every new window here, saying
    // whether the user asked for it.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (request.isUserInitiated())
            request.openIn(new NewWindowPage(m_browser, this));
    });
    connect(this, &QWebEnginePage::certificateError, this,
            [this](QWebEngineCertificateError error) { m_certificateChoice.answer(error); });
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                       const QString &source)
{
    if (m_silent)
        return;
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        m_certificateChoice.navigating(url, type == NavigationTypeLinkClicked);
    if (!isShownInTheView(url)) {
        m_browser.openFromPage(url.toString(QUrl::FullyEncoded));
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void WebPage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    m_questions->alert(securityOrigin, msg);
}

bool WebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    return m_questions->confirm(securityOrigin, msg);
}

bool WebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                               QString *result)
{
    return m_questions->prompt(securityOrigin, msg, defaultValue, result);
}
