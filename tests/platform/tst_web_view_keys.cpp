#include "platform/page_adjustments.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/form1_fixture.h"
#include "support/local_http_server.h"
#include "support/named_child.h"
#include "support/stalled_http_server.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

namespace {

// A page of rows of 20 pixels, the last one marked, its scroll bars off as the program's own pages
// have them.
QByteArray pageOfRows(int count)
{
    QByteArray rows;
    for (int row = 1; row < count; ++row)
        rows += "<p style='height:20px;margin:0'>row " + QByteArray::number(row) + "</p>";
    return "<html><head><style>html,body{overflow:hidden;margin:0}</style></head><body>" + rows +
           "<p id=last style='height:20px;margin:0'>last</p></body></html>";
}

// How far the bottom of the element lies below the view's bottom edge, in whole pixels of the page
// (scrolled to the end, a zoomed page may stop a fraction of a pixel short).
int belowTheView(WebView *view, const QString &element)
{
    return evaluate(
               view,
               QStringLiteral("Math.round(%1.getBoundingClientRect().bottom - innerHeight)").arg(element))
        .toInt();
}

int lastRowBelowTheView(WebView *view)
{
    return belowTheView(view, QStringLiteral("document.getElementById('last')"));
}

// Pixels of the colour, by default the one the engine marks the matches found with.
int markedPixels(const QImage &image, const QColor &colour = QColor(255, 255, 0))
{
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++marked;
    return marked;
}

// The view as drawn after every change made to its page so far: the page's background is set to
// the colour and the view grabbed once the colour shows, so in a frame drawn after the changes.
QImage grabInColour(WebView *view, const QColor &background)
{
    evaluate(view,
             QStringLiteral("document.documentElement.style.background = '%1'; 1").arg(background.name()));
    // A slow machine may hand over a frame that is still being drawn: the grab counts once it has
    // stayed the same for a tenth of a second.
    QImage image;
    for (int attempt = 0; attempt < 100; ++attempt) {
        waitUntil([&] {
            image = view->grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() - 2) == background;
        });
        waitUntil([] { return false; }, 100);
        if (view->grab().toImage() == image)
            break;
    }
    return image;
}

} // namespace

class TestWebViewKeys : public QObject, FakeServices
{
    Q_OBJECT
private:
    // A shown, active window with the view in its upper part, as wide as a navigation tab's, and
    // a second view below it; the first view has the focus.
    struct Window
    {
        explicit Window(const Services &services)
        {
            frame.resize(505, 360);
            view = new WebView(services, &frame);
            view->setGeometry(0, 0, 505, 260);
            other = new WebView(services, &frame);
            other->setGeometry(0, 260, 505, 100);
            frame.show();
        }
        QWidget frame;
        WebView *view;
        WebView *other;
    };

    // Loads the address and gives the view the focus, as a click into the page would.
    void open(Window &window, const QString &address)
    {
        QSignalSpy finished(window.view, &WebView::DocumentComplete);
        window.view->Navigate(address);
        QVERIFY(finished.wait(20000));
        QVERIFY(QTest::qWaitForWindowActive(&window.frame));
        QVERIFY(window.view->focusProxy());
        window.view->focusProxy()->setFocus();
    }

    void openPage(Window &window, const QByteArray &html)
    {
        dir.write(u"\\page.htm", html);
        open(window, dir.path(u"\\page.htm"));
    }

    static void press(WebView *view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(view->focusProxy(), key, modifiers);
    }

private Q_SLOTS:
    void zoomKeysZoomTheFocusedView_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        const int ctrl = Qt::ControlModifier;
        const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 1 << 1.0 << 1.1;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 3 << 1.0 << 1.3;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 1 << 1.0 << 1.1;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 2 << 1.0 << 0.8;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 1 << 1.0 << 0.9;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 1 << 1.3 << 1.0;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 1 << 0.5 << 1.0;
        QTest::newRow("up to 500 %") << int(Qt::Key_Equal) << ctrl << 3 << 4.8 << 5.0;
        QTest::newRow("down to 30 %") << int(Qt::Key_Minus) << ctrl << 3 << 0.4 << 0.3;
        // The engine's Ctrl+wheel adds a tenth as it goes and leaves a factor a little off it.
        QTest::newRow("after the wheel") << int(Qt::Key_Equal) << ctrl << 1 << 1.3000000044703484 << 1.4;
        QTest::newRow("from 25 %") << int(Qt::Key_Equal) << ctrl << 1 << 0.25 << 0.3;
    }
    void zoomKeysZoomTheFocusedView()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        Window window(services);
        openPage(window, "<html><body>x</body></html>");
        window.view->setZoomFactor(from);
        for (int n = 0; n < presses; ++n)
            press(window.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(qFuzzyCompare(window.view->zoomFactor(), to),
                 qPrintable(QString::number(window.view->zoomFactor())));
        QCOMPARE(window.other->zoomFactor(), 1.0);
    }

    // Back and forward go through the pages the view showed, except the blank page, where the
    // program parks a view between its pages (the TV pane between visits). The engine sets out for
    // an entry as the key is handled, and the history shows the entry at once.
    void altLeftAndAltRightGoBackAndForwardPastTheBlankPage()
    {
        LocalHttpServer site;
        site.serve("/a.html", "<html><body>a</body></html>");
        site.serve("/b.html", "<html><body>b</body></html>");
        const QUrl a(site.baseUrl() + "a.html");
        const QUrl b(site.baseUrl() + "b.html");
        Window window(services);
        open(window, QString());
        window.view->Navigate(a.toString());
        QVERIFY(waitForPage(window.view, a));
        window.view->Navigate(b.toString());
        QVERIFY(waitForPage(window.view, b));
        QCOMPARE(window.view->history()->count(), 3);

        press(window.view, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window.view->history()->currentItemIndex(), 1);
        QVERIFY(waitForPage(window.view, a));
        press(window.view, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window.view->history()->currentItemIndex(), 1);
        press(window.view, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window.view->history()->currentItemIndex(), 2);
        QVERIFY(waitForPage(window.view, b));
    }

    void f5AsksTheSiteAgain()
    {
        LocalHttpServer site;
        site.serve("/page.html", "<html><body>page</body></html>");
        Window window(services);
        open(window, site.baseUrl() + "page.html");
        QCOMPARE(site.requestCount("/page.html"), 1);
        QSignalSpy finished(window.view, &WebView::DocumentComplete);
        press(window.view, Qt::Key_F5);
        QVERIFY(finished.wait(20000));
        QCOMPARE(site.requestCount("/page.html"), 2);
    }

    // Esc ends a load that would never finish; once nothing loads, the key is the page's.
    void escStopsALoadAndIsOtherwiseThePagesKey()
    {
        StalledHttpServer site("<html><body><p id=first>first</p>");
        Window window(services);
        QVERIFY(QTest::qWaitForWindowActive(&window.frame));
        QSignalSpy started(window.view, &QWebEngineView::loadStarted);
        QList<QWebEngineLoadingInfo::LoadStatus> ends;
        connect(window.view->page(), &QWebEnginePage::loadingChanged, this,
                [&](const QWebEngineLoadingInfo &loading) {
                    if (loading.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                        ends.append(loading.status());
                });
        window.view->Navigate(site.baseUrl());
        QVERIFY(waitForScript(window.view, "document.getElementById('first') ? 'shown' : ''", "shown"));
        QCOMPARE(started.count(), 1);
        QVERIFY(ends.isEmpty());
        window.view->focusProxy()->setFocus();
        press(window.view, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !ends.isEmpty(); }));
        QCOMPARE(ends, QList{QWebEngineLoadingInfo::LoadStoppedStatus});

        evaluate(window.view, "window.keys = []; addEventListener('keydown', e => keys.push(e.key)); 1");
        press(window.view, Qt::Key_Escape);
        QVERIFY(waitForScript(window.view, "keys.join()", "Escape"));
    }

    void ctrlFFindsInThePage()
    {
        Window window(services);
        openPage(window,
                 "<html><body style='margin:8px;font-size:16px'>"
                 "<p>apple pear apple</p><p>plum apple</p><p>apple</p><p>fig apple</p></body></html>");
        QVERIFY(!window.view->findChild<QWidget *>("FindBar"));

        press(window.view, Qt::Key_F, Qt::ControlModifier);
        auto *bar = namedChild<QWidget>(*window.view, "FindBar");
        auto *text = namedChild<QLineEdit>(*bar, "FindText");
        auto *count = namedChild<QLabel>(*bar, "FindCount");
        QVERIFY(bar->isVisible());
        QVERIFY(text->hasFocus());
        QCOMPARE(text->placeholderText(), QStringLiteral("查找"));
        QCOMPARE(namedChild<QPushButton>(*bar, "FindPrevious")->text(), QStringLiteral("上一个"));
        QCOMPARE(namedChild<QPushButton>(*bar, "FindNext")->text(), QStringLiteral("下一个"));

        QTest::keyClicks(text, "apple");
        QVERIFY2(waitUntil([&] { return count->text() == QStringLiteral("第 1 个，共 5 个"); }),
                 qPrintable(count->text()));
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("第 2 个，共 5 个"); }));
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("第 1 个，共 5 个"); }));
        QTest::mouseClick(namedChild<QPushButton>(*bar, "FindPrevious"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("第 5 个，共 5 个"); }));
        QTest::mouseClick(namedChild<QPushButton>(*bar, "FindNext"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("第 1 个，共 5 个"); }));

        // The bar sits in the view's top right corner, its controls side by side within it, the
        // count not cut off, and the matches are marked in the page.
        QCOMPARE(bar->geometry().topRight(), QPoint(window.view->width() - 1, 0));
        QVERIFY(bar->x() >= 0);
        QRect left;
        for (const char *name : {"FindText", "FindCount", "FindPrevious", "FindNext", "FindClose"}) {
            const QRect control = namedChild<QWidget>(*bar, name)->geometry();
            QVERIFY2(bar->rect().contains(control) && control.left() > left.right(), name);
            left = control;
        }
        QVERIFY(count->width() >= count->fontMetrics().horizontalAdvance(count->text()));
        QVERIFY(waitUntil([&] { return markedPixels(window.view->grab().toImage()) > 0; }));
        const QImage seen = window.view->grab().toImage();
        const qreal ratio = seen.devicePixelRatio();
        const QRect barPixels((QPointF(bar->pos()) * ratio).toPoint(),
                              (QSizeF(bar->size()) * ratio).toSize());
        QCOMPARE(seen.copy(barPixels), bar->grab().toImage().convertToFormat(seen.format()));

        QTest::keyClicks(text, "x");
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("无匹配"); }));
        QTest::keyClick(text, Qt::Key_Backspace);
        QVERIFY(waitUntil([&] { return count->text() == QStringLiteral("第 1 个，共 5 个"); }));

        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(window.view->focusProxy()->hasFocus());
        QVERIFY(waitUntil([&] { return markedPixels(window.view->grab().toImage()) == 0; }));

        // Opened again, it offers the last text to be typed over and finds it again.
        press(window.view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        QCOMPARE(text->selectedText(), QStringLiteral("apple"));
        QVERIFY(waitUntil([&] { return count->text().endsWith(QStringLiteral("，共 5 个")); }));
        QVERIFY(waitUntil([&] { return markedPixels(window.view->grab().toImage()) > 0; }));
    }

    // Esc in the find bar closes it, even while the page loads.
    void escInTheFindBarClosesItWhileAPageLoads()
    {
        StalledHttpServer site("<html><body><p id=first>first</p>");
        Window window(services);
        openPage(window, "<html><body>x</body></html>");
        press(window.view, Qt::Key_F, Qt::ControlModifier);
        auto *bar = namedChild<QWidget>(*window.view, "FindBar");
        QSignalSpy finished(window.view, &QWebEngineView::loadFinished);
        window.view->Navigate(site.baseUrl());
        QVERIFY(waitForScript(window.view, "document.getElementById('first') ? 'shown' : ''", "shown"));
        QTest::keyClick(namedChild<QLineEdit>(*bar, "FindText"), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    // Zoomed in by key or by wheel, a page cut to its view scrolls again, down to its last row.
    void aZoomedInPageCutToTheViewScrolls_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("Ctrl+= three times") << true;
        QTest::newRow("as the wheel leaves it") << false;
    }
    void aZoomedInPageCutToTheViewScrolls()
    {
        QFETCH(bool, byKeys);
        Window window(services);
        openPage(window, pageOfRows(13));
        fitBodyToView(*window.view);
        QVERIFY(lastRowBelowTheView(window.view) <= 0);
        if (byKeys) {
            for (int n = 0; n < 3; ++n)
                press(window.view, Qt::Key_Equal, Qt::ControlModifier);
        } else {
            window.view->setZoomFactor(1.3000000044703484);
        }
        QVERIFY(waitUntil([&] { return lastRowBelowTheView(window.view) > 0; }));
        press(window.view, Qt::Key_End);
        QVERIFY(waitUntil([&] { return lastRowBelowTheView(window.view) <= 0; }));
    }

    // The first navigation tab at 130 % scrolls down to its last row of links.
    void theFirstNavigationTabZoomedInScrollsToItsLastRow()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        WebView *tab = namedChild<WebView>(form, "WebBrowser1(1)");
        QVERIFY(waitForPage(tab, QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH1.htm"))));
        const QString lastRow = QStringLiteral("document.querySelector('.wrap').lastElementChild");
        QVERIFY(belowTheView(tab, lastRow) <= 0);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        tab->focusProxy()->setFocus();
        for (int n = 0; n < 3; ++n)
            press(tab, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(waitUntil([&] { return belowTheView(tab, lastRow) > 0; }));
        press(tab, Qt::Key_End);
        QVERIFY(waitUntil([&] { return belowTheView(tab, lastRow) <= 0; }));
    }

    // At 100 % and below a page cut to its view is drawn as it was before it learnt to scroll when
    // zoomed in: without scroll bars, though its rows go on below the view.
    void aPageCutToTheViewLooksTheSameUnzoomed_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<qreal>("visited"); // a zoom the user tried before
        QTest::newRow("100 %") << 1.0 << 1.0;
        QTest::newRow("90 %") << 0.9 << 0.9;
        QTest::newRow("100 % after 130 %") << 1.0 << 1.3;
    }
    void aPageCutToTheViewLooksTheSameUnzoomed()
    {
        QFETCH(qreal, zoom);
        QFETCH(qreal, visited);
        Window window(services);
        openPage(window, pageOfRows(16));
        window.view->setZoomFactor(zoom);
        window.view->setBodyStyle("0px", "hidden", "0px");
        QVERIFY(lastRowBelowTheView(window.view) > 0);
        const QColor paper(250, 250, 250);
        const QImage cut = grabInColour(window.view, paper);
        fitBodyToView(*window.view);
        window.view->setZoomFactor(visited);
        grabInColour(window.view, QColor(240, 240, 240));
        window.view->setZoomFactor(zoom);
        QCOMPARE(grabInColour(window.view, paper), cut);
    }
};

VELBRIN_TEST_MAIN(TestWebViewKeys)
#include "tst_web_view_keys.moc"
