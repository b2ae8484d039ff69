/*
 * Drives the whole main window through its category bar and checks which of eight panes is shown,
 * where the highlight sits and what happens to the web pages. For a click, pointing at an icon
 * comes first and the click goes to the highlight, which lies over the icon once it is pointed at.
 * Each test, and each data row, gets a fresh window from init. Page loads and scripts finish
 * later, so those checks wait instead of comparing at once.
 */
#include "app/category_bar.h"
#include "platform/alpha_image.h"
#include "platform/web_view.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

CategoryBar *bar(const Form1 &form)
{
    return namedChild<CategoryBar>(form, "CategoryBar");
}

QWidget *pane(const Form1 &form, int p)
{
    return namedChild<QWidget>(form, QStringLiteral("Picture9(%1)").arg(p));
}

WebView *view(const Form1 &form, const char *name)
{
    return namedChild<WebView>(form, QString::fromUtf8(name));
}

// Moves the pointer into icon k, which makes it the pointed category and brings the highlight over
// it.
void point(Form1 &form, int k)
{
    QTest::mouseMove(namedChild<AlphaImage>(*bar(form), QStringLiteral("AlphaImage1(%1)").arg(k)),
                     QPoint(20, 20));
}

// Sent straight to the highlight, so it arrives even where the highlight is outside the window;
// which pane opens depends on the icon pointed at before.
void clickHighlight(Form1 &form)
{
    QTest::mouseClick(namedChild<AlphaImage>(*bar(form), "AlphaImage2"), Qt::LeftButton, {}, QPoint(30, 30));
}

// The number of the only visible pane, -1 for none and -2 for several, so that comparing with a
// pane number also proves the other seven hidden.
int visiblePane(const Form1 &form)
{
    int shown = -1;
    for (int p = 0; p < 8; ++p) {
        if (pane(form, p)->isVisible()) {
            if (shown >= 0)
                return -2; // more than one
            shown = p;
        }
    }
    return shown;
}

} // namespace

class TestCategoryBar : public QObject
{
    Q_OBJECT
private:
    Form1Fixture *m_fixture = nullptr;
    Form1 *m_form = nullptr;

private Q_SLOTS:
    // Qt Test runs this before every test function and data row, so no pane, tab or pointed
    // category carries over.
    void init()
    {
        m_fixture = new Form1Fixture;
        m_form = &m_fixture->build();
        m_form->load();
    }
    // m_form came from the fixture and is not to be used after this; the next init sets both anew.
    void cleanup()
    {
        delete m_fixture;
        m_fixture = nullptr;
    }

    void captionsUnderTheIcons()
    {
        QStringList captions;
        for (int k = 0; k < CategoryBar::Count; ++k) // Label4 ... Label11
            captions.append(namedChild<QLabel>(*bar(*m_form), QStringLiteral("Label%1").arg(k + 4))->text());
        QCOMPARE(captions, QStringList({"综合导航", "在线音乐", "网址收藏", "定时提醒", "网络电视",
                                        "工具文档", "游戏娱乐", "综合工具"}));
        QCOMPARE(namedChild<AlphaImage>(*bar(*m_form), QStringLiteral("AlphaImage1(%1)").arg(5))->size(),
                 QSize(62, 62));
        QCOMPARE(namedChild<AlphaImage>(*bar(*m_form), QStringLiteral("AlphaImage1(%1)").arg(3))->geometry(),
                 QRect(280, 16, 70, 70));
    }

    void highlightFollowsThePointer()
    {
        CategoryBar *categories = bar(*m_form);
        // Before any pointing no category is set and the highlight is parked beyond the right
        // edge.
        QVERIFY(!categories->PointedCategory());
        QVERIFY(namedChild<AlphaImage>(*categories, "AlphaImage2")->x() >= m_form->width());
        point(*m_form, 6);
        QCOMPARE(categories->PointedCategory(), 6);
        QCOMPARE(namedChild<AlphaImage>(*categories, "AlphaImage2")->pos(),
                 namedChild<AlphaImage>(*categories, QStringLiteral("AlphaImage1(%1)").arg(6))->pos());
        QVERIFY(namedChild<AlphaImage>(*categories, "AlphaImage2")->isVisible());
    }

    void clickWithoutPointedCategoryOnlyBlanksTheTv()
    {
        clickHighlight(*m_form); // out of sight, but a click still reaches it
        QCOMPARE(visiblePane(*m_form), 0);
    }

    // Category and pane numbers agree except in the middle: 3 and 4 are swapped, and so are 5 and
    // 6. An empty content leaves out the check for a control, as for 定时提醒.
    void eachCategoryShowsItsPane_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("content"); // a control that only that pane holds
        QTest::newRow("综合导航") << 0 << 0 << "SSTab1";
        QTest::newRow("在线音乐") << 1 << 1 << "WebBrowser2";
        QTest::newRow("网址收藏") << 2 << 2 << "WebBrowser6";
        QTest::newRow("定时提醒") << 3 << 4 << "";
        QTest::newRow("网络电视") << 4 << 3 << "WebBrowser3";
        QTest::newRow("工具文档") << 5 << 6 << "Frame3";
        QTest::newRow("游戏娱乐") << 6 << 5 << "WebBrowser4";
        QTest::newRow("综合工具") << 7 << 7 << "WebBrowser5";
    }
    void eachCategoryShowsItsPane()
    {
        QFETCH(int, category);
        QFETCH(int, pane);
        QFETCH(QString, content);
        // The fetched column name hides the helper pane() in this function, hence the copy and the
        // lambda that looks panes up.
        const int p = pane;
        const auto paneOf = [](const Form1 &form, int k) {
            return namedChild<QWidget>(form, QStringLiteral("Picture9(%1)").arg(k));
        };
        // A tab other than the first, so that a category switch that reset the tabs would be
        // noticed at the end.
        const int tab = 3;
        namedChild<QTabWidget>(*m_form, "SSTab1")->setCurrentIndex(tab);
        point(*m_form, category);
        clickHighlight(*m_form);
        QCOMPARE(visiblePane(*m_form), p);
        if (!content.isEmpty())
            QVERIFY(namedChild<QWidget>(*m_form, content)->isVisible());
        QCOMPARE(paneOf(*m_form, p)->pos(), QPoint(-8, 112));
        QCOMPARE(bar(*m_form)->PointedCategory(), category);
        QCOMPARE(namedChild<QTabWidget>(*m_form, "SSTab1")->currentIndex(), tab);
    }

    // Ctrl+1 ... Ctrl+8 show the pane a click on icon 1 ... 8 shows; the highlight stays with the
    // pointer.
    void ctrlAndTheIconsNumberShowItsPane_data() { eachCategoryShowsItsPane_data(); }
    void ctrlAndTheIconsNumberShowItsPane()
    {
        QFETCH(int, category);
        QFETCH(int, pane);
        QFETCH(QString, content);
        const int p = pane;
        const int tab = 3;
        namedChild<QTabWidget>(*m_form, "SSTab1")->setCurrentIndex(tab);
        // Focus needs an active window, so the test waits for it before setting the focus on the
        // button.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        auto *settings = namedChild<QWidget>(*m_form, "Command10"); // in sight with every pane
        settings->setFocus();
        // Another pane first, so that the key has something to change.
        const int other = category == 7 ? 0 : 7;
        QTest::keyClick(settings, Qt::Key(Qt::Key_1 + other), Qt::ControlModifier);
        // A category number can be compared with a pane here because only 0 and 7 are used, whose
        // panes have the same numbers; category 3 would show pane 4.
        QCOMPARE(visiblePane(*m_form), other);

        QTest::keyClick(settings, Qt::Key(Qt::Key_1 + category), Qt::ControlModifier);
        QCOMPARE(visiblePane(*m_form), p);
        if (!content.isEmpty())
            QVERIFY(namedChild<QWidget>(*m_form, content)->isVisible());
        QCOMPARE(::pane(*m_form, p)->pos(), QPoint(-8, 112));
        QCOMPARE(namedChild<QTabWidget>(*m_form, "SSTab1")->currentIndex(), tab);
        // Unlike a click, a key points at nothing, so the highlight is still parked.
        QVERIFY(!bar(*m_form)->PointedCategory());
        QVERIFY(namedChild<AlphaImage>(*bar(*m_form), "AlphaImage2")->x() >= m_form->width());
    }

    // The key reaches the window from the controls that take keys for themselves: the search box
    // (which does not type it) and a page of a navigation tab.
    void ctrlDigitReachesTheWindowFromControlsThatTakeKeys()
    {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        auto *query = namedChild<QLineEdit>(*m_form, "Text1");
        query->setFocus();
        QTest::keyClick(query, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(visiblePane(*m_form), 2);
        QVERIFY(query->text().isEmpty());

        // Back to pane 0, whose tabs hold the page used next; with pane 2 shown it would be
        // hidden.
        QTest::keyClick(m_form, Qt::Key_1, Qt::ControlModifier);
        WebView *page = view(*m_form, "WebBrowser1(1)");
        QVERIFY(waitForScript(page, "document.readyState", "complete"));
        // The web view hands its focus to an inner widget, so the key is sent there, where a real
        // one would arrive.
        page->setFocus();
        QVERIFY(page->focusProxy());
        QTest::keyClick(page->focusProxy(), Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(visiblePane(*m_form), 4);
    }

    void tvCoverStaysUntilTheTvPageHasLoaded()
    {
        const QUrl tvPage = QUrl::fromLocalFile(m_fixture->dir.path(u"\\Data\\Nav1\\zhibo.html"));
        // The address the view had whenever the cover went away.
        QList<QUrl> uncoveredAt;
        // Connected before the click, so that no load is missed; a load that ends with the cover
        // still up adds nothing.
        connect(view(*m_form, "WebBrowser3"), &WebView::DocumentComplete, this, [&] {
            if (!namedChild<QWidget>(*m_form, "Picture14")->isVisible())
                uncoveredAt.append(view(*m_form, "WebBrowser3")->url());
        });
        point(*m_form, 4);
        clickHighlight(*m_form);
        QVERIFY(namedChild<QWidget>(*m_form, "Picture14")->isVisible());
        QVERIFY(view(*m_form, "WebBrowser3")->isVisible());
        QVERIFY(waitForPage(view(*m_form, "WebBrowser3"), tvPage));
        QVERIFY(waitUntil([&] { return !namedChild<QWidget>(*m_form, "Picture14")->isVisible(); }));
        // The first entry counts: a blank page lifting the cover before the TV page would be
        // listed ahead of it. value(0) also copes with an empty list.
        QCOMPARE(uncoveredAt.value(0), tvPage);

        // Another category blanks and hides the TV view; coming back loads the page afresh.
        point(*m_form, 1);
        clickHighlight(*m_form);
        // Pane 3 is hidden itself by now, so isVisible would be false anyway; isVisibleTo tells
        // whether the view was hidden on its own account.
        QVERIFY(!view(*m_form, "WebBrowser3")->isVisibleTo(pane(*m_form, 3)));
        QVERIFY(waitUntil([&] { return view(*m_form, "WebBrowser3")->url() == QUrl("about:blank"); }));

        point(*m_form, 4);
        clickHighlight(*m_form);
        QVERIFY(namedChild<QWidget>(*m_form, "Picture14")->isVisible());
        QVERIFY(waitForPage(view(*m_form, "WebBrowser3"), tvPage));
        QVERIFY(waitUntil([&] { return !namedChild<QWidget>(*m_form, "Picture14")->isVisible(); }));
    }

    void finishedPagesAreAdjusted()
    {
        std::array<WebView *, 7> tabs;
        for (int n = 0; n < 7; ++n)
            tabs[n] = namedChild<WebView>(*m_form, QStringLiteral("WebBrowser1(%1)").arg(n));
        const QString base = m_fixture->vendorSite.baseUrl();
        QVERIFY(waitForPage(tabs[0], QUrl(base)));
        QVERIFY(waitForPage(view(*m_form, "WebBrowser2"), QUrl(base + "music.html")));
        QVERIFY(waitForPage(view(*m_form, "WebBrowser6"), QUrl(base + "html/wz.html")));
        for (int n = 1; n <= 6; ++n) {
            WebView *view = tabs[n];
            // The adjustment comes after the load, so the first property is waited for and the
            // rest are read once it is there.
            QVERIFY(waitForScript(view, "document.body && document.body.style.overflow", "hidden"));
            QCOMPARE(evaluate(view, "document.body.style.margin").toString(), QStringLiteral("0px"));
            QCOMPARE(evaluate(view, "document.body.style.borderWidth").toString(), QStringLiteral("0px"));
            QCOMPARE(evaluate(view, "typeof document.body.oncontextmenu").toString(),
                     QStringLiteral("function"));
        }
        // The vendor's page keeps its own look.
        QCOMPARE(evaluate(tabs[0], "document.body.style.margin").toString(), QStringLiteral("13px"));
        // typeof null is object, so this value means that no context menu handler was set;
        // function means that one was.
        QCOMPARE(evaluate(tabs[0], "typeof document.body.oncontextmenu").toString(),
                 QStringLiteral("object"));
        // The music view gets the style only, the favourites view the style and the script.
        QVERIFY(waitForScript(view(*m_form, "WebBrowser2"), "document.body.style.margin", "0px"));
        // Read after the style has shown up; earlier it could not tell a missing script from one
        // still to come.
        QCOMPARE(evaluate(view(*m_form, "WebBrowser2"), "typeof document.body.oncontextmenu").toString(),
                 QStringLiteral("object"));
        QVERIFY(waitForScript(view(*m_form, "WebBrowser6"), "document.body.style.margin", "0px"));
        QVERIFY(
            waitForScript(view(*m_form, "WebBrowser6"), "typeof document.body.oncontextmenu", "function"));
    }
};

VELBRIN_TEST_MAIN(TestCategoryBar)
#include "tst_category_bar.moc"
