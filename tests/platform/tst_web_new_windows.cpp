/*
 * Drives a real web view against a small local site and checks what becomes of pages that try to
 * open windows: a program window, a bar over the page, a launch outside the program, a message or
 * nothing. A test typically serves a page, loads it with showSitePage, clicks an element or lets a
 * script run, then polls the top-level widgets for the resulting window. The fakes for launching
 * and messages and the site's list of posts record what happened, and init empties them so that
 * counts start at zero. Page loads, painting and window creation happen asynchronously, so most
 * checks sit inside waitUntil and read the state afresh on each try.
 */
#include "platform/chinese_translations.h"
#include "platform/popup_window.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/form_post_server.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "support/web_test_helpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEnginePage>

namespace {

// Gives an empty text while the document has no body yet, so it can be polled during a load
// without a script error.
QString pageText(WebView *view)
{
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

// The program's windows that pages opened, wherever they are.
QList<PopupWindow *> popupWindows()
{
    QList<PopupWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A closed window can remain among the top-level widgets until it is deleted, so only
        // visible ones count as open.
        if (auto *window = qobject_cast<PopupWindow *>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

// Searches the window's whole widget tree and gives null if no view is in it. The window must
// still be alive.
WebView *viewOf(PopupWindow *window)
{
    return window->findChild<WebView *>();
}

// The widget of the view whose text is the given one, if it shows.
template <class T> T *shownWithText(QWidget &view, const QString &text)
{
    // Searches children at every depth. The text must match exactly, and a widget inside a hidden
    // parent counts as not shown, so null means either "absent" or "hidden".
    for (T *widget : view.findChildren<T *>()) {
        if (widget->text() == text && widget->isVisible())
            return widget;
    }
    return nullptr;
}

const QString BlockedCaption = QStringLiteral("已阻止此网页弹出窗口");
// The same value as the background in showSitePage; change both together, or the pixel check of
// the bar fails. QColor made from a QRgb ignores the missing alpha and is opaque.
constexpr QRgb PageColour = 0x2050c0;

} // namespace

// QObject has to be the first base for moc. FakeServices supplies the members the tests use
// without declaring them, such as services, launcher, messages and dir.
class TestWebNewWindows : public QObject, FakeServices
{
    Q_OBJECT
private:
    // One server for the whole run: its pages stay served from one test to the next, and only its
    // posts are cleared in between.
    FormPostServer m_site;

    // A view over a page of the test's site.
    void showSitePage(WebView &view, const QByteArray &body)
    {
        // The zero margin and plain background give the pixel checks a known colour right up to
        // the edges of the view.
        m_site.serve("/page.html", "<html><head><title>opener</title></head>"
                                   "<body style='margin:0;background:#2050c0'>" +
                                       body + "</body></html>");
        view.resize(500, 300);
        view.show();
        // The spy must exist before Navigate, or a signal sent early would be missed and the wait
        // would run to its limit.
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(m_site.baseUrl() + "page.html");
        // A failed QVERIFY leaves only this helper, not the test that called it; the caller then
        // carries on with a page that has not loaded.
        QVERIFY(finished.wait(20000));
    }

    // Clicks the element for a window and returns the one window that opened. A click that comes
    // while a loaded machine's renderer is not yet taking input is lost; then the user clicks again.
    static PopupWindow *clickForOneWindow(WebView &view, const char *elementId)
    {
        // At most three clicks, each given 5 seconds. The loop stops at the first visible window
        // because another click would open a second one, and then onlyPopupWindow returns null.
        for (int attempt = 0; attempt < 3; ++attempt) {
            clickElement(&view, elementId);
            if (waitUntil([] { return !popupWindows().isEmpty(); }, 5000))
                break;
        }
        return onlyPopupWindow();
    }

    // Null stands for no window in time as well as for more than one, so a caller's QVERIFY on the
    // result also checks that the windows have not multiplied. A window left over from an earlier
    // step counts too.
    static PopupWindow *onlyPopupWindow()
    {
        if (!waitUntil([] { return !popupWindows().isEmpty(); }))
            return nullptr;
        const QList<PopupWindow *> windows = popupWindows();
        return windows.size() == 1 ? windows[0] : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The context menu test needs this: it expects a Chinese character in every entry.
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
    }

    // Runs before every test function and every data row, so expectations such as exactly one post
    // or one launch hold for each row by itself.
    void init()
    {
        launcher.started.clear();
        messages.shown.clear();
        m_site.posts.clear();
    }

    // The site's form reaches the site whole, with the login cookie of the view, and its answer
    // shows in the program's window.
    void aFormPostedToANewWindowKeepsItsData()
    {
        WebView view(services);
        showSitePage(view, "<form method=post action='/answer' target=_blank>"
                           "<input type=hidden name=q value='velbrin form'>"
                           "<input id=send type=submit value=send></form>");
        // Clicked once and not through clickForOneWindow, since a repeated click could post the
        // form again and break the count of one below.
        clickElement(&view, "send");
        PopupWindow *window = onlyPopupWindow();
        QVERIFY(window);
        // The window appears before its answer has loaded, so the text is polled. Form encoding
        // turns the space in "velbrin form" into a plus sign.
        QVERIFY(
            waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("received q=velbrin+form"); }));
        QCOMPARE(m_site.posts.size(), 1);
        QCOMPARE(m_site.posts[0].path, QStringLiteral("/answer"));
        QCOMPARE(m_site.posts[0].body, QByteArray("q=velbrin+form"));
        QCOMPARE(m_site.posts[0].cookie, QByteArray("login=velbrin"));
        QVERIFY(waitUntil([&] { return window->windowTitle() == QLatin1String("answer"); }));
        // The post was not handed to an outside program, and the opener stayed on its own page.
        QVERIFY(launcher.started.isEmpty());
        QCOMPARE(view.url(), QUrl(m_site.baseUrl() + "page.html"));
    }

    // A window the page writes itself shows what it wrote, at the size it asked for.
    void aWrittenWindowShowsItsText_data()
    {
        QTest::addColumn<QString>("features");
        QTest::addColumn<QSize>("size");
        // The features text goes unchanged into the third argument of window.open. An empty one
        // names no size, and 800 by 600 is expected instead.
        QTest::newRow("size asked for") << "width=420,height=260" << QSize(420, 260);
        QTest::newRow("no size") << "" << QSize(800, 600);
    }
    void aWrittenWindowShowsItsText()
    {
        QFETCH(QString, features);
        QFETCH(QSize, size);
        WebView view(services);
        // The handler sits in a double-quoted attribute, so its script uses single quotes and
        // writes inner double quotes as &quot;. Closing the document ends the writing, which lets
        // the window finish loading.
        showSitePage(view,
                     QStringLiteral("<button id=open onclick=\"var w=window.open('','','%1');"
                                    "w.document.write('<title>written</title><body style=&quot;margin:0;"
                                    "background:#20c050&quot;>written by the opener</body>');"
                                    "w.document.close()\">open</button>")
                         .arg(features)
                         .toUtf8());
        PopupWindow *window = clickForOneWindow(view, "open");
        QVERIFY(window);
        QVERIFY(
            waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("written by the opener"); }));
        QVERIFY(waitUntil([&] { return window->windowTitle() == QLatin1String("written"); }));
        // A small screen limits the window: with 800 by 560 available, the 800 by 600 row expects
        // 800 by 560.
        QCOMPARE(window->size(), size.boundedTo(window->screen()->availableSize()));
        // Grabs again until the page is painted. The short text sits at the top left, so the
        // middle pixel, at 210,130 for a 420 by 260 image, shows bare background. The image's own
        // size is used, which keeps the middle right on scaled screens.
        QVERIFY(waitUntil([&] {
            const QImage image = window->grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2) == QColor(0x20c050);
        }));
    }

    // window.close() of the page or of its opener, or the user, closes the window, and nothing of it
    // stays alive.
    void aClosedWindowLeavesNothingAlive_data()
    {
        // An empty address means that the opener writes the window itself; an empty closing script
        // means that the window is closed as a user would close it.
        QTest::addColumn<QString>("opened");  // the address the click opens
        QTest::addColumn<QString>("closing"); // the script that closes it, in the window or its opener
        QTest::addColumn<bool>("byOpener");
        QTest::newRow("window.close()") << "/child.html"
                                        << "window.close()" << false;
        QTest::newRow("closed by the user") << "/child.html"
                                            << "" << false;
        QTest::newRow("written window closed by its opener") << ""
                                                             << "w.close()" << true;
        QTest::newRow("written window closed by the user") << ""
                                                           << "" << false;
    }
    void aClosedWindowLeavesNothingAlive()
    {
        QFETCH(QString, opened);
        QFETCH(QString, closing);
        QFETCH(bool, byOpener);
        m_site.serve("/child.html", "<html><body>child</body></html>");
        WebView view(services);
        // Without "var", w becomes a global of the opener page, so the later script "w.close()"
        // can still find it after the click handler has returned.
        const QString opening = opened.isEmpty()
                                    ? QStringLiteral("w=window.open('');w.document.write('child')")
                                    : QStringLiteral("w=window.open('%1')").arg(opened);
        showSitePage(view,
                     QStringLiteral("<button id=open onclick=\"%1\">open</button>").arg(opening).toUtf8());
        // Each round needs exactly one window, so a window still showing from the round before
        // makes the next one fail.
        for (int round = 0; round < 3; ++round) {
            // QPointer turns null when its object is destroyed, which is how the test sees that
            // window and pages are really gone and not just hidden.
            QPointer<PopupWindow> window = clickForOneWindow(view, "open");
            QVERIFY(window);
            // The pages are collected while the window is alive; afterwards there is nothing left
            // to search.
            QList<QPointer<QWebEnginePage>> pages;
            for (QWebEnginePage *page : window->findChildren<QWebEnginePage *>())
                pages.append(page);
            QVERIFY(waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("child"); }));
            // The opener's script has to run in the view's page, where w lives; window.close() has
            // to run in the window's own page.
            if (closing.isEmpty())
                window->close();
            else
                (byOpener ? view.page() : window->page())->runJavaScript(closing);
            // Objects given to deleteLater die only when their DeferredDelete event is delivered.
            // The condition delivers these events itself, since waiting inside a test function
            // does not return to the outer event loop that would.
            QVERIFY(waitUntil([&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return !window &&
                       std::all_of(pages.cbegin(), pages.cend(), [](const auto &page) { return !page; });
            }));
        }
        QCOMPARE(popupWindows(), QList<PopupWindow *>());
        // The one page left is the view's own; a page made for an opened window and still parented
        // to the view would raise the count.
        QCOMPARE(view.findChildren<QWebEnginePage *>().size(), 1);
    }

    // A blank window that its opener then sends to an address shows that address.
    void aBlankWindowGoesWhereItsOpenerSendsIt_data()
    {
        // Each script runs in the click handler right after the blank window has opened: one
        // navigates in the same step, one 200 ms after the handler has ended, one over text
        // already written.
        QTest::addColumn<QString>("sending");
        QTest::newRow("at once") << "w.location.href='/child.html'";
        QTest::newRow("later") << "setTimeout(function(){w.location.href='/child.html'},200)";
        QTest::newRow("after writing") << "w.document.write('loading');w.location.href='/child.html'";
    }
    void aBlankWindowGoesWhereItsOpenerSendsIt()
    {
        QFETCH(QString, sending);
        m_site.serve("/child.html", "<html><head><title>child</title></head><body>child</body></html>");
        WebView view(services);
        showSitePage(view,
                     QStringLiteral("<button id=open onclick=\"var w=window.open('');%1\">open</button>")
                         .arg(sending)
                         .toUtf8());
        PopupWindow *window = clickForOneWindow(view, "open");
        QVERIFY(window);
        // In the last row the window may first show "loading"; polling for "child" waits past
        // that.
        QVERIFY(waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("child"); }));
        QVERIFY(waitUntil([&] { return window->windowTitle() == QLatin1String("child"); }));
        // Sending the window to an address must reuse it and not open another.
        QCOMPARE(popupWindows().size(), 1);
    }

    // A window a script asks for on its own is refused and reported on a bar over the page; only
    // the user's 允许一次 opens it.
    void aWindowWithoutAClickIsReportedOnABar()
    {
        m_site.serve("/popup.html", "<html><body>popup page</body></html>");
        WebView view(services);
        showSitePage(view, "<p id=p>x</p>");
        // Nothing of the bar exists before a page is refused.
        QCOMPARE(view.findChildren<QLabel *>().size(), 0);

        // The script runs without any click. Its result is not looked at here; the bar is the
        // evidence that the window was refused.
        evaluate(&view, "window.open('/popup.html') === null");
        QVERIFY(waitUntil([&] { return shownWithText<QLabel>(view, BlockedCaption); }));
        QCOMPARE(popupWindows(), QList<PopupWindow *>());

        // A thin bar over the top of the page, the page still seen below it.
        QLabel *caption = shownWithText<QLabel>(view, BlockedCaption);
        // The caption's parent is taken to be the bar itself, so its position is mapped into the
        // view's coordinates. A change in how the bar nests its label would break this
        // measurement.
        const QRect bar(caption->parentWidget()->mapTo(&view, QPoint(0, 0)), caption->parentWidget()->size());
        QCOMPARE(bar.topLeft(), QPoint(0, 0));
        QCOMPARE(bar.width(), view.width());
        QVERIFY2(bar.height() < 50, qPrintable(QString::number(bar.height())));
        // Widget positions are multiplied by the pixel ratio to find image pixels: in the 500 wide
        // view the bar is sampled at 300,3, which is pixel 600,6 at ratio 2. The page is sampled
        // 10 below the bar. Repeated grabs allow for late painting.
        QVERIFY(waitUntil([&] {
            const QImage image = view.grab().toImage();
            const qreal scale = image.devicePixelRatio();
            const QColor barColour = image.pixelColor((QPointF(bar.width() * 0.6, 3) * scale).toPoint());
            const QColor pageColour = image.pixelColor((QPointF(10, bar.height() + 10) * scale).toPoint());
            return barColour != QColor(PageColour) && barColour.lightness() > 200 &&
                   pageColour == QColor(PageColour);
        }));

        auto *allow = shownWithText<QAbstractButton>(view, QStringLiteral("允许一次"));
        QVERIFY(allow);
        QTest::mouseClick(allow, Qt::LeftButton);
        PopupWindow *window = onlyPopupWindow();
        QVERIFY(window);
        QVERIFY(waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("popup page"); }));
        // Allowing the window also takes the bar away.
        QVERIFY(!shownWithText<QLabel>(view, BlockedCaption));
    }

    void theBarClosesOnItsCrossAndWhenThePageGoesElsewhere_data()
    {
        QTest::addColumn<bool>("byCross");
        QTest::newRow("×") << true;
        QTest::newRow("page goes elsewhere") << false;
    }
    void theBarClosesOnItsCrossAndWhenThePageGoesElsewhere()
    {
        QFETCH(bool, byCross);
        m_site.serve("/other.html", "<html><body>other</body></html>");
        WebView view(services);
        // The script runs while the page loads, so the window is asked for without a click and the
        // bar comes up by itself.
        showSitePage(view, "<script>window.open('/popup.html')</script>");
        QVERIFY(waitUntil([&] { return shownWithText<QLabel>(view, BlockedCaption); }));
        if (byCross) {
            auto *cross = shownWithText<QAbstractButton>(view, QStringLiteral("×"));
            QVERIFY(cross);
            QTest::mouseClick(cross, Qt::LeftButton);
        } else {
            view.Navigate(m_site.baseUrl() + "other.html");
            // The bar is checked only once the new page is there, because the check below does not
            // wait.
            QVERIFY(waitForPage(&view, QUrl(m_site.baseUrl() + "other.html")));
        }
        QVERIFY(!shownWithText<QLabel>(view, BlockedCaption));
        // Neither way of dismissing the bar may open the refused window.
        QCOMPARE(popupWindows(), QList<PopupWindow *>());
    }

    // The shipped pages' scripts are the program's own: refused quietly, without a bar.
    void aLocalPageOpensNoWindowOfItsOwn()
    {
        // The link and the script use different addresses, so the launcher's record tells which of
        // the two got through. The script runs first, during the load; had it been let through,
        // its address would be the first entry.
        dir.write(u"\\page.htm", "<html><body><a id=x href='http://www.velbrin.cn/' target=_blank>x</a>"
                                 "<script>window.open('http://www.velbrin.cn/w')</script></body></html>");
        WebView view(services);
        view.resize(400, 300);
        view.show();
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(dir.path(u"\\page.htm"));
        QVERIFY(finished.wait(20000));
        clickElement(&view, "x");
        QVERIFY(waitUntil([&] { return !launcher.started.isEmpty(); }));
        QCOMPARE(launcher.started[0].arguments, QStringList{"http://www.velbrin.cn/"});
        QCOMPARE(popupWindows(), QList<PopupWindow *>());
        // No label at all, hidden or shown: the bar was never built for this page.
        QCOMPARE(view.findChildren<QLabel *>().size(), 0);
    }

    // A clicked link of a scheme that belongs to another program says why nothing happens; a
    // script's own attempt stays silent.
    void aClickedLinkOfAnotherProgramSaysWhyNothingHappens_data()
    {
        // An empty "clicked" means that the page's script acts alone, and an empty "told" that no
        // message may appear.
        QTest::addColumn<bool>("local");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("told");
        const QString tencent =
            QStringLiteral("无法打开“tencent://message/?uin=1”：Velbrin 只能打开网页地址和邮件地址。");
        const QString thunder =
            QStringLiteral("无法打开“thunder://download/velbrin”：Velbrin 只能打开网页地址和邮件地址。");
        // The same four cases run for a page of the site and for a local file, which makes eight
        // rows; the prefix keeps their names apart.
        for (const bool local : {false, true}) {
            const char *where = local ? "local page" : "site";
            QTest::addRow("%s: link", where)
                << local << QByteArray("<a id=x href='tencent://message/?uin=1'>x</a>") << "x"
                << QStringList{tencent};
            QTest::addRow("%s: link to a new window", where)
                << local << QByteArray("<a id=x href='thunder://download/velbrin' target=_blank>x</a>") << "x"
                << QStringList{thunder};
            QTest::addRow("%s: script", where)
                << local << QByteArray("<script>location.href='tencent://message/?uin=1'</script>") << ""
                << QStringList{};
            QTest::addRow("%s: script opening a window", where)
                << local << QByteArray("<script>window.open('thunder://download/velbrin')</script>") << ""
                << QStringList{};
        }
    }
    void aClickedLinkOfAnotherProgramSaysWhyNothingHappens()
    {
        QFETCH(bool, local);
        QFETCH(QByteArray, body);
        QFETCH(QString, clicked);
        QFETCH(QStringList, told);
        WebView view(services);
        // A last click of the user's that always opens; once it is through, so is everything before it.
        body = "<a id=last href='mailto:support@velbrin.cn'>last</a><br>" + body;
        // The local page is loaded from a file by its path and not from the server, so the steps
        // of showSitePage are repeated here for that address.
        if (local) {
            dir.write(u"\\page.htm", "<html><body>" + body + "</body></html>");
            view.resize(400, 300);
            view.show();
            QSignalSpy finished(&view, &WebView::DocumentComplete);
            view.Navigate(dir.path(u"\\page.htm"));
            QVERIFY(finished.wait(20000));
        } else {
            showSitePage(view, body);
        }
        if (!clicked.isEmpty())
            clickElement(&view, clicked);
        // Both kinds of row end with this click, so even a row that expects silence has a launch
        // to wait for instead of a fixed delay.
        clickElement(&view, "last");
        QVERIFY(waitUntil([&] { return !launcher.started.isEmpty(); }));
        // On a slow machine the word on the first click may come after the last click's launch.
        waitUntil([&] { return messages.texts().size() >= told.size(); }, 5000);
        // The wait above does not decide the test; this comparison does. When nothing should be
        // told, that wait ends at once, since 0 >= 0, and any message already shown fails here.
        QCOMPARE(messages.texts(), told);
        // The single launch is the mail link's; the other program's address must not reach the
        // launcher.
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(popupWindows(), QList<PopupWindow *>());
    }

    // The context menu of a link offers only what works here, in Chinese; its new window opens.
    void theContextMenuOffersOnlyWhatWorks()
    {
        m_site.serve("/linked.html", "<html><body>linked page</body></html>");
        WebView view(services);
        showSitePage(view, "<a id=link href='/linked.html' style='font-size:40px'>linked</a>");
        // The rectangle is measured in the page's viewport, which matches the view's coordinates
        // as long as the page is not zoomed. The large font gives the right click an ample target.
        const QVariantList centre =
            evaluate(&view, "(function(){var r=document.getElementById('link').getBoundingClientRect();"
                            "return [r.left+r.width/2,r.top+r.height/2];})()")
                .toList();
        // If the script fails, the list is empty, and this stops the test before the indexing
        // below.
        QCOMPARE(centre.size(), 2);
        const QPoint at(centre[0].toInt(), centre[1].toInt());
        // Held by QPointer because the menu may be deleted behind the test's back once it closes.
        QPointer<QMenu> menu = openContextMenu(&view, at);
        QVERIFY(menu);

        // The entries are recognised by the page's own action objects and not by their text, which
        // is translated.
        const QList<QWebEnginePage::WebAction> nowhere = {
            QWebEnginePage::OpenLinkInNewTab, QWebEnginePage::OpenLinkInNewBackgroundTab,
            QWebEnginePage::ViewSource, QWebEnginePage::InspectElement};
        QStringList entries;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Gathered only so that a failure below can print the whole menu.
            entries.append(action->text());
            for (const QWebEnginePage::WebAction leadsNowhere : nowhere)
                QVERIFY2(action != view.page()->action(leadsNowhere), qPrintable(action->text()));
            // Chinese, not the engine's English.
            QVERIFY2(action->text().contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
                     qPrintable(action->text()));
        }
        QVERIFY2(menu->actions().contains(view.page()->action(QWebEnginePage::OpenLinkInNewWindow)),
                 qPrintable(entries.join(u'|')));
        QVERIFY2(menu->actions().contains(view.page()->action(QWebEnginePage::CopyLinkToClipboard)),
                 qPrintable(entries.join(u'|')));

        // The action is triggered directly while the menu is still open, so the test does not
        // depend on where the entry is drawn.
        view.page()->action(QWebEnginePage::OpenLinkInNewWindow)->trigger();
        menu->close();
        PopupWindow *window = onlyPopupWindow();
        QVERIFY(window);
        QVERIFY(waitUntil([&] { return pageText(viewOf(window)) == QLatin1String("linked page"); }));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as the last line does.
VELBRIN_TEST_MAIN(TestWebNewWindows)
#include "tst_web_new_windows.moc"
