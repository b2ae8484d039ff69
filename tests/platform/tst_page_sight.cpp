#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QSignalSpy>

// Whether a view counts as seen, and what its page's document says of it, wherever it is placed.
class TestPageSight : public QObject, FakeServices
{
    Q_OBJECT
private Q_SLOTS:
    void pageReportsWhetherTheUserSeesIt_data()
    {
        QTest::addColumn<QRect>("holder");   // a widget in the window, which holds the view
        QTest::addColumn<QRect>("view");     // in the holder
        QTest::addColumn<QPoint>("moveTo");  // where the holder goes once the page is shown, if anywhere
        QTest::addColumn<bool>("hidden");    // the view itself
        QTest::addColumn<bool>("minimised"); // the window
        QTest::addColumn<bool>("keptShown"); // with its window
        QTest::addColumn<bool>("inSight");
        QTest::addColumn<QString>("state");
        const QRect whole(0, 0, 400, 300);
        const QRect view(10, 10, 200, 100);
        QTest::newRow("shown") << whole << view << QPoint() << false << false << false << true << "visible";
        QTest::newRow("hidden") << whole << view << QPoint() << true << false << false << false << "hidden";
        QTest::newRow("beside the window")
            << whole << QRect(800, 10, 17, 25) << QPoint() << false << false << false << false << "hidden";
        QTest::newRow("holder beside the window")
            << QRect(800, 0, 400, 300) << view << QPoint() << false << false << false << false << "hidden";
        QTest::newRow("cut off by its holder") << QRect(0, 0, 100, 100) << QRect(150, 10, 100, 50) << QPoint()
                                               << false << false << false << false << "hidden";
        QTest::newRow("partly in its holder") << QRect(0, 0, 100, 100) << QRect(90, 10, 100, 50) << QPoint()
                                              << false << false << false << true << "visible";
        QTest::newRow("window minimised")
            << whole << view << QPoint() << false << true << false << false << "hidden";
        QTest::newRow("kept shown, hidden")
            << whole << view << QPoint() << true << false << true << false << "visible";
        QTest::newRow("kept shown, window minimised")
            << whole << view << QPoint() << true << true << true << false << "hidden";
        QTest::newRow("holder moved beside the window")
            << whole << view << QPoint(800, 0) << false << false << false << false << "hidden";
    }
    void pageReportsWhetherTheUserSeesIt()
    {
        QFETCH(QRect, holder);
        QFETCH(QRect, view);
        QFETCH(QPoint, moveTo);
        QFETCH(bool, hidden);
        QFETCH(bool, minimised);
        QFETCH(bool, keptShown);
        QFETCH(bool, inSight);
        QFETCH(QString, state);
        QWidget window;
        window.resize(400, 300);
        auto *box = new QWidget(&window);
        box->setGeometry(holder);
        auto *web = new WebView(services, box);
        web->setGeometry(view);
        if (keptShown)
            web->keepShownWithItsWindow();
        dir.write(u"\\Data\\page.htm", "<html><body>page</body></html>");
        QSignalSpy finished(web, &WebView::DocumentComplete);
        web->Navigate(dir.path(u"\\Data\\page.htm"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(finished.wait(20000));
        web->setHidden(hidden);
        if (!moveTo.isNull())
            box->move(moveTo);
        if (minimised)
            window.showMinimized();
        QCOMPARE(web->isInSight(), inSight);
        QVERIFY(waitForScript(web, "document.visibilityState", state));
    }

    // A view that counts as seen before it is sent anywhere makes no blank page of its own, in a
    // renderer of its own: that waits for its first address, which then gets the site's renderer.
    void viewHoldsNoRendererBeforeItsFirstLoad()
    {
        QWidget window;
        window.resize(400, 300);
        auto *web = new WebView(services, &window);
        web->setGeometry(10, 10, 200, 100);
        web->keepShownWithItsWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(500);
        QCOMPARE(web->page()->renderProcessPid(), 0);
        dir.write(u"\\Data\\page.htm", "<html><body>page</body></html>");
        web->Navigate(dir.path(u"\\Data\\page.htm"));
        QVERIFY(waitForScript(web, "document.visibilityState", "visible"));
        QVERIFY(web->page()->renderProcessPid() > 0);
    }

    // A view hidden and shown again, as a pane the user comes back to, shows its page at once: the
    // drawing resources it let go of while hidden are made anew before its first paint.
    void viewShownAgainShowsItsPageAtOnce()
    {
        QWidget window;
        window.resize(400, 300);
        auto *web = new WebView(services, &window);
        web->setGeometry(10, 10, 200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dir.write(u"\\Data\\red.htm", "<html><body style='background:#ff0000'></body></html>");
        web->Navigate(dir.path(u"\\Data\\red.htm"));
        const auto middle = [&] {
            const QImage image = web->grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        QVERIFY(waitUntil([&] { return middle() == QColor(Qt::red); }));
        for (int round = 0; round < 3; ++round) {
            web->hide();
            QTest::qWait(300);
            web->show();
            QCoreApplication::processEvents();
            QCOMPARE(middle(), QColor(Qt::red));
        }
    }
};

VELBRIN_TEST_MAIN(TestPageSight)
#include "tst_page_sight.moc"
