#include "platform/web_view.h"
#include "support/canned_reply_server.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "support/web_test_helpers.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEngineHistory>

#include <memory>

namespace {

constexpr QStringView OfflineHeading = u"暂时无法打开这个网站";
constexpr QStringView UnknownIssuer = u"这个网站的安全证书不可信：颁发证书的机构不受信任。";

const QByteArray RedirectToItself =
    "HTTP/1.1 302 Found\r\nLocation: /\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray LoginWall = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"velbrin\"\r\n"
                             "Content-Length: 0\r\nConnection: close\r\n\r\n";

enum class Site
{
    Refusing,
    Unresolvable,
    RedirectingToItself,
    BehindALogin,
    WithAnUntrustedCertificate,
};

QString pageText(WebView &view)
{
    return evaluate(&view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

QString partText(WebView &view, const QString &id)
{
    return evaluate(&view, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
}

// Whether the page draws the element: laid out, with a size.
bool drawn(WebView &view, const QString &id)
{
    return evaluate(&view,
                    QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                   "return r.width>0&&r.height>0;})()")
                        .arg(id))
        .toBool();
}

// An address on a port of this machine with nothing listening on it.
QString refusingAddress(const QString &path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()) + path;
}

// A site over TLS that shows this text behind a certificate of its own, which no one trusts.
std::unique_ptr<CannedReplyServer>
untrustedSite(const QByteArray &text, const QHostAddress &address = QHostAddress(QHostAddress::LocalHost))
{
    return std::make_unique<CannedReplyServer>(
        CannedReplyServer::page("<html><body>" + text + "</body></html>"), CannedReplyServer::Transport::Tls,
        address);
}

// Every file under the program's folder, so that a test can tell that nothing was written there.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Site)

// Failed loads in every view that shows the shipped offline page: what the page says, where it sits in
// the history, and a site's untrusted certificate, against real servers on this machine. Each test is
// a run of the program of its own, with services of its own: a certificate accepted in one would hold
// for the rest of a run.
class TestWebLoadFailures : public QObject
{
    Q_OBJECT
private:
    // A view as the vendor's pages have it, shown at the size of the smallest of them.
    std::unique_ptr<WebView> offlinePageView(const Services &of)
    {
        auto view = std::make_unique<WebView>(of);
        view->setOfflinePage(QStringLiteral(VELBRIN_DATA_DIR) + QStringLiteral("/Data/Offline/offline.html"));
        view->resize(507, 160);
        view->show();
        return view;
    }

    // Navigates and waits for the one finished document that the navigation makes.
    void open(WebView &view, const QString &address)
    {
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(address);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.size(), 1);
    }

    // Does what the user does on the page and waits for the document it leads to.
    void clickThrough(WebView &view, const QString &elementId)
    {
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        clickElement(&view, elementId);
        QVERIFY(finished.wait(30000));
    }

    LocalHttpServer m_site;

private Q_SLOTS:
    void initTestCase() { m_site.serve("/before.html", "<html><body>page before</body></html>"); }

    // After a failed load the context menu's 后退 returns to the page before, and 前进 tries the
    // failed address again: the offline page stands in the failed load's own place.
    void backLeavesTheOfflinePage()
    {
        const QString failed = refusingAddress("news.html");
        FakeServices run;
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, m_site.baseUrl() + "before.html");
        open(*view, failed);
        QVERIFY(pageText(*view).contains(OfflineHeading));
        QCOMPARE(view->history()->count(), 2);

        QSignalSpy finished(view.get(), &WebView::DocumentComplete);
        view->triggerPageAction(QWebEnginePage::Back);
        QVERIFY(finished.wait(30000));
        QCOMPARE(pageText(*view), QStringLiteral("page before"));
        QCOMPARE(view->url(), QUrl(m_site.baseUrl() + "before.html"));

        view->triggerPageAction(QWebEnginePage::Forward);
        QVERIFY(finished.wait(30000));
        QVERIFY(pageText(*view).contains(OfflineHeading));
        QCOMPARE(view->url(), QUrl(failed));
        QCOMPARE(view->history()->count(), 2);
        QCOMPARE(finished.size(), 2);
    }

    void theOfflinePageNamesTheCause_data()
    {
        QTest::addColumn<Site>("site");
        QTest::addColumn<QString>("cause");
        QTest::newRow("connection refused") << Site::Refusing << "网站拒绝了连接，请稍后再试。";
        QTest::newRow("name not found")
            << Site::Unresolvable << "找不到这个网站：网址中的域名无法解析，请检查网址是否正确。";
        QTest::newRow("redirect loop")
            << Site::RedirectingToItself << "网站的重定向次数过多，网页在几个地址之间来回跳转，无法打开。";
        QTest::newRow("login") << Site::BehindALogin << "这个网站需要登录，登录已取消。";
        QTest::newRow("untrusted certificate")
            << Site::WithAnUntrustedCertificate << UnknownIssuer.toString();
    }
    void theOfflinePageNamesTheCause()
    {
        QFETCH(Site, site);
        QFETCH(QString, cause);
        std::unique_ptr<CannedReplyServer> server;
        QString address;
        switch (site) {
        case Site::Refusing:
            address = refusingAddress("index.html?from=velbrin");
            break;
        case Site::Unresolvable:
            address = QStringLiteral("http://www.velbrin.invalid/");
            break;
        case Site::RedirectingToItself:
            server = std::make_unique<CannedReplyServer>(RedirectToItself);
            break;
        case Site::BehindALogin:
            server = std::make_unique<CannedReplyServer>(LoginWall);
            break;
        case Site::WithAnUntrustedCertificate:
            server = untrustedSite("secret");
            break;
        }
        if (server) {
            QVERIFY(server->isListening());
            address = server->baseUrl();
        }
        FakeServices run;
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, address);

        QVERIFY(pageText(*view).contains(OfflineHeading));
        QCOMPARE(partText(*view, "cause"), cause);
        QCOMPARE(partText(*view, "address"), address);
        QCOMPARE(view->url(), QUrl(address));
        QCOMPARE(view->requestedAddress(), address);
    }

    // An address is shown as the text it is, whatever it holds.
    void anAddressStaysText()
    {
        const QString address = QStringLiteral("http://www.velbrin.invalid/<b>bold</b>?q=&lt;i&gt;&amp;");
        FakeServices run;
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, address);
        QVERIFY(pageText(*view).contains(OfflineHeading));
        QCOMPARE(evaluate(view.get(), "document.querySelectorAll('#address *').length").toInt(), 0);
        QCOMPARE(partText(*view, "address"),
                 QStringLiteral("http://www.velbrin.invalid/%3Cb%3Ebold%3C/b%3E?q=&lt;i&gt;&amp;"));
    }

    // The page for an untrusted certificate asks nothing of the site, offers 返回 and, apart, the
    // visit in spite of it.
    void anUntrustedCertificateIsRefusedWithAWayBack()
    {
        FakeServices run;
        const std::unique_ptr<CannedReplyServer> secure = untrustedSite("secret");
        QVERIFY(secure->isListening());
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, m_site.baseUrl() + "before.html");
        open(*view, secure->baseUrl());
        QCOMPARE(partText(*view, "cause"), UnknownIssuer);
        QCOMPARE(secure->requestCount(), 0);
        QVERIFY(drawn(*view, "back"));
        QVERIFY(!drawn(*view, "retry"));
        QVERIFY(drawn(*view, "proceed"));
        QCOMPARE(partText(*view, "proceed"), QStringLiteral("仍然访问此网站（不安全）"));

        clickThrough(*view, "back");
        QCOMPARE(pageText(*view), QStringLiteral("page before"));
        QCOMPARE(secure->requestCount(), 0);
    }

    // A view's first page has nowhere to go back to: its certificate page offers 重试 instead.
    void aFirstPageWithAnUntrustedCertificateOffersRetry()
    {
        FakeServices run;
        const std::unique_ptr<CannedReplyServer> secure = untrustedSite("secret");
        QVERIFY(secure->isListening());
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, secure->baseUrl());
        QCOMPARE(partText(*view, "cause"), UnknownIssuer);
        QVERIFY(!drawn(*view, "back"));
        QVERIFY(drawn(*view, "retry"));
        QVERIFY(drawn(*view, "proceed"));
    }

    // Only the user's click on that link visits the site in spite of its certificate; going to the
    // address again is refused as before. The page then takes the failed load's place.
    void visitingInSpiteOfTheCertificateTakesTheUsersClick()
    {
        FakeServices run;
        const std::unique_ptr<CannedReplyServer> secure = untrustedSite("secret");
        QVERIFY(secure->isListening());
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, secure->baseUrl());
        open(*view, secure->baseUrl());
        QCOMPARE(partText(*view, "cause"), UnknownIssuer);
        QCOMPARE(secure->requestCount(), 0);

        clickThrough(*view, "proceed");
        QCOMPARE(pageText(*view), QStringLiteral("secret"));
        QCOMPARE(secure->requestCount(), 1);
        QCOMPARE(view->url(), QUrl(secure->baseUrl()));
        QCOMPARE(view->history()->count(), 1);
    }

    // The choice holds for that host in every view of this run, is not written anywhere, and the
    // next run asks again.
    void theChoiceHoldsForItsHostInThisRunOnly()
    {
        FakeServices run;
        const QStringList filesBefore = filesUnder(run.dir.appDir().root());
        const std::unique_ptr<CannedReplyServer> chosen = untrustedSite("chosen");
        QVERIFY(chosen->isListening());
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        open(*view, chosen->baseUrl());
        clickThrough(*view, "proceed");
        QCOMPARE(pageText(*view), QStringLiteral("chosen"));

        // The same host with another certificate, in another view.
        const std::unique_ptr<CannedReplyServer> sameHost = untrustedSite("same host");
        const std::unique_ptr<WebView> other = offlinePageView(run.services);
        open(*other, sameHost->baseUrl());
        QCOMPARE(pageText(*other), QStringLiteral("same host"));

        const std::unique_ptr<CannedReplyServer> otherHost =
            untrustedSite("other host", QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(otherHost->isListening());
        open(*other, otherHost->baseUrl());
        QCOMPARE(partText(*other, "cause"), UnknownIssuer);
        QCOMPARE(otherHost->requestCount(), 0);

        FakeServices nextRun;
        const std::unique_ptr<CannedReplyServer> nextTime = untrustedSite("next run");
        const std::unique_ptr<WebView> afterRestart = offlinePageView(nextRun.services);
        open(*afterRestart, nextTime->baseUrl());
        QCOMPARE(partText(*afterRestart, "cause"), UnknownIssuer);
        QCOMPARE(nextTime->requestCount(), 0);
        QCOMPARE(filesUnder(run.dir.appDir().root()), filesBefore);
    }

    // A view without the offline page refuses the certificate all the same, with the engine's page.
    void aViewWithoutTheOfflinePageRefusesTheCertificate()
    {
        FakeServices run;
        const std::unique_ptr<CannedReplyServer> secure = untrustedSite("secret");
        QVERIFY(secure->isListening());
        WebView view(run.services);
        open(view, secure->baseUrl());
        QVERIFY(pageText(view).contains(QStringLiteral("ERR_CERT_AUTHORITY_INVALID")));
        QCOMPARE(secure->requestCount(), 0);
    }

    void theCertificatePageFitsItsView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("strip beside the favourites") << QSize(719, 160);
        QTest::newRow("smallest") << QSize(507, 160);
        QTest::newRow("whole pane") << QSize(719, 457);
    }
    void theCertificatePageFitsItsView()
    {
        QFETCH(QSize, size);
        FakeServices run;
        const std::unique_ptr<CannedReplyServer> secure = untrustedSite("secret");
        QVERIFY(secure->isListening());
        const std::unique_ptr<WebView> view = offlinePageView(run.services);
        view->resize(size);
        open(*view, m_site.baseUrl() + "before.html");
        open(*view, secure->baseUrl());
        QCOMPARE(partText(*view, "cause"), UnknownIssuer);
        const QVariantList fit =
            evaluate(view.get(), "(function(){var d=document.documentElement,"
                                 "b=document.getElementById('back').getBoundingClientRect(),"
                                 "a=document.getElementById('proceed').getBoundingClientRect();"
                                 "return [d.scrollWidth<=innerWidth, d.scrollHeight<=innerHeight,"
                                 "b.bottom<=innerHeight, a.bottom<=innerHeight, a.right<=innerWidth];})()")
                .toList();
        QCOMPARE(fit, (QVariantList{true, true, true, true, true}));
    }
};

VELBRIN_TEST_MAIN(TestWebLoadFailures)
#include "tst_web_load_failures.moc"
