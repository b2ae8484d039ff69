#include "app/category_bar.h"
#include "platform/alpha_image.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/shown_tool_tip.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// What the user reads when the pointer rests at this place of the window: the tip of the
// control drawn there, as Qt shows it on the help event the rest brings.
QString toolTipAt(Form1 &form, QPoint place)
{
    QWidget *under = form.childAt(place);
    if (!under)
        return u"nothing at this place"_s;
    return shownToolTip(*under, under->mapFrom(&form, place));
}

QPoint centreOf(const Form1 &form, const QWidget *control)
{
    return control->mapTo(&form, control->rect().center());
}

} // namespace

// The few words each of the main window's icons and buttons tells the user it rests on.
class TestToolTips : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<Form1Fixture>();
        m_form = &m_fixture->build();
        m_form->load();
    }
    void cleanup()
    {
        QToolTip::hideText();
        m_fixture.reset();
    }

    // The pointer on an icon brings the highlight above it: what it tells is the icon's.
    void eachCategoryIconTellsWhatItsPaneHolds_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("tip");
        QTest::newRow("综合导航") << 0 << u"网址导航、搜索和常用链接"_s;
        QTest::newRow("在线音乐") << 1 << u"在线收听音乐"_s;
        QTest::newRow("网址收藏") << 2 << u"打开和管理收藏的网址"_s;
        QTest::newRow("定时提醒") << 3 << u"到时间弹出提醒"_s;
        QTest::newRow("网络电视") << 4 << u"在线观看电视直播"_s;
        QTest::newRow("工具文档") << 5 << u"记事本、在线翻译和系统工具"_s;
        QTest::newRow("游戏娱乐") << 6 << u"在线小游戏"_s;
        QTest::newRow("综合工具") << 7 << u"实用的网页小工具"_s;
    }
    void eachCategoryIconTellsWhatItsPaneHolds()
    {
        QFETCH(int, category);
        QFETCH(QString, tip);
        CategoryBar *bar = namedChild<CategoryBar>(*m_form, "CategoryBar");
        const QPoint place = centreOf(
            *m_form, namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(size_t(category))));
        QCOMPARE(toolTipAt(*m_form, place), tip);
        // Pointed at after another icon, the highlight tells this icon's words, not the other's.
        QTest::mouseMove(namedChild<AlphaImage>(
            *bar, QStringLiteral("AlphaImage1(%1)").arg(size_t((category + 1) % CategoryBar::Count))));
        QTest::mouseMove(
            namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(size_t(category))));
        QCOMPARE(m_form->childAt(place), namedChild<AlphaImage>(*bar, "AlphaImage2"));
        QCOMPARE(toolTipAt(*m_form, place), tip);
    }

    void buttonsTellWhatTheyDo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::newRow("search") << u"Command4"_s << u"淘宝"_s << u"用所选的搜索引擎在浏览器中搜索"_s;
        QTest::newRow("检测更新") << u"Command9"_s << u"检测更新"_s << u"检测有没有新版本"_s;
        QTest::newRow("程序设置") << u"Command10"_s << u"程序设置"_s << u"启动时检测更新、皮肤颜色等设置"_s;
    }
    void buttonsTellWhatTheyDo()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        const auto *control = namedChild<QPushButton>(*m_form, button);
        QCOMPARE(control->text(), caption);
        QCOMPARE(toolTipAt(*m_form, centreOf(*m_form, control)), tip);
    }

private:
    std::unique_ptr<Form1Fixture> m_fixture;
    Form1 *m_form = nullptr;
};

VELBRIN_TEST_MAIN(TestToolTips)
#include "tst_tool_tips.moc"
