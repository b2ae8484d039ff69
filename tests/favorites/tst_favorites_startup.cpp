/*
 * Runs Form1's startup against a numlist.cfg placed in the fixture's directory and checks what
 * reaches the favourites list, the window's visibility, the launcher and the file itself. Each
 * test writes or removes the file first, then builds the form, then either calls load() for the
 * whole start or walks the steps of startupSequence() to look between them. The form is a
 * reference obtained from the fixture, so the fixture has to stay in scope for the whole test.
 */
#include "app/category_bar.h"
#include "app/step_sequence.h"
#include "favorites_fixtures.h"
#include "platform/alpha_image.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/startup_steps.h"
#include "support/test_main.h"

#include <QListWidget>
#include <QTest>

using namespace FavoritesFixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr int FavoritesCategory = 2;

// Reads the rows from top to bottom, so comparing the result checks order and count as well as
// text; the add-more entry counts as a row.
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
        // The lambdas capture by reference and read the live widgets on each call, so the same
        // check can give false before a step and true after it. With one favourite on file, the
        // list goes from one caption to two when the add-more entry arrives.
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

    // The window comes on the screen with the favourites when numlist.cfg names a count, even of
    // none, and only at the last step without it.
    void favouritesShowTheWindowOnlyWhenThereIsACount_data() { countedFiles(); }
    void favouritesShowTheWindowOnlyWhenThereIsACount()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, counted);
        Form1Fixture fixture;
        fixture.dir.remove(u"\\numlist.cfg");
        // A null array stands for no file at all; an empty but non-null one is still written, as
        // an empty file.
        if (!file.isNull())
            fixture.dir.write(u"\\numlist.cfg", file);
        Form1 &form = fixture.build();
        for (const StepSequence::Step &step : form.startupSequence().steps()) {
            // Checked before every step, the favourites step included, so a window visible after
            // the loop can only have been shown by that step.
            QVERIFY(!form.isVisible());
            QVERIFY2(step.run(), qPrintable(step.name));
            if (step.name == u"网址收藏"_s)
                break;
        }
        QCOMPARE(form.isVisible(), counted);
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // On the main window's own pane, Return opens the selected favourite and Delete deletes it.
    void keysWorkOnTheFavoritesOfTheMainWindow()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\numlist.cfg", fileOf(2));
        Form1 &form = fixture.build();
        QCOMPARE(form.load(), QStringList());
        auto *bar = namedChild<CategoryBar>(form, "CategoryBar");
        // The index makes the object name "AlphaImage1(2)". The pointer moves onto that image
        // before AlphaImage2 is clicked.
        QTest::mouseMove(
            namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(FavoritesCategory)),
            QPoint(20, 20));
        QTest::mouseClick(namedChild<AlphaImage>(*bar, "AlphaImage2"), Qt::LeftButton, {}, QPoint(30, 30));
        auto *list = namedChild<QListWidget>(form, "ListView1");
        QVERIFY(list->isVisible());
        // Item views take mouse input on their viewport, and visualItemRect() is in viewport
        // coordinates. The click picks row 0, which both key presses below act on.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(fixture.launcher.started, QList<LaunchCommand>({fixture.opening(u"http://news.cn"_s)}));
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(captions(form), QStringList({u"音乐"_s, u"添加更多"_s}));
        // Deleting the first of two moves the second into section 1 and lowers the count to 1; the
        // old section 2 stays in the file, beyond the count.
        QCOMPARE(fixture.dir.read(u"\\numlist.cfg"), countSection("1") +
                                                         entrySection(1, "http://music.com", Music, "M") +
                                                         entrySection(2, "http://music.com", Music, "M"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }
};

VELBRIN_TEST_MAIN(TestFavoritesStartup)
#include "tst_favorites_startup.moc"
