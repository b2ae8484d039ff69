#include "support/fake_services.h"
#include "support/form1_fixture.h"
#include "support/local_http_server.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QDialog>
#include <QSignalSpy>

using Answer = WebQuestions::ScriptAnswer;

namespace {

// Closes every modal dialog that opens anywhere in the program, noting its title: what the user
// would have had to close.
struct ModalWatch
{
    QStringList seen;
    QTimer poll;

    ModalWatch()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                seen.append(dialog->windowTitle());
                dialog->reject();
            }
        });
        poll.start(5);
    }
};

// What the page's three dialogs returned to it, in one text.
const QString AskAllThree = QStringLiteral(
    "[String(alert('消息')),String(confirm('继续吗？')),String(prompt('名字','小明'))].join()");

} // namespace

// A page's alert, confirm and prompt: shown under a title naming the site in the view the user
// sees, never in one out of sight, and silenced for the page on the user's word.
class TestWebScriptDialogs : public QObject, FakeServices
{
    Q_OBJECT
private:
    LocalHttpServer m_site;
    ModalWatch m_watch;

    void load(WebView &view, const QString &address, bool inSight = true)
    {
        view.resize(400, 300);
        if (inSight) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.Navigate(address);
        QVERIFY(complete.wait(20000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_site.serve("/page.html", "<html><body>page</body></html>");
        m_site.serve("/other.html", "<html><body>other</body></html>");
        dir.write(u"\\local.htm", "<html><body>local</body></html>");
    }
    void init()
    {
        questions.clear();
        m_watch.seen.clear();
    }
    void cleanup() { QVERIFY2(m_watch.seen.isEmpty(), qPrintable(m_watch.seen.join(u" | "))); }

    void theTitleNamesTheSite_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<QString>("title");
        QTest::newRow("web page") << false << "来自 127.0.0.1 的网页消息";
        QTest::newRow("local page") << true << "来自本机网页的消息";
    }
    void theTitleNamesTheSite()
    {
        QFETCH(bool, local);
        QFETCH(QString, title);
        WebView view(services);
        load(view, local ? dir.path(u"\\local.htm") : m_site.baseUrl() + "page.html");
        QCOMPARE(evaluate(&view, AskAllThree).toString(), QStringLiteral("undefined,true,小明"));
        QCOMPARE(questions.asked.size(), 3);
        const QStringList kinds = {"alert", "confirm", "prompt"};
        const QStringList messages = {"消息", "继续吗？", "名字"};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(questions.asked[k].kind, kinds[k]);
            QCOMPARE(questions.asked[k].text, messages[k]);
            QCOMPARE(questions.asked[k].title, title);
            QCOMPARE(questions.asked[k].view, &view);
        }
    }

    void thePageHearsTheAnswer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("heard");
        QTest::newRow("confirm, 确定") << "confirm('删除吗？')" << Answer{true, {}, false} << "true";
        QTest::newRow("confirm, 取消") << "confirm('删除吗？')" << Answer{false, {}, false} << "false";
        QTest::newRow("prompt, 确定") << "prompt('名字','小明')" << Answer{true, "小红", false} << "小红";
        QTest::newRow("prompt, 取消") << "prompt('名字','小明')" << Answer{false, "小红", false} << "null";
    }
    void thePageHearsTheAnswer()
    {
        QFETCH(QString, script);
        QFETCH(Answer, answer);
        QFETCH(QString, heard);
        WebView view(services);
        load(view, m_site.baseUrl() + "page.html");
        questions.scriptAnswers = {answer};
        QCOMPARE(evaluate(&view, QStringLiteral("String(%1)").arg(script)).toString(), heard);
        QCOMPARE(questions.asked.size(), 1);
    }

    // A hidden view's page goes on at once: its alert is answered, its confirm and prompt cancelled.
    void aViewOutOfSightShowsNoDialog()
    {
        WebView view(services);
        load(view, m_site.baseUrl() + "page.html", false);
        QCOMPARE(evaluate(&view, AskAllThree).toString(), QStringLiteral("undefined,false,null"));
        QVERIFY(questions.asked.isEmpty());
    }

    // From the second dialog on the user may silence the page; a page looping alert() then runs on
    // to its end, and its confirm and prompt are cancelled, until it goes to another address.
    void aPageCanBeSilencedUntilItGoesElsewhere()
    {
        WebView view(services);
        load(view, m_site.baseUrl() + "page.html");
        questions.scriptAnswers = {{true, {}, false}, {true, {}, true}};
        QCOMPARE(evaluate(&view, "var n=0;for(var i=0;i<100;++i){alert(i);++n;}n").toInt(), 100);
        QCOMPARE(questions.asked.size(), 2);
        QVERIFY(!questions.asked[0].offersSilence);
        QVERIFY(questions.asked[1].offersSilence);
        QCOMPARE(evaluate(&view, AskAllThree).toString(), QStringLiteral("undefined,false,null"));

        // A page that reloads itself to raise its dialog again stays silenced, a jump within it too.
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.reload();
        QVERIFY(complete.wait(20000));
        evaluate(&view, "location.hash='#further'");
        QCOMPARE(evaluate(&view, AskAllThree).toString(), QStringLiteral("undefined,false,null"));
        QCOMPARE(questions.asked.size(), 2);

        load(view, m_site.baseUrl() + "other.html");
        QCOMPARE(evaluate(&view, "String(confirm('又来了'))").toString(), QStringLiteral("true"));
        QCOMPARE(questions.asked.size(), 3);
        QVERIFY(!questions.asked[2].offersSilence);
    }

    // Left unticked, the choice is offered again with every further dialog.
    void theChoiceStaysOfferedUntilTaken()
    {
        WebView view(services);
        load(view, m_site.baseUrl() + "page.html");
        QCOMPARE(evaluate(&view, "for(var i=0;i<4;++i)alert(i);'done'").toString(), QStringLiteral("done"));
        QCOMPARE(questions.asked.size(), 4);
        QCOMPARE(QList<bool>({questions.asked[0].offersSilence, questions.asked[1].offersSilence,
                              questions.asked[2].offersSilence, questions.asked[3].offersSilence}),
                 QList<bool>({false, true, true, true}));
    }

    // A page that asks to be kept when the view is sent elsewhere: the user who sees it is asked,
    // a hidden one is left at once, as when the TV pane is left for another.
    void leavingAPageThatWantsToBeKept_data()
    {
        QTest::addColumn<bool>("inSight");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("asked");
        QTest::newRow("in sight, 取消") << true << "page" << 1;
        QTest::newRow("out of sight") << false << "other" << 0;
    }
    void leavingAPageThatWantsToBeKept()
    {
        QFETCH(bool, inSight);
        QFETCH(QString, shown);
        QFETCH(int, asked);
        WebView view(services);
        load(view, m_site.baseUrl() + "page.html");
        evaluate(&view, "window.onbeforeunload=function(e){e.preventDefault();e.returnValue='';}");
        // The engine asks only for a page the user has used.
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(waitForScript(&view, "String(navigator.userActivation.hasBeenActive)", "true"));
        view.setVisible(inSight);
        questions.scriptAnswers = {{false, {}, false}};
        QSignalSpy complete(&view, &WebView::DocumentComplete);
        view.Navigate(m_site.baseUrl() + "other.html");
        if (inSight)
            QVERIFY(waitUntil([&] { return !questions.asked.isEmpty(); }));
        else
            QVERIFY(complete.wait(20000));
        QCOMPARE(evaluate(&view, "document.body.innerText").toString(), shown);
        QCOMPARE(questions.asked.size(), asked);
    }

    // The main window's counter view sits outside the window: its page's dialogs never show.
    void theCounterViewNeverShowsADialog()
    {
        Form1Fixture fixture;
        fixture.vendorSite.serve("/tj.html", "<html><body><script>document.title=" + AskAllThree.toUtf8() +
                                                 ";</script></body></html>");
        Form1 &form = fixture.build();
        form.load();
        WebView *counter = namedChild<WebView>(form, "WebBrowser7");
        QVERIFY(waitForPage(counter, QUrl(fixture.vendorSite.baseUrl() + "tj.html")));
        QCOMPARE(counter->title(), QStringLiteral("undefined,false,null"));
        QVERIFY(fixture.questions.asked.isEmpty());
    }
};

VELBRIN_TEST_MAIN(TestWebScriptDialogs)
#include "tst_web_script_dialogs.moc"
