#include "platform/page_questions.h"

#include "platform/services.h"
#include "platform/site_permissions.h"
#include "platform/web_view.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QPointer>

namespace {

using Kind = WebQuestions::ScriptKind;

// The host that asks; empty for a local page, which has none.
QString hostOf(const QUrl &url)
{
    return url.scheme() == QLatin1String("file") ? QString() : url.host();
}

QString requestedUse(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications:
        return QStringLiteral("向你显示通知");
    case QWebEnginePage::Geolocation:
        return QStringLiteral("获取你的位置");
    case QWebEnginePage::MediaAudioCapture:
        return QStringLiteral("使用你的麦克风");
    case QWebEnginePage::MediaVideoCapture:
        return QStringLiteral("使用你的摄像头");
    case QWebEnginePage::MediaAudioVideoCapture:
        return QStringLiteral("使用你的摄像头和麦克风");
    case QWebEnginePage::MouseLock:
        return QStringLiteral("锁定并隐藏鼠标指针");
    case QWebEnginePage::DesktopVideoCapture:
        return QStringLiteral("共享你的屏幕");
    case QWebEnginePage::DesktopAudioVideoCapture:
        return QStringLiteral("共享你的屏幕和电脑的声音");
    }
    return QStringLiteral("使用你电脑上的功能");
}

// The engine asks whether to leave a page that wants to be kept with a confirm of this text.
bool isLeaveQuestion(const QString &message)
{
    return message ==
           QCoreApplication::translate(
               "QWebEnginePage",
               "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

QString permissionRequest(const QUrl &origin, QWebEnginePage::Feature feature)
{
    const QString host = hostOf(origin);
    const QString who = host.isEmpty() ? QStringLiteral("本机网页") : QStringLiteral("网站 %1 ").arg(host);
    return QStringLiteral("%1想要%2。").arg(who, requestedUse(feature));
}

} // namespace

PageQuestions::PageQuestions(const Services &services, QWebEnginePage &page)
    : QObject(&page), m_page(page), m_questions(services.questions), m_permissions(services.permissions)
{
    // Left unanswered, the engine sends the empty login it was handed, is refused again and asks
    // again, some thirty times over, before it gives up.
    connect(
        &page, &QWebEnginePage::authenticationRequired, this,
        [this](const QUrl &url, QAuthenticator *authenticator) { answerLogin(authenticator, url.host()); });
    connect(&page, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl &, QAuthenticator *authenticator, const QString &proxyHost) {
                answerLogin(authenticator, QStringLiteral("代理服务器 %1").arg(proxyHost));
            });
    connect(&page, &QWebEnginePage::featurePermissionRequested, this, &PageQuestions::answerPermission);
    connect(&page, &QWebEnginePage::urlChanged, this, &PageQuestions::pageMoved);
}

void PageQuestions::alert(const QUrl &origin, const QString &message)
{
    askScript(Kind::Alert, origin, message);
}

bool PageQuestions::confirm(const QUrl &origin, const QString &message)
{
    const std::optional<WebQuestions::ScriptAnswer> answer = askScript(Kind::Confirm, origin, message);
    // A page nobody sees, or one the user silenced, cannot keep the view on it: the program sends
    // hidden views elsewhere (the TV pane, once another pane is chosen).
    if (!answer)
        return isLeaveQuestion(message);
    return answer->accepted;
}

bool PageQuestions::prompt(const QUrl &origin, const QString &message, const QString &defaultText,
                           QString *result)
{
    const std::optional<WebQuestions::ScriptAnswer> answer =
        askScript(Kind::Prompt, origin, message, defaultText);
    if (!answer || !answer->accepted)
        return false;
    *result = answer->text;
    return true;
}

void PageQuestions::answerLogin(QAuthenticator *authenticator, const QString &site)
{
    WebView *view = viewInSight();
    const std::optional<WebQuestions::Login> login = view ? m_questions.askLogin(site, view) : std::nullopt;
    if (!login) {
        // A null authenticator cancels: the engine shows what the site sent with its refusal.
        *authenticator = QAuthenticator();
        return;
    }
    authenticator->setUser(login->userName);
    authenticator->setPassword(login->password);
}

void PageQuestions::answerPermission(const QUrl &origin, QWebEnginePage::Feature feature)
{
    bool allowed = false;
    if (WebView *view = viewInSight()) {
        if (const std::optional<bool> answered = m_permissions.answer(origin, feature)) {
            allowed = *answered;
        } else {
            const QPointer<PageQuestions> alive(this);
            allowed = m_questions.askPermission(permissionRequest(origin, feature), view);
            if (!alive)
                return;
            m_permissions.remember(origin, feature, allowed);
        }
    }
    m_page.setFeaturePermission(origin, feature,
                                allowed ? QWebEnginePage::PermissionGrantedByUser
                                        : QWebEnginePage::PermissionDeniedByUser);
}

std::optional<WebQuestions::ScriptAnswer>
PageQuestions::askScript(Kind kind, const QUrl &origin, const QString &message, const QString &defaultText)
{
    WebView *view = viewInSight();
    if (!view || m_dialogsSilenced)
        return std::nullopt;
    // The origin names the frame that speaks; a page without one (about:blank) is named by its address.
    QString host = hostOf(origin);
    if (host.isEmpty())
        host = hostOf(m_page.url());
    const QString title = host.isEmpty() ? QStringLiteral("来自本机网页的消息")
                                         : QStringLiteral("来自 %1 的网页消息").arg(host);
    ++m_dialogsShown;
    const QPointer<PageQuestions> alive(this);
    const WebQuestions::ScriptAnswer answer =
        m_questions.askScript({kind, title, message, defaultText, m_dialogsShown > 1}, view);
    if (alive && answer.silence)
        m_dialogsSilenced = true;
    return answer;
}

void PageQuestions::pageMoved(const QUrl &url)
{
    // A reload or a jump within the page is the same page; a page that reloads itself to raise its
    // dialog again stays silenced.
    const QUrl address = url.adjusted(QUrl::RemoveFragment);
    if (address == m_dialogsAddress)
        return;
    m_dialogsAddress = address;
    m_dialogsShown = 0;
    m_dialogsSilenced = false;
}

WebView *PageQuestions::viewInSight() const
{
    auto *view = qobject_cast<WebView *>(QWebEngineView::forPage(&m_page));
    return view && view->isInSight() ? view : nullptr;
}
