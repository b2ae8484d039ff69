#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QSignalSpy>

namespace {

// Scripts that ask for a permission and leave what the page was told in window.answer:
// "granted" or "denied".
const QString AskForNotifications =
    QStringLiteral("Notification.requestPermission().then(function(p){window.answer=p;});");
// A granted position may take long to come, or never come on a machine that cannot locate itself:
// the page watches the permission's state instead.
const QString AskForLocation =
    QStringLiteral("navigator.geolocation.getCurrentPosition(function(){},function(e){"
                   "if(e.code==e.PERMISSION_DENIED)window.answer='denied';});"
                   "(function poll(){navigator.permissions.query({name:'geolocation'}).then(function(s){"
                   "if(s.state=='granted')window.answer='granted';else setTimeout(poll,10);});})();");
QString askForMedia(const char *constraints)
{
    return QStringLiteral("navigator.mediaDevices.getUserMedia(%1).then(function(){window.answer='granted';},"
                          "function(e){window.answer=e.name=='NotAllowedError'?'denied':e.name;});")
        .arg(QLatin1String(constraints));
}

} // namespace

// What a site asks to use: the view the user sees asks once per site and request, and the page
// hears the answer at once; a view out of sight refuses without asking.
class TestWebPermissions : public QObject, FakeServices
{
    Q_OBJECT
private:
    LocalHttpServer m_site;

    // A view showing the site's page, in sight or not.
    void showPage(WebView &view, const LocalHttpServer &site, bool inSight)
    {
        view.resize(400, 300);
        if (inSight) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.Navigate(site.baseUrl() + "page.html");
        QVERIFY(complete.wait(20000));
    }

    // Runs the asking script in the view and waits for what the page is told.
    QString pageHears(WebView &view, const QString &ask)
    {
        evaluate(&view, QStringLiteral("window.answer='waiting';") + ask);
        waitUntil([&] { return evaluate(&view, "window.answer").toString() != QLatin1String("waiting"); });
        return evaluate(&view, "window.answer").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A camera and a microphone of the engine's own, read when the engine starts with the first
        // view: without a device the engine tells the page so and asks nobody.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --use-fake-device-for-media-stream");
        m_site.serve("/page.html", "<html><body>asks</body></html>");
    }
    void init() { questions.clear(); }

    void theQuestionNamesTheSiteAndTheRequest_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("heard");
        QTest::newRow("通知, 允许") << AskForNotifications << true << "想要向你显示通知"
                                    << "granted";
        QTest::newRow("通知, 拒绝") << AskForNotifications << false << "想要向你显示通知"
                                    << "denied";
        QTest::newRow("位置, 允许") << AskForLocation << true << "想要获取你的位置"
                                    << "granted";
        QTest::newRow("位置, 拒绝") << AskForLocation << false << "想要获取你的位置"
                                    << "denied";
        QTest::newRow("摄像头, 允许") << askForMedia("{video:true}") << true << "想要使用你的摄像头"
                                      << "granted";
        QTest::newRow("摄像头, 拒绝") << askForMedia("{video:true}") << false << "想要使用你的摄像头"
                                      << "denied";
        QTest::newRow("麦克风, 允许") << askForMedia("{audio:true}") << true << "想要使用你的麦克风"
                                      << "granted";
        QTest::newRow("麦克风, 拒绝") << askForMedia("{audio:true}") << false << "想要使用你的麦克风"
                                      << "denied";
        QTest::newRow("摄像头和麦克风, 允许")
            << askForMedia("{audio:true,video:true}") << true << "想要使用你的摄像头和麦克风"
            << "granted";
    }
    void theQuestionNamesTheSiteAndTheRequest()
    {
        QFETCH(QString, ask);
        QFETCH(bool, allow);
        QFETCH(QString, question);
        QFETCH(QString, heard);
        // A site of its own for each row, which has not been answered yet.
        LocalHttpServer site;
        site.serve("/page.html", "<html><body>asks</body></html>");
        WebView view(services);
        showPage(view, site, true);
        questions.permissions = {allow};
        QCOMPARE(pageHears(view, ask), heard);
        QCOMPARE(questions.asked.size(), 1);
        QCOMPARE(questions.asked[0].kind, QStringLiteral("permission"));
        QCOMPARE(questions.asked[0].text, QStringLiteral("网站 127.0.0.1 %1。").arg(question));
        QCOMPARE(questions.asked[0].view, &view);
    }

    // The answer holds for the site in every view for the rest of the run; another site is asked.
    void theAnswerHoldsForTheSite()
    {
        WebView first(services);
        showPage(first, m_site, true);
        questions.permissions = {true};
        QCOMPARE(pageHears(first, AskForNotifications), QStringLiteral("granted"));
        QCOMPARE(questions.asked.size(), 1);

        WebView second(services);
        showPage(second, m_site, true);
        QCOMPARE(pageHears(second, AskForNotifications), QStringLiteral("granted"));
        QCOMPARE(pageHears(first, AskForNotifications), QStringLiteral("granted"));
        QCOMPARE(questions.asked.size(), 1);

        LocalHttpServer other;
        other.serve("/page.html", "<html><body>asks too</body></html>");
        WebView third(services);
        showPage(third, other, true);
        QCOMPARE(pageHears(third, AskForNotifications), QStringLiteral("denied"));
        QCOMPARE(questions.asked.size(), 2);
    }

    // The counter view and hidden panes refuse at once, asking nothing; nor does a refusal of
    // theirs count as the user's answer.
    void aViewOutOfSightRefusesWithoutAsking()
    {
        LocalHttpServer site;
        site.serve("/page.html", "<html><body>asks</body></html>");
        WebView hidden(services);
        showPage(hidden, site, false);
        questions.permissions = {true};
        QCOMPARE(pageHears(hidden, AskForNotifications), QStringLiteral("denied"));
        QVERIFY(questions.asked.isEmpty());

        WebView shown(services);
        showPage(shown, site, true);
        QCOMPARE(pageHears(shown, AskForNotifications), QStringLiteral("granted"));
        QCOMPARE(questions.asked.size(), 1);
    }
};

VELBRIN_TEST_MAIN(TestWebPermissions)
#include "tst_web_permissions.moc"
