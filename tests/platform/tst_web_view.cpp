#include "core/platform_commands.h"
#include "platform/browser.h"
#include "platform/web_view.h"
#include "support/recording_launcher.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QSignalSpy>
#include <QWebEnginePage>

namespace {

QVariant evaluate(WebView &view, const QString &script)
{
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!waitUntil([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

} // namespace

class TestWebView : public QObject
{
    Q_OBJECT
private:
    RecordingLauncher m_launcher;
    ScriptedMessageBoxes m_messages;
    Browser m_browser{m_launcher, m_messages, PlatformCommands(HostOs::Linux)};
    TempAppDir m_dir;

    void loadPage(WebView &view, const QByteArray &html)
    {
        m_dir.write(u"\\page.htm", html);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(m_dir.path(u"\\page.htm"));
        QVERIFY(finished.wait(20000));
    }

private Q_SLOTS:
    void init() { m_launcher.started.clear(); }

    void navigatesToALocalFile()
    {
        WebView view(m_browser);
        view.resize(400, 300);
        loadPage(view, "<html><body><p id=p>\xD6\xD0\xCE\xC4</p></body></html>");
        QCOMPARE(view.url(), QUrl::fromLocalFile(m_dir.path(u"\\page.htm")));
    }

    void emptyAddressIsABlankPage()
    {
        WebView view(m_browser);
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(QString());
        QVERIFY(finished.wait(20000));
        QCOMPARE(view.url(), QUrl("about:blank"));
    }

    void bodyStyleAndContextMenu()
    {
        WebView view(m_browser);
        view.resize(400, 300);
        loadPage(view, "<html><body style='margin:20px;border:3px solid red'>x</body></html>");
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

    void aPageWithoutBodyIsLeftAlone()
    {
        WebView view(m_browser);
        loadPage(view, "<html><body>x</body></html>");
        evaluate(view, "document.documentElement.removeChild(document.body); 1");
        view.setBodyStyle("0px", "hidden", "0px");
        view.execScript(WebView::contextMenuScript());
        QCOMPARE(evaluate(view, "document.body === null").toBool(), true);
    }

    void mailAddressGoesToTheMailProgram()
    {
        WebView view(m_browser);
        view.Navigate("mailto:support@velbrin.cn");
        QCOMPARE(m_launcher.started.size(), 1);
        QCOMPARE(m_launcher.started[0].arguments, QStringList{"mailto:support@velbrin.cn"});
    }

    void linkAskingForANewWindowOpensInTheBrowser()
    {
        WebView view(m_browser);
        view.resize(400, 300);
        view.show();
        loadPage(
            view,
            "<html><body><a id=a href='http://www.velbrin.cn/new.html' target=_blank>go</a></body></html>");
        evaluate(view, "document.getElementById('a').click(); 1");
        QVERIFY(waitUntil([&] { return m_launcher.started.size() == 1; }));
        QCOMPARE(m_launcher.started[0].arguments, QStringList{"http://www.velbrin.cn/new.html"});
        QCOMPARE(view.url(), QUrl::fromLocalFile(m_dir.path(u"\\page.htm")));
    }

    void silentIsKept()
    {
        WebView view(m_browser);
        QVERIFY(!view.isSilent());
        view.setSilent(true);
        QVERIFY(view.isSilent());
    }
};

VELBRIN_TEST_MAIN(TestWebView)
#include "tst_web_view.moc"
