#include "app/step_sequence.h"
#include "favorites_fixtures.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/startup_steps.h"
#include "support/test_main.h"

#include <QListWidget>

using namespace FavoritesFixtures;
using namespace Qt::StringLiterals;

namespace {

QStringList captions(const Form1 &form)
{
    const QListWidget *list = namedChild<QListWidget>(form, "ListView1");
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

class TestFavoritesStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void favoritesStandInTheirPaneAfterTheStart()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\numlist.cfg", fileOf(2));
        Form1 &form = fixture.build();
        QCOMPARE(form.load(), QStringList());
        QCOMPARE(captions(form), QStringList({u"新闻"_s, u"音乐"_s, u"添加更多"_s}));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // Each favourites step does its own work when its turn comes: label editing goes off first,
    // loading the favourites shows the window, the add-more entry comes after the reminders.
    void favoriteStepsDoTheirWorkInTheirTurn()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\numlist.cfg", fileOf(1));
        Form1 &form = fixture.build();
        const QListWidget *list = namedChild<QListWidget>(form, "ListView1");
        const QList<std::pair<QString, std::function<bool()>>> effects = {
            {u"列表关闭改名"_s, [&] { return list->editTriggers() == QAbstractItemView::NoEditTriggers; }},
            {u"网址收藏"_s, [&] { return form.isVisible() && captions(form) == QStringList{u"新闻"_s}; }},
            {u"建立收藏按钮"_s,
             [&] {
                 return captions(form) == QStringList({u"新闻"_s, u"添加更多"_s});
             }},
        };
        checkStepsDoTheirWorkInTheirTurn(form.startupSequence(), effects);
        if (QTest::currentTestFailed())
            return;
    }
};

VELBRIN_TEST_MAIN(TestFavoritesStartup)
#include "tst_favorites_startup.moc"
