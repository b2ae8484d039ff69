#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/login_http_server.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QNetworkProxy>
#include <QSignalSpy>

using Login = WebQuestions::Login;
using Answers = QList<std::optional<Login>>;

Q_DECLARE_METATYPE(Answers)

namespace {

const Login Right{QStringLiteral("zhang"), QStringLiteral("mi-ma 密码")};
const Login Wrong{QStringLiteral("zhang"), QStringLiteral("wrong")};

QString bodyText(WebView &view)
{
    return evaluate(&view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

} // namespace

// A site or a proxy that wants a login: the view asks the user once for every refusal, sends
// exactly what the user answered, and on 取消 shows the site's own refusal page.
class TestWebLogins : public QObject, FakeServices
{
    Q_OBJECT
private:
    LoginHttpServer m_proxy{LoginHttpServer::Role::Proxy, "zhang", "mi-ma 密码"};

    // Loads the address in a view the user sees, answering the login questions from the script.
    void loadInSight(WebView &view, const QString &address, const Answers &answers)
    {
        questions.logins = answers;
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.Navigate(address);
        QVERIFY(complete.wait(20000));
    }

    void answers_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("shown");
        const QString page = QStringLiteral("private page");
        const QString refusal = QStringLiteral("login required");
        QTest::newRow("取消") << Answers{std::nullopt} << QList<QByteArray>{""} << refusal;
        QTest::newRow("确定") << Answers{Right}
                              << QList<QByteArray>{"", "zhang:mi-ma \xE5\xAF\x86\xE7\xA0\x81"} << page;
        QTest::newRow("wrong, then right")
            << Answers{Wrong, Right}
            << QList<QByteArray>{"", "zhang:wrong", "zhang:mi-ma \xE5\xAF\x86\xE7\xA0\x81"} << page;
        QTest::newRow("wrong, then 取消")
            << Answers{Wrong, std::nullopt} << QList<QByteArray>{"", "zhang:wrong"} << refusal;
    }

private Q_SLOTS:
    // The engine reads the proxy when it starts, before the first page: every view of this test
    // goes through it, except to 127.0.0.1, which the engine always reaches directly.
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_proxy.port()));
    }
    void init() { questions.clear(); }

    void aSiteGetsOneRequestPerAnswer_data() { answers_data(); }
    void aSiteGetsOneRequestPerAnswer()
    {
        QFETCH(Answers, answers);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, shown);
        LoginHttpServer site(LoginHttpServer::Role::Site, "zhang", "mi-ma 密码");
        WebView view(services);
        loadInSight(view, site.baseUrl() + "private.html", answers);

        QCOMPARE(site.requestCount(LoginHttpServer::pagePath()), sent.size());
        QCOMPARE(site.loginsSent(), sent);
        QCOMPARE(bodyText(view), shown);
        QCOMPARE(questions.asked.size(), answers.size());
        for (const ScriptedWebQuestions::Asked &asked : std::as_const(questions.asked)) {
            QCOMPARE(asked.kind, QStringLiteral("login"));
            QCOMPARE(asked.text, QStringLiteral("127.0.0.1"));
            QCOMPARE(asked.view, &view);
        }
    }

    // 重试 on the refusal page asks once more, and the site hears once more.
    void aReloadAfterCancelAsksOnceMore()
    {
        LoginHttpServer site(LoginHttpServer::Role::Site, "zhang", "mi-ma 密码");
        WebView view(services);
        loadInSight(view, site.baseUrl() + "private.html", {std::nullopt});
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.reload();
        QVERIFY(complete.wait(20000));
        QCOMPARE(bodyText(view), QStringLiteral("login required"));
        QCOMPARE(site.requestCount(LoginHttpServer::pagePath()), 2);
        QCOMPARE(questions.asked.size(), 2);
    }

    // The counter view and hidden panes never ask: the login is cancelled at once.
    void aViewOutOfSightCancelsWithoutAsking()
    {
        LoginHttpServer site(LoginHttpServer::Role::Site, "zhang", "mi-ma 密码");
        WebView view(services);
        view.resize(400, 300);
        questions.logins = {Right};
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.Navigate(site.baseUrl() + "private.html");
        QVERIFY(complete.wait(20000));
        QCOMPARE(site.requestCount(LoginHttpServer::pagePath()), 1);
        QCOMPARE(bodyText(view), QStringLiteral("login required"));
        QVERIFY(questions.asked.isEmpty());
    }

    // A proxy that wants a login is asked the same way, naming the proxy: 取消 shows its refusal
    // page, and 重试 asks again, once for every refusal.
    void aProxyGetsOneRequestPerAnswer()
    {
        WebView view(services);
        // A name that only the proxy knows: the engine goes to 127.0.0.1 directly, whatever the proxy.
        loadInSight(view, QStringLiteral("http://velbrin.test/private.html"), {std::nullopt});
        QCOMPARE(bodyText(view), QStringLiteral("login required"));
        QCOMPARE(m_proxy.requestCount(LoginHttpServer::pagePath()), 1);

        questions.logins = {Wrong, Right};
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.reload();
        QVERIFY(complete.wait(20000));
        QCOMPARE(bodyText(view), QStringLiteral("private page"));
        QCOMPARE(m_proxy.loginsSent(),
                 QList<QByteArray>({"", "", "zhang:wrong", "zhang:mi-ma \xE5\xAF\x86\xE7\xA0\x81"}));
        QCOMPARE(questions.asked.size(), 3);
        for (const ScriptedWebQuestions::Asked &asked : std::as_const(questions.asked))
            QCOMPARE(asked.text, QStringLiteral("代理服务器 127.0.0.1"));
    }
};

VELBRIN_TEST_MAIN(TestWebLogins)
#include "tst_web_logins.moc"
