#include "platform/page_rest.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QSignalSpy>
#include <QWebEngineHistory>

namespace {

int countOf(const WebView *view)
{
    return view->title().toInt();
}

} // namespace

// A page out of sight rests: frozen, its scripts stand still, and after a long time discarded; seen
// again, it goes on where it was.
class TestPageRest : public QObject, FakeServices
{
    Q_OBJECT
private Q_SLOTS:
    void hiddenPageStopsCountingAndGoesOnWhenShown()
    {
        QWidget window;
        window.resize(400, 300);
        auto *view = new WebView(services, &window);
        view->setGeometry(0, 0, 300, 200);
        dir.write(u"\\Data\\count.htm", countingPage.toByteArray());
        view->Navigate(dir.path(u"\\Data\\count.htm"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitUntil([&] { return countOf(view) >= 3; }));

        // Each time it is hidden, not only the first.
        for (int round = 1; round <= 2; ++round) {
            view->hide();
            QVERIFY(waitUntil(
                [&] { return view->page()->lifecycleState() == QWebEnginePage::LifecycleState::Frozen; }));
            // What the page counted before it stopped may still be on its way.
            QTest::qWait(500);
            const int stoppedAt = countOf(view);
            // A hidden page that runs on counts at least once a second still.
            QTest::qWait(2500);
            QCOMPARE(countOf(view), stoppedAt);

            view->show();
            QVERIFY(waitUntil([&] { return countOf(view) >= stoppedAt + 3; }));
        }
    }

    void discardedPageComesBackWithItsAddress()
    {
        QWidget window;
        window.resize(400, 300);
        auto *view = new WebView(services, &window);
        view->setGeometry(0, 0, 300, 200);
        dir.write(u"\\Data\\first.htm", "<html><body>first</body></html>");
        dir.write(u"\\Data\\count.htm", countingPage.toByteArray());
        const QUrl first = QUrl::fromLocalFile(dir.path(u"\\Data\\first.htm"));
        const QUrl counting = QUrl::fromLocalFile(dir.path(u"\\Data\\count.htm"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->Navigate(first.toLocalFile());
        QVERIFY(waitForPage(view, first));
        view->Navigate(counting.toLocalFile());
        QVERIFY(waitForPage(view, counting));
        QVERIFY(waitUntil([&] { return countOf(view) >= 3; }));

        view->page()->findChild<PageRest *>()->setDiscardAfter(std::chrono::milliseconds(0));
        view->hide();
        QVERIFY(waitUntil(
            [&] { return view->page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded; }));

        view->show();
        QVERIFY(waitForPage(view, counting));
        // The page runs anew, and the way back leads where it led.
        QVERIFY(waitUntil([&] { return countOf(view) >= 3; }));
        QVERIFY(view->history()->canGoBack());
        view->back();
        QVERIFY(waitForPage(view, first));
    }
};

VELBRIN_TEST_MAIN(TestPageRest)
#include "tst_page_rest.moc"
