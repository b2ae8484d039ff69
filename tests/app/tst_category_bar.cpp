#include "app/category_bar.h"
#include "app/navigation_pane.h"
#include "platform/alpha_image.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

void point(Form1 &form, int k)
{
    QTest::mouseMove(form.categoryBar->AlphaImage1[k], QPoint(20, 20));
}

void clickHighlight(Form1 &form)
{
    QTest::mouseClick(form.categoryBar->AlphaImage2, Qt::LeftButton, {}, QPoint(30, 30));
}

int visiblePane(const Form1 &form)
{
    int shown = -1;
    for (int p = 0; p < 8; ++p) {
        if (form.Picture9[p]->isVisible()) {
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
    void init()
    {
        m_fixture = new Form1Fixture;
        m_form = &m_fixture->build();
        m_form->load();
    }
    void cleanup()
    {
        delete m_fixture;
        m_fixture = nullptr;
    }

    void captionsUnderTheIcons()
    {
        QStringList captions;
        for (const QLabel *label : m_form->categoryBar->captions)
            captions.append(label->text());
        QCOMPARE(captions, QStringList({"综合导航", "在线音乐", "网址收藏", "定时提醒", "网络电视",
                                        "工具文档", "游戏娱乐", "综合工具"}));
        QCOMPARE(m_form->categoryBar->AlphaImage1[5]->size(), QSize(62, 62));
        QCOMPARE(m_form->categoryBar->AlphaImage1[3]->geometry(), QRect(280, 16, 70, 70));
    }

    void highlightFollowsThePointer()
    {
        CategoryBar *bar = m_form->categoryBar;
        QVERIFY(!bar->PointedCategory());
        QVERIFY(bar->AlphaImage2->x() >= m_form->width());
        point(*m_form, 6);
        QCOMPARE(bar->PointedCategory(), 6);
        QCOMPARE(bar->AlphaImage2->pos(), bar->AlphaImage1[6]->pos());
        QVERIFY(bar->AlphaImage2->isVisible());
    }

    void clickWithoutPointedCategoryOnlyBlanksTheTv()
    {
        clickHighlight(*m_form); // out of sight, but a click still reaches it
        QCOMPARE(visiblePane(*m_form), 0);
    }

    void eachCategoryShowsItsPane_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("pane");
        const int panes[] = {0, 1, 2, 4, 3, 6, 5, 7};
        for (int k = 0; k < 8; ++k)
            QTest::addRow("category %d", k) << k << panes[k];
    }
    void eachCategoryShowsItsPane()
    {
        QFETCH(int, category);
        QFETCH(int, pane);
        const int tab = 3;
        m_form->navigationPane->SSTab1->setCurrentIndex(tab);
        point(*m_form, category);
        clickHighlight(*m_form);
        QCOMPARE(visiblePane(*m_form), pane);
        QCOMPARE(m_form->Picture9[pane]->pos(), QPoint(-8, 112));
        QCOMPARE(m_form->categoryBar->PointedCategory(), category);
        QCOMPARE(m_form->navigationPane->SSTab1->currentIndex(), tab);
    }

    void tvCoverStaysUntilTheTvPageHasLoaded()
    {
        const QUrl tvPage = QUrl::fromLocalFile(m_fixture->dir.path(u"\\Data\\Nav1\\zhibo.html"));
        // The address the view had whenever the cover went away.
        QList<QUrl> uncoveredAt;
        connect(m_form->WebBrowser3, &WebView::DocumentComplete, this, [&] {
            if (!m_form->Picture14->isVisible())
                uncoveredAt.append(m_form->WebBrowser3->url());
        });
        point(*m_form, 4);
        clickHighlight(*m_form);
        QVERIFY(m_form->Picture14->isVisible());
        QVERIFY(m_form->WebBrowser3->isVisible());
        QVERIFY(waitForPage(m_form->WebBrowser3, tvPage));
        QVERIFY(waitUntil([&] { return !m_form->Picture14->isVisible(); }));
        QCOMPARE(uncoveredAt.value(0), tvPage);

        // Another category blanks and hides the TV view; coming back loads the page afresh.
        point(*m_form, 1);
        clickHighlight(*m_form);
        QVERIFY(!m_form->WebBrowser3->isVisibleTo(m_form->Picture9[3]));
        QVERIFY(waitUntil([&] { return m_form->WebBrowser3->url() == QUrl("about:blank"); }));

        point(*m_form, 4);
        clickHighlight(*m_form);
        QVERIFY(m_form->Picture14->isVisible());
        QVERIFY(waitForPage(m_form->WebBrowser3, tvPage));
        QVERIFY(waitUntil([&] { return !m_form->Picture14->isVisible(); }));
    }

    void finishedPagesAreAdjusted()
    {
        const auto &tabs = m_form->navigationPane->WebBrowser1;
        const QString base = m_fixture->vendorSite.baseUrl();
        QVERIFY(waitForPage(tabs[0], QUrl(base)));
        QVERIFY(waitForPage(m_form->WebBrowser2, QUrl(base + "music.html")));
        QVERIFY(waitForPage(m_form->WebBrowser6, QUrl(base + "html/wz.html")));
        for (int n = 1; n <= 6; ++n) {
            WebView *view = tabs[n];
            QVERIFY(waitForScript(view, "document.body && document.body.style.overflow", "hidden"));
            QCOMPARE(evaluate(view, "document.body.style.margin").toString(), QStringLiteral("0px"));
            QCOMPARE(evaluate(view, "document.body.style.borderWidth").toString(), QStringLiteral("0px"));
            QCOMPARE(evaluate(view, "typeof document.body.oncontextmenu").toString(),
                     QStringLiteral("function"));
        }
        // The vendor's page keeps its own look.
        QCOMPARE(evaluate(tabs[0], "document.body.style.margin").toString(), QStringLiteral("13px"));
        QCOMPARE(evaluate(tabs[0], "typeof document.body.oncontextmenu").toString(),
                 QStringLiteral("object"));
        // The music view gets the style only, the favourites view the style and the script.
        QVERIFY(waitForScript(m_form->WebBrowser2, "document.body.style.margin", "0px"));
        QCOMPARE(evaluate(m_form->WebBrowser2, "typeof document.body.oncontextmenu").toString(),
                 QStringLiteral("object"));
        QVERIFY(waitForScript(m_form->WebBrowser6, "document.body.style.margin", "0px"));
        QVERIFY(waitForScript(m_form->WebBrowser6, "typeof document.body.oncontextmenu", "function"));
    }
};

VELBRIN_TEST_MAIN(TestCategoryBar)
#include "tst_category_bar.moc"
