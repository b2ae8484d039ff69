#include "core/platform_commands.h"
#include "platform/browser.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"
#include "support/recording_launcher.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "support/web_test_helpers.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

// Lets HostOs travel as a column of a test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(HostOs)

namespace {

// Turns the engine's asynchronous script call into one that waits, so that a test can compare the
// value directly.
QVariant evaluate(WebView &view, const QString &script)
{
    QVariant result;
    // A flag of its own, because a script may rightly return nothing and leave the result invalid.
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    // A script that gives no answer within ten seconds yields this marker text, which then shows
    // up in the failing comparison.
    if (!waitUntil([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

QString pageText(WebView &view)
{
    // A document without a body gives empty text here instead of a script error.
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

// A port of 127.0.0.1 with nothing listening on it.
quint16 unusedPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port. The probe stops listening when it goes out of
    // scope, which leaves nobody to answer on that port.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Keeps the view's requests from reaching the network until the test lets them through.
class NetworkOutage final : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // Only plain http is held back; a request of another scheme, such as a file, passes even
        // during the outage.
        info.block(!over && info.requestUrl().scheme() == QLatin1String("http"));
    }
    // Read at each request, so setting it takes effect from the next one without installing the
    // interceptor again.
    bool over = false;
};

// Stands in for the desktop's own handlers of the given schemes, which the engine turns to by
// itself for links it cannot show.
class DesktopUrlHandlers final : public QObject
{
    Q_OBJECT
public:
    explicit DesktopUrlHandlers(const QStringList &schemes) : m_schemes(schemes)
    {
        // The handler is called by the name "open", so that method must remain a slot taking a
        // QUrl.
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The registrations belong to the whole process and point at this object, so they have to go
    // before it does.
    ~DesktopUrlHandlers() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    QStringList m_schemes;
};

// The tests recognise the offline page by this text, so it must match the wording of the shipped
// page.
constexpr QStringView OfflineHeading = u"暂时无法打开这个网站";

} // namespace

class TestWebView : public QObject, FakeServices
{
    Q_OBJECT
private:
    // Covers the schemes other than web and file addresses that the pages below link to. An
    // address recorded here got past the view and was opened by the engine itself.
    DesktopUrlHandlers m_desktop{{"mailto", "ftp", "ms-settings"}};

    // Writes to the same page.htm on each call, so a later page replaces an earlier one and tests
    // can expect that one address. The spy exists before the navigation starts, so the signal
    // cannot be missed.
    void loadPage(WebView &view, const QByteArray &html)
    {
        dir.write(u"\\page.htm", html);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(dir.path(u"\\page.htm"));
        QVERIFY(finished.wait(20000));
    }

    // A view that shows the shipped offline page when a site cannot be reached.
    void useOfflinePage(WebView &view)
    {
        view.setOfflinePage(QStringLiteral(VELBRIN_DATA_DIR) + QStringLiteral("/Data/Offline/offline.html"));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each row of a table, so records
    // do not carry over between rows.
    void init()
    {
        launcher.started.clear();
        messages.shown.clear();
        m_desktop.opened.clear();
    }

    void navigatesToALocalFile()
    {
        WebView view(services);
        view.resize(400, 300);
        loadPage(view, "<html><body><p id=p>\xD6\xD0\xCE\xC4</p></body></html>");
        QCOMPARE(view.url(), QUrl::fromLocalFile(dir.path(u"\\page.htm")));
    }

    // A held view asks nothing of the site; the release loads the last address it was given.
    void aHeldViewLoadsTheLastAddressOnRelease()
    {
        LocalHttpServer site;
        site.serve("/first.html", "<html><body>first</body></html>");
        site.serve("/last.html", "<html><body>last</body></html>");
        WebView view(services);
        view.resize(400, 300);
        view.holdLoads();
        view.Navigate(site.baseUrl() + "first.html");
        view.Navigate(site.baseUrl() + "last.html");
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        // This wait is meant to run its full half second: a completion within it would mean that
        // the hold let a load through.
        QVERIFY(!finished.wait(500));
        QCOMPARE(site.requestCount("/first.html") + site.requestCount("/last.html"), 0);
        // The requested address follows the last Navigate call even while nothing has been loaded.
        QCOMPARE(view.requestedAddress(), site.baseUrl() + "last.html");

        view.releaseLoads();
        QVERIFY(finished.wait(20000));
        QCOMPARE(view.url(), QUrl(site.baseUrl() + "last.html"));
        QCOMPARE(pageText(view), QStringLiteral("last"));
        // The first address is dropped for good, not loaded on the way to the last.
        QCOMPARE(site.requestCount("/first.html"), 0);
    }

    void emptyAddressIsABlankPage()
    {
        WebView view(services);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        // A null string still counts as a navigation: it completes and signals like any other.
        view.Navigate(QString());
        QVERIFY(finished.wait(20000));
        QCOMPARE(view.url(), QUrl("about:blank"));
    }

    void bodyStyleAndContextMenu()
    {
        WebView view(services);
        view.resize(400, 300);
        loadPage(view, "<html><body style='margin:20px;border:3px solid red'>x</body></html>");
        // The page starts with a 20px margin and a 3px border, so zeros read back below can only
        // come from this call. The margin is the third argument, as the next test shows by varying
        // it alone.
        view.setBodyStyle("0px", "hidden", "0px");
        view.execScript(WebView::contextMenuScript());
        QCOMPARE(evaluate(view, "document.body.style.margin").toString(), QStringLiteral("0px"));
        QCOMPARE(evaluate(view, "document.body.style.overflow").toString(), QStringLiteral("hidden"));
        QCOMPARE(evaluate(view, "document.body.style.borderWidth").toString(), QStringLiteral("0px"));
        QCOMPARE(evaluate(view, "typeof document.body.oncontextmenu").toString(), QStringLiteral("function"));
        // The handler cancels the menu.
        QCOMPARE(evaluate(view, "document.body.dispatchEvent(new MouseEvent('contextmenu',"
                                "{bubbles:true,cancelable:true}))")
                     .toBool(),
                 false);
    }

    void bodyStyleValuesReachThePageUnchanged_data()
    {
        // A value with a variable reference is kept as written, so the page hands each back whole;
        // only a line break between two parts is read as the space it stands for.
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("inThePage");
        // The rows hold characters that would end or alter a script's string literal if the value
        // were pasted into it as it stands.
        QTest::newRow("quotes") << "var(--gap, \"it's\")"
                                << "var(--gap, \"it's\")";
        // Four backslashes in this source are two in the value, and both must come back.
        QTest::newRow("backslash") << "var(--gap, \"a\\\\b\")"
                                   << "var(--gap, \"a\\\\b\")";
        QTest::newRow("line break") << "var(--gap,\n7px)"
                                    << "var(--gap, 7px)";
        QTest::newRow("carriage return") << "var(--gap,\r7px)"
                                         << "var(--gap, 7px)";
        QTest::newRow("line separator")
            << QStringLiteral("var(--gap, \"a\u2028b\")") << QStringLiteral("var(--gap, \"a\u2028b\")");
        QTest::newRow("end of script") << "var(--gap, \"</script><script>\")"
                                       << "var(--gap, \"</script><script>\")";
    }
    void bodyStyleValuesReachThePageUnchanged()
    {
        QFETCH(QString, margin);
        QFETCH(QString, inThePage);
        WebView view(services);
        loadPage(view, "<html><body>x</body></html>");
        view.setBodyStyle("0px", "hidden", margin);
        QCOMPARE(evaluate(view, "document.body.style.margin").toString(), inThePage);
        // The overflow is checked as well, to show that an awkward margin does not spoil the other
        // styles set by the same call.
        QCOMPARE(evaluate(view, "document.body.style.overflow").toString(), QStringLiteral("hidden"));
    }

    void aPageWithoutBodyIsLeftAlone()
    {
        WebView view(services);
        loadPage(view, "<html><body>x</body></html>");
        // The closing 1 gives the script a plain value to return instead of the removed element.
        evaluate(view, "document.documentElement.removeChild(document.body); 1");
        view.setBodyStyle("0px", "hidden", "0px");
        view.execScript(WebView::contextMenuScript());
        // Getting an answer shows that the page still runs scripts, and the null body that neither
        // call created a new one.
        QCOMPARE(evaluate(view, "document.body === null").toBool(), true);
    }

    void mailAddressGoesToTheMailProgram()
    {
        WebView view(services);
        view.Navigate("mailto:support@velbrin.cn");
        // Checked with no wait in between, so the address must be handed over within the Navigate
        // call itself.
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started[0].arguments, QStringList{"mailto:support@velbrin.cn"});
    }

    void aPageOpensOutsideOnlyWhatTheUserClicked_data()
    {
        QTest::addColumn<HostOs>("os");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("clicked"); // the element the user clicks, if any
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("told"); // the messages the user gets

        struct Page
        {
            const char *name;
            QByteArray body;
            QString clicked;
            QStringList opened;
            // Empty by default, so only a row that expects a message has to name one.
            QStringList told = {};
        };
        // In each row the opened list holds what the user's click may send out, and rows where a
        // script acts alone expect nothing. The button that opens six windows expects only w0: one
        // click is good for one address.
        const Page pages[] = {
            {"link to a new window",
             "<a id=x href='http://www.velbrin.cn/new.html' target=_blank>x</a>",
             "x",
             {"http://www.velbrin.cn/new.html"}},
            {"mail link",
             "<a id=x href='mailto:support@velbrin.cn'>x</a>",
             "x",
             {"mailto:support@velbrin.cn"}},
            {"mail link to a new window",
             "<a id=x href='mailto:support@velbrin.cn' target=_blank>x</a>",
             "x",
             {"mailto:support@velbrin.cn"}},
            {"ftp link", "<a id=x href='ftp://ftp.velbrin.cn/'>x</a>", "x", {"ftp://ftp.velbrin.cn/"}},
            {"button opening six windows",
             "<button id=x onclick=\"for(var "
             "i=0;i<6;i++)window.open('http://www.velbrin.cn/w'+i)\">x</button>",
             "x",
             {"http://www.velbrin.cn/w0"}},
            {"link to a local file in a new window",
             "<a id=x href='file:///etc/passwd' target=_blank>x</a>",
             "x",
             {}},
            // A click that cannot be followed says so.
            {"link to another scheme",
             "<a id=x href='ms-settings:privacy'>x</a>",
             "x",
             {},
             {QStringLiteral("无法打开“ms-settings:privacy”：Velbrin 只能打开网页地址和邮件地址。")}},
            {"script opening six windows",
             "<script>for(var i=0;i<6;i++)window.open('http://www.velbrin.cn/w'+i)</script>",
             "",
             {}},
            {"script opening a local file", "<script>window.open('file:///etc/passwd')</script>", "", {}},
            {"script clicking a link",
             "<a id=x href='http://www.velbrin.cn/new.html' target=_blank>x</a>"
             "<script>document.getElementById('x').click()</script>",
             "",
             {}},
            {"script going to a mail address",
             "<script>location.href='mailto:support@velbrin.cn'</script>",
             "",
             {}},
            {"script going to an ftp address",
             "<script>location.href='ftp://ftp.velbrin.cn/'</script>",
             "",
             {}},
            {"frame with a mail address", "<iframe src='mailto:support@velbrin.cn'></iframe>", "", {}},
            {"form sending mail",
             "<form id=f action='mailto:support@velbrin.cn'></form>"
             "<script>document.getElementById('f').submit()</script>",
             "",
             {}},
        };
        const std::pair<HostOs, const char *> platforms[] = {{HostOs::Windows, "windows"},
                                                             {HostOs::Linux, "linux"}};
        // Each page runs once per system, 14 pages on 2 systems making 28 rows, with names such as
        // "linux: mail link".
        for (const auto &[os, osName] : platforms)
            for (const Page &page : pages)
                QTest::addRow("%s: %s", osName, page.name)
                    << os << page.body << page.clicked << page.opened << page.told;
    }
    void aPageOpensOutsideOnlyWhatTheUserClicked()
    {
        QFETCH(HostOs, os);
        QFETCH(QByteArray, body);
        QFETCH(QString, clicked);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, told);
        // The system is a parameter and the commands are only recorded, so both systems' behaviour
        // can be tested on either. The browser is declared before the view that uses it and so
        // outlives it.
        Browser osBrowser(launcher, messages, PlatformCommands(os));
        WebView view(with(osBrowser));
        view.resize(400, 300);
        view.show();
        // A last click of the user's that always opens; once it is through, so is everything before it.
        loadPage(view,
                 "<html><body><a id=last href='http://www.velbrin.cn/last.html' target=_blank>last</a><br>" +
                     body + "</body></html>");
        // Rows without an element to click leave the page's own script as the only thing that
        // could open something.
        if (!clicked.isEmpty())
            clickElement(&view, clicked);
        clickElement(&view, "last");
        opened.append("http://www.velbrin.cn/last.html");

        // Waits for at least the expected number, so that surplus launches reach the comparison
        // instead of timing out. For the six-window button that number is 2: w0 and the last link.
        QVERIFY(waitUntil([&] { return launcher.started.size() >= opened.size(); }));
        QStringList launched;
        for (const LaunchCommand &command : launcher.started)
            launched.append(command.arguments);
        QCOMPARE(launched, opened);
        // An address here would mean the engine had opened the link by itself, past the launcher.
        QCOMPARE(m_desktop.opened, QList<QUrl>());
        QCOMPARE(messages.texts(), told);
        // Whatever was clicked or scripted, the view itself must still be on the page it started
        // with.
        QCOMPARE(view.url(), QUrl::fromLocalFile(dir.path(u"\\page.htm")));
    }

    void consoleMessagesAreReportedUnlessSilent_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("reported") << false;
        QTest::newRow("silent") << true;
    }
    void consoleMessagesAreReportedUnlessSilent()
    {
        QFETCH(bool, silent);
        WebView view(services);
        view.setSilent(silent);
        loadPage(view, "<html><body>x</body></html>");
        // Neither branch below needs a comparison: failOnWarning fails the test if the message
        // arrives, while ignoreMessage fails it if the message does not.
        const char *message = "velbrin console check";
        if (silent)
            QTest::failOnWarning(message);
        else
            QTest::ignoreMessage(QtWarningMsg, message);
        // The page's messages come in order with the script's answer, so they are in once it is.
        evaluate(view, QStringLiteral("console.warn('%1'); 1").arg(QLatin1String(message)));
    }

    void anUnreachableSiteShowsTheOfflinePage_data()
    {
        QTest::addColumn<bool>("hangsUp"); // the site takes the connection and closes it
        QTest::addColumn<bool>("offlinePageSet");
        QTest::newRow("nothing listening") << false << true;
        QTest::newRow("connection closed") << true << true;
        QTest::newRow("view without offline page") << false << false;
    }
    void anUnreachableSiteShowsTheOfflinePage()
    {
        QFETCH(bool, hangsUp);
        QFETCH(bool, offlinePageSet);
        QTcpServer site;
        if (hangsUp) {
            site.listen(QHostAddress::LocalHost, 0);
            connect(&site, &QTcpServer::newConnection, &site, [&] {
                // Accepts and closes at once without sending a byte, so the load fails after
                // connecting rather than being refused.
                while (QTcpSocket *socket = site.nextPendingConnection())
                    socket->close();
            });
        }
        const quint16 port = hangsUp ? site.serverPort() : unusedPort();
        const QString address = QStringLiteral("http://127.0.0.1:%1/index.html?from=velbrin").arg(port);

        WebView view(services);
        view.resize(507, 160);
        if (offlinePageSet)
            useOfflinePage(view);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(address);
        QVERIFY(finished.wait(20000));
        // The failed load and the offline page put in its place count as one completion, not two.
        QCOMPARE(finished.size(), 1);

        QCOMPARE(pageText(view).contains(OfflineHeading), offlinePageSet);
        QCOMPARE(view.requestedAddress(), address);
        // The view goes on reporting the site's address, not that of the offline page's file.
        QCOMPARE(view.url(), QUrl(address));
        // Without an offline page the engine's own error page appears, and the checks after this
        // block do not apply to it.
        if (!offlinePageSet) {
            QVERIFY(pageText(view).contains(QStringLiteral("ERR_CONNECTION_REFUSED")));
            return;
        }
        QVERIFY(pageText(view).contains(QStringLiteral("重试")));
        // The page shows the address in full, including the port and the query.
        QCOMPARE(evaluate(view, "document.getElementById('address').textContent").toString(), address);
    }

    void aSiteAnsweringWithItsOwnErrorPageKeepsIt()
    {
        // Nothing is served here, so the request gets the server's own "not found" page. An answer
        // of any kind means the site was reached, and the offline page must stay away.
        LocalHttpServer site;
        WebView view(services);
        useOfflinePage(view);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(site.baseUrl() + "missing.html");
        QVERIFY(finished.wait(20000));
        QCOMPARE(pageText(view), QStringLiteral("not found"));
    }

    void aStoppedLoadShowsNoOfflinePage()
    {
        QTcpServer silentSite; // takes the connection and never answers
        silentSite.listen(QHostAddress::LocalHost, 0);
        WebView view(services);
        useOfflinePage(view);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(silentSite.serverPort()));
        // Stopping only after the connection has arrived makes sure that a load under way is
        // interrupted, not one that has yet to begin.
        QVERIFY(waitUntil([&] { return silentSite.hasPendingConnections(); }));
        view.stop();
        // A stopped load still signals completion, so code waiting for the signal is not left
        // hanging.
        QVERIFY(finished.wait(20000));
        QVERIFY(!pageText(view).contains(OfflineHeading));
    }

    void offlinePageFitsItsView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("strip beside the favourites") << QSize(719, 160);
        // The least width and the least height of the table together, and so the tightest fit.
        QTest::newRow("smallest") << QSize(507, 160);
        QTest::newRow("navigation tab") << QSize(507, 380);
        QTest::newRow("whole pane") << QSize(719, 457);
    }
    void offlinePageFitsItsView()
    {
        QFETCH(QSize, size);
        WebView view(services);
        view.resize(size);
        view.show();
        useOfflinePage(view);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(unusedPort()));
        QVERIFY(finished.wait(20000));
        QVERIFY(pageText(view).contains(OfflineHeading));
        // Four answers from the page: no sideways overflow, no downward overflow, and the retry
        // button's bottom and right edges inside the window. At 507 by 160 the button must
        // therefore end at or above 160 and at or left of 507.
        const QVariantList fit =
            evaluate(view, "(function(){var d=document.documentElement,"
                           "b=document.getElementById('retry').getBoundingClientRect();"
                           "return [d.scrollWidth<=innerWidth, d.scrollHeight<=innerHeight,"
                           "b.bottom<=innerHeight, b.right<=innerWidth];})()")
                .toList();
        QCOMPARE(fit, (QVariantList{true, true, true, true}));
    }

    void retryLoadsTheSiteOnceItCanBeReached()
    {
        LocalHttpServer site;
        site.serve("/index.html", "<html><body>vendor page</body></html>");
        // With a fragment, which a retry by going to the address again would only scroll to.
        const QString address = site.baseUrl() + "index.html#news";
        // Declared before the view because the page keeps a pointer to it and must be gone first.
        NetworkOutage outage;
        WebView view(services);
        view.resize(507, 160);
        view.show();
        view.page()->setUrlRequestInterceptor(&outage);
        useOfflinePage(view);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(address);
        QVERIFY(finished.wait(20000));
        QVERIFY(pageText(view).contains(OfflineHeading));
        // Shows that the outage really kept the request from the server, so a later count of 1
        // belongs to the retry alone.
        QCOMPARE(site.requestCount("/index.html"), 0);

        outage.over = true;
        clickElement(&view, "retry");
        // Waits for the text itself, since clicking the button does not mean that the new page is
        // already in place.
        QVERIFY(waitUntil([&] { return pageText(view) == QLatin1String("vendor page"); }));
        QCOMPARE(site.requestCount("/index.html"), 1);
        // The fragment has to survive the retry: the address still ends in #news.
        QCOMPARE(view.url(), QUrl(address));
        QCOMPARE(view.requestedAddress(), address);
    }
};

// The include after this line brings in the meta-object code for TestWebView and
// DesktopUrlHandlers, needed because both declare Q_OBJECT in a source file rather than a header.
VELBRIN_TEST_MAIN(TestWebView)
#include "tst_web_view.moc"
