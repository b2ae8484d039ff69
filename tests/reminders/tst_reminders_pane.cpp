/*
 * Drives a complete reminders pane through PaneFixture and checks what the user would see and what
 * is left on disk. Tests write the reminder file and set the clock before start(), since the pane
 * reads both as it is built, then press widgets found by object name. The outcome is read three
 * ways: rows() for the list, stored() or the raw bytes for the file, and messages for the boxes
 * shown. Boxes are scripted, so answers and whileShown must be in place before the action that
 * raises a box. A modal dialog blocks the click that opens it, so whenDialogOpens() has to be
 * called before that click.
 */
#include "core/gbk_codec.h"
#include "pane_fixture.h"
#include "reminder_dialog_driver.h"
#include "support/named_child.h"
#include "support/shown_tool_tip.h"
#include "support/test_main.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTimer>

using namespace ReminderDialogDriver;
using namespace ReminderFixtures;
using namespace Qt::StringLiterals;
using Rows = QList<ReminderRow>;

namespace {

// The time is joined on as given, so an hour below ten keeps its single digit: "9:05:00" gives
// "2013-05-24 9:05:00", the same unpadded form the clock caption of the pane uses.
ReminderRow reminder(const QString &xh, const QString &time, const QString &content)
{
    return {xh, u"2013-05-24 "_s + time, content, u"暂无"_s};
}

// The one dialog of the pane that is open; none when there is none or more than one.
ReminderDialog *openDialog(const RemindersPane &pane)
{
    // The search also finds dialogs that are children of the pane but hidden, so visibility
    // decides which of them count. Asking for exactly one lets a caller prove with one comparison
    // that no second dialog was opened.
    QList<ReminderDialog *> open;
    for (ReminderDialog *dialog : pane.findChildren<ReminderDialog *>()) {
        if (dialog->isVisible())
            open.append(dialog);
    }
    return open.size() == 1 ? open[0] : nullptr;
}

// The expected pop-up text comes from the row's own alarmText(), so these comparisons tell which
// row popped up, not how the text reads. The wording is pinned by a literal in
// dueSecondPopsUpOnce.
QString alarmOf(const ReminderRow &row)
{
    return row.alarmText();
}

} // namespace

// Each test builds its own PaneFixture, so no list, file or clock setting passes from one test to
// the next. Qt Test calls a slot ending in _data first and then runs the slot of the same name
// once for each row it added.
class TestRemindersPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // No tick has run yet, which is why the clock button still reads NONE here; the first tick
    // replaces that caption.
    void paneAsItOpens()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        QCOMPARE(namedChild<QPushButton>(pane, "Command7")->text(), u"新建提醒"_s);
        QCOMPARE(namedChild<QPushButton>(pane, "Command8")->text(), u"清空提醒"_s);
        QCOMPARE(namedChild<QPushButton>(pane, "Command11")->text(), u"系统当前时间为:NONE"_s);
        QCOMPARE(namedChild<QCheckBox>(pane, "Check1")->text(), u"提醒过期后自动删除"_s);
        QCOMPARE(namedChild<QCheckBox>(pane, "Check2")->text(), u"其他功能陆续开发中"_s);
        QVERIFY(!namedChild<QCheckBox>(pane, "Check1")->isChecked() &&
                !namedChild<QCheckBox>(pane, "Check2")->isChecked());
        // isVisibleTo() asks whether the box would show if the pane did. isVisible() would also
        // depend on the pane being on screen, which this test does not arrange.
        QVERIFY(namedChild<QCheckBox>(pane, "Check2")->isVisibleTo(&pane));
        const QStringList presets = {u"父亲(母亲)生日要到了,如不能回家,记得打个电话买份礼物"_s,
                                     u"时间到了,立即给他(她)打电话.."_s,
                                     u"老婆生日马上到了,准备银子!"_s,
                                     u"节目要开始了,再不看来不及了"_s,
                                     u"记得还贷款.. - -"_s,
                                     u"一会要去接机场XXX"_s,
                                     u"会议马上开始!准备出发"_s};
        // Paired with presets by index, so the two lists must be kept in the same order: Command34
        // goes with the birthday text, Command12 with the phone call.
        const QStringList names = {"Command34", "Command12", "Command30", "Command31",
                                   "Command32", "Command33", "Command35"};
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(namedChild<QPushButton>(pane, names[i])->text(), presets[i]);
        QCOMPARE(namedChild<QPushButton>(pane, "Command34")->geometry(), QRect(560, 72, 153, 73));
        QCOMPARE(namedChild<QTreeWidget>(pane, "ListView2")->geometry(), QRect(8, 72, 545, 369));

        QTreeWidget *list = fixture.list();
        QCOMPARE(list->columnCount(), 4);
        const QList<std::pair<QString, int>> columns = {
            {u"序号"_s, 40}, {u"时间"_s, 120}, {u"提醒内容"_s, 280}, {u"备注"_s, 93}};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(list->headerItem()->text(c), columns[c].first);
            QCOMPARE(list->columnWidth(c), columns[c].second);
        }
        QCOMPARE(namedChild<QMenu>(pane, "txcd")->title(), u"提醒菜单"_s);
        // The menu is flattened to one string per entry, "-" for a separator and otherwise object
        // name and text, so a single comparison covers order, names and captions.
        QStringList items;
        for (const QAction *action : namedChild<QMenu>(pane, "txcd")->actions())
            items.append(action->isSeparator() ? u"-"_s : action->objectName() + u' ' + action->text());
        QCOMPARE(items, QStringList({u"xgts 修改提醒"_s, u"-"_s, u"sctx 删除提醒"_s}));
        pane.turnLabelEditingOff();
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // The clock is checked second by second: the reminder pops up in its second only, once.
    void dueSecondPopsUpOnce()
    {
        PaneFixture fixture;
        fixture.start();
        const ReminderRow meeting = reminder(u"1"_s, u"9:05:00"_s, u"开会"_s);
        fixture.load({meeting});

        // One second early: the caption moves on to 9:04:59 but nothing may pop up yet.
        fixture.tickAt(PaneFixture::at(9, 4, 59, 2));
        QCOMPARE(namedChild<QPushButton>(*fixture.pane, "Command11")->text(),
                 u"系统当前时间为:2013-05-24 9:04:59"_s);
        QCOMPARE(fixture.alarms(), QStringList());
        fixture.tickAt(PaneFixture::at(9, 5, 0, 1));
        QCOMPARE(fixture.alarms(), QStringList{alarmOf(meeting)});
        QCOMPARE(fixture.messages.shown.last().form, MessageBoxes::Form::Information);
        QCOMPARE(fixture.messages.shown.last().title, u"Velbrin定时提醒"_s);
        // Spelled out in full on purpose: the comparison through alarmOf() would follow any change
        // made to alarmText().
        QCOMPARE(fixture.messages.shown.last().text,
                 u"[2013-05-24 9:05:00]定时提醒时间到!  提醒内容：[开会]"_s);
        // A second tick inside the same second, as an early timer gives, checks nothing again.
        fixture.tickAt(PaneFixture::at(9, 5, 0, 999));
        // The seconds after the due one must stay quiet too, although the reminder is still in the
        // list and now lies in the past.
        fixture.tickAt(PaneFixture::at(9, 5, 1, 0));
        fixture.tickAt(PaneFixture::at(9, 5, 2, 0));
        QCOMPARE(fixture.alarms(), QStringList{alarmOf(meeting)});
        // Check1 is not ticked in this test, so the reminder outlives its pop-up.
        QCOMPARE(fixture.rows(), Rows{meeting});
    }

    // The first tick is armed for the start of the next second of the clock, however late in its
    // second the pane was built; later ones for the next second with a reminder due (tst_reminders_idle).
    void firstTickIsArmedForTheNextWholeSecond_data()
    {
        // The interval is what remains of the current second, 1000 - msec: at 640 ms it is 360. On
        // the exact second it is the full 1000 and not 0, because the next second is wanted, not
        // the one just begun.
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("interval");
        QTest::newRow("on the second") << 0 << 1000;
        QTest::newRow("a little late") << 3 << 997;
        QTest::newRow("late") << 640 << 360;
        QTest::newRow("just before the next") << 999 << 1;
    }
    void firstTickIsArmedForTheNextWholeSecond()
    {
        QFETCH(int, msec);
        QFETCH(int, interval);
        PaneFixture fixture;
        // Set before start(), because the timer is armed while the pane is being built.
        fixture.clock.set(PaneFixture::at(9, 4, 58, msec));
        RemindersPane &pane = fixture.start();
        QVERIFY(namedChild<QTimer>(pane, "Timer1")->isActive());
        QVERIFY(namedChild<QTimer>(pane, "Timer1")->isSingleShot());
        // A coarse Qt timer may be off by about 5 percent, up to 50 ms on a one-second interval,
        // which could place a tick in the wrong second.
        QCOMPARE(namedChild<QTimer>(pane, "Timer1")->timerType(), Qt::PreciseTimer);
        QCOMPARE(namedChild<QTimer>(pane, "Timer1")->interval(), interval);
    }

    // The timer itself drives the check: armed for 10 ms before a second, it ticks in it.
    void timerTicksAtTheStartOfTheNextSecond()
    {
        PaneFixture fixture;
        fixture.clock.set(PaneFixture::at(9, 4, 59, 990));
        fixture.start();
        fixture.load({reminder(u"1"_s, u"9:05:00"_s, u"开会"_s)});
        // The clock is moved on before the event loop gets to run, so when the timer armed at
        // 9:04:59.990 fires, the tick reads the due second.
        fixture.clock.set(PaneFixture::at(9, 5, 0, 0));
        // QTRY_COMPARE runs the event loop while it waits. No tickAt() is used here, so the alarm
        // can only come from the pane's own timer.
        QTRY_COMPARE(fixture.alarms().size(), 1);
        QCOMPARE(namedChild<QPushButton>(*fixture.pane, "Command11")->text(),
                 u"系统当前时间为:2013-05-24 9:05:00"_s);
    }

    void expiredReminderIsRemovedOnlyWhenTicked_data()
    {
        QTest::addColumn<bool>("removeExpired");
        QTest::newRow("Check1 unticked") << false;
        QTest::newRow("Check1 ticked") << true;
    }
    void expiredReminderIsRemovedOnlyWhenTicked()
    {
        QFETCH(bool, removeExpired);
        PaneFixture fixture;
        fixture.start();
        const ReminderRow meeting = reminder(u"2"_s, u"9:05:00"_s, u"开会"_s);
        // Due an hour later, so it must survive in both cases and shows that only the row that
        // popped up is taken.
        const ReminderRow later = reminder(u"1"_s, u"10:00:00"_s, u"午饭"_s);
        fixture.load({meeting, later});
        namedChild<QCheckBox>(*fixture.pane, "Check1")->setChecked(removeExpired);
        Rows whileOpen;
        // Copies the list while the pop-up is still open. The expired row has to be there at that
        // moment, as removal comes only after the box is closed.
        fixture.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) {
            whileOpen = fixture.rows();
        };
        fixture.tickAt(PaneFixture::at(9, 5, 0));
        QCOMPARE(whileOpen, Rows({meeting, later}));
        const Rows left = removeExpired ? Rows{later} : Rows{meeting, later};
        QCOMPARE(fixture.rows(), left);
        // The file must agree with the list: a removal that was not saved would bring the expired
        // reminder back at the next start.
        QCOMPARE(fixture.stored(), left);
    }

    // While a pop-up is open the clock goes on: later ticks run passes of their own, whose pop-ups
    // come over the open one, and the removal after a pop-up takes the row that was shown,
    // wherever it stands by then.
    void popupOpenWhileLaterTicksRun()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        const ReminderRow first = reminder(u"2"_s, u"9:05:00"_s, u"一"_s);
        const ReminderRow second = reminder(u"1"_s, u"9:05:01"_s, u"二"_s);
        fixture.load({first, second});
        namedChild<QCheckBox>(pane, "Check1")->setChecked(true);
        QString captionInside;
        fixture.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &box) {
            // The hook runs for every box, including the one raised by the nested tick below.
            // Without this test the second pop-up would press the preset and tick again in its
            // turn.
            if (box.text != alarmOf(first))
                return;
            // A new reminder goes in above the shown one, then the next second ticks.
            whenDialogOpens([](ReminderDialog &Form4) { click(Form4, "Command1"); });
            // The preset's dialog is modal, so this click returns only after Command1 has been
            // pressed in it. The new row then stands at index 0 and the shown one has moved from 0
            // to 1.
            click(pane, "Command30");
            // This pass runs completely inside the open pop-up of the first reminder: it shows the
            // second one and removes it before the outer pass goes on.
            fixture.tickAt(PaneFixture::at(9, 5, 1, 4));
            captionInside = namedChild<QPushButton>(pane, "Command11")->text();
        };
        fixture.tickAt(PaneFixture::at(9, 5, 0, 4));
        QCOMPARE(fixture.alarms(), QStringList({alarmOf(first), alarmOf(second)}));
        QCOMPARE(captionInside, u"系统当前时间为:2013-05-24 9:05:01"_s);
        // Only the new row is left. Its number is one above the highest, 2 + 1 = 3, and its time
        // is the next whole minute after 9:05:00. A removal by remembered index 0 would have taken
        // this row instead of the first reminder.
        const Rows left = {{u"3"_s, u"2013-05-24 9:06:00"_s, u"老婆生日马上到了,准备银子!"_s, u"暂无"_s}};
        QCOMPARE(fixture.rows(), left);
        QCOMPARE(fixture.stored(), left);
        // The new reminder is due at 9:06:00, so another tick at 9:05:02 adds no third alarm.
        fixture.tickAt(PaneFixture::at(9, 5, 2, 4));
        QCOMPARE(fixture.alarms().size(), 2);
    }

    // A row deleted by the user while its pop-up is open is gone; nothing else goes in its place.
    void rowDeletedWhileItsPopupIsOpenRemovesNothingElse()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        const ReminderRow shown = reminder(u"2"_s, u"9:05:00"_s, u"一"_s);
        const ReminderRow other = reminder(u"1"_s, u"10:00:00"_s, u"二"_s);
        fixture.load({shown, other});
        namedChild<QCheckBox>(pane, "Check1")->setChecked(true);
        // Deletes the shown row from inside its own pop-up. Afterwards the other reminder stands
        // at index 0, where the shown one was, and the removal that Check1 asks for must find
        // nothing to take.
        fixture.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) {
            fixture.select(0);
            fixture.choose("sctx");
        };
        fixture.tickAt(PaneFixture::at(9, 5, 0));
        QCOMPARE(fixture.rows(), Rows{other});
    }

    void clear_data()
    {
        // answers feeds the Yes/No question, and messages lists the boxes in the order they
        // appear. The empty list asks nothing, so it needs no answer; only the Yes case goes on to
        // a second box that confirms the clearing.
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("empty list") << false << QList<bool>() << QStringList{u"没有内容!无需清空!"_s}
                                    << false;
        QTest::newRow("answered No") << true << QList<bool>{false} << QStringList{u"确定要清空内容吗?"_s}
                                     << false;
        QTest::newRow("answered Yes")
            << true << QList<bool>{true} << QStringList{u"确定要清空内容吗?"_s, u"提醒列表已清空!"_s} << true;
    }
    void clear()
    {
        QFETCH(bool, withRows);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, cleared);
        PaneFixture fixture;
        // Both cases begin with a file on disk, the empty one with a row count of 0, so that the
        // test can tell a file left alone from one that was removed.
        if (withRows)
            fixture.dir.write(File, exampleFile());
        else
            fixture.dir.write(File, countSection("0"));
        const QByteArray before = fixture.dir.read(File);
        fixture.start();
        fixture.messages.answers = answers;
        QTest::mouseClick(namedChild<QPushButton>(*fixture.pane, "Command8"), Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), messages);
        if (withRows)
            QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::YesNo);
        // The list ends up empty for either of two reasons: it was cleared, or it had no rows to
        // begin with.
        QCOMPARE(fixture.rows().isEmpty(), cleared || !withRows);
        // Clearing deletes the file and does not write an empty one. In the other cases the file
        // must be there with the very same bytes.
        QCOMPARE(QFileInfo::exists(fixture.dir.path(File)), !cleared);
        if (!cleared)
            QCOMPARE(fixture.dir.read(File), before);
    }

    // The Delete key on the list does what the menu's 删除提醒 does: it removes the selected row and
    // keeps the list, and asks for a selection when there is none.
    void deleteKeyDeletesAsTheMenuDoes_data()
    {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<Rows>("left");
        QTest::newRow("the upper row") << 0 << QStringList() << Rows{LoanRow};
        QTest::newRow("the lower row") << 1 << QStringList() << Rows{MeetingRow};
        QTest::newRow("none") << -1 << QStringList{u"请选择要删除的提醒在进行删除!"_s}
                              << Rows{MeetingRow, LoanRow};
    }
    void deleteKeyDeletesAsTheMenuDoes()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, messages);
        QFETCH(Rows, left);
        PaneFixture fixture;
        fixture.start();
        QVERIFY(fixture.showPane());
        fixture.load({MeetingRow, LoanRow});
        if (selected >= 0)
            fixture.select(selected);
        else
            fixture.list()->clearSelection();
        // The pane is shown and the list has the focus before the key is sent, so the key takes
        // the way it would take from a user at the keyboard.
        fixture.list()->setFocus();
        QTest::keyClick(fixture.list(), Qt::Key_Delete);
        QCOMPARE(fixture.messages.texts(), messages);
        QCOMPARE(fixture.rows(), left);
        // Compared in the case without a selection as well, where both rows must still be in the
        // file.
        QCOMPARE(fixture.stored(), left);
    }

    // The preset buttons and 新建提醒 say what they do when the pointer rests on them.
    void commandsExplainThemselves_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("新建提醒") << QByteArray("Command7") << u"新建一条定时提醒"_s;
        // The object name serves as the row name too, so a failure names the button at fault.
        for (const char *preset :
             {"Command34", "Command12", "Command30", "Command31", "Command32", "Command33", "Command35"})
            QTest::newRow(preset) << QByteArray(preset) << u"用这句话新建提醒"_s;
    }
    void commandsExplainThemselves()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, tip);
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        QVERIFY(fixture.showPane());
        auto *control = namedChild<QPushButton>(pane, QString::fromLatin1(button));
        QCOMPARE(shownToolTip(*control), tip);
    }

    void deleteAndModifyAskForASelection_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete") << QByteArray("sctx") << u"请选择要删除的提醒在进行删除!"_s;
        QTest::newRow("modify") << QByteArray("xgts") << u"请选择要修改的提醒在进行修改!"_s;
    }
    void deleteAndModifyAskForASelection()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, message);
        PaneFixture fixture;
        fixture.start();
        // Chosen first with no rows at all and again with a row that is not selected. Both must
        // give the same request, hence the message twice and the row untouched.
        fixture.choose(item.constData());
        fixture.load({MeetingRow});
        fixture.list()->clearSelection();
        fixture.choose(item.constData());
        QCOMPARE(fixture.messages.texts(), QStringList({message, message}));
        QCOMPARE(fixture.rows(), Rows{MeetingRow});
    }

    // The menu acts on the row under the pointer: the right button selects it first, and over
    // blank space it leaves no row selected, whatever was selected before.
    void rightButtonSelectsThePointedRowAndOpensTheMenu()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        QVERIFY(fixture.showPane());
        fixture.load({MeetingRow, LoanRow});
        QTreeWidget *list = fixture.list();
        // visualItemRect() gives viewport coordinates, which is why the mouse events below go to
        // list->viewport() and not to the list itself.
        const QPoint onSecond = list->visualItemRect(list->topLevelItem(1)).center();

        fixture.select(0);
        // A left click on the second row only moves the selection. The first row is selected
        // beforehand so that the change can be seen.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onSecond);
        QVERIFY(!namedChild<QMenu>(pane, "txcd")->isVisible());
        QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem *>{list->topLevelItem(1)});

        fixture.select(0);
        // The first row was selected again just above, so the deletion that follows proves that
        // the press moved the selection: LoanRow goes and MeetingRow stays. Only the press is
        // sent, and the menu is then waited for.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, onSecond);
        QTRY_VERIFY(namedChild<QMenu>(pane, "txcd")->isVisible());
        namedChild<QMenu>(pane, "txcd")->hide();
        fixture.choose("sctx");
        QCOMPARE(fixture.rows(), Rows{MeetingRow});
        QCOMPARE(fixture.stored(), Rows{MeetingRow});

        fixture.select(0);
        // Five pixels above the bottom edge of the viewport, well below the single row left, so
        // the point is over blank space.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, QPoint(10, list->viewport()->height() - 5));
        QTRY_VERIFY(namedChild<QMenu>(pane, "txcd")->isVisible());
        namedChild<QMenu>(pane, "txcd")->hide();
        QVERIFY(list->selectedItems().isEmpty());
        // With the selection gone, delete asks for one and does not fall back on the row that was
        // selected before the press.
        fixture.choose("sctx");
        QCOMPARE(fixture.messages.texts(), QStringList{u"请选择要删除的提醒在进行删除!"_s});
        QCOMPARE(fixture.rows(), Rows{MeetingRow});
    }

    void presetOpensTheNewDialogModallyWithItsText()
    {
        PaneFixture fixture;
        // 37 seconds into the minute, so the proposed time is visibly rounded up to the next whole
        // minute: 9:05:37 becomes 9:06:00.
        fixture.clock.set(PaneFixture::at(9, 5, 37));
        RemindersPane &pane = fixture.start();
        QStringList seen;
        // The lambda runs while the click below is still blocked in the dialog. It copies the
        // texts into seen and must press Command1 itself, or the click would not return; opened is
        // read only afterwards.
        const auto opened = whenDialogOpens([&](ReminderDialog &Form4) {
            seen = {namedChild<QPlainTextEdit>(Form4, "Text3")->toPlainText(), label(Form4, "Label3"),
                    label(Form4, "Label4")};
            click(Form4, "Command1");
        });
        click(pane, "Command12");
        QCOMPARE(*opened, u"Form4 新建提醒"_s);
        QCOMPARE(seen, QStringList({u"时间到了,立即给他(她)打电话.."_s, u"2013-05-24"_s, u"9:06:00"_s}));
        const Rows created = {
            {u"1"_s, u"2013-05-24 9:06:00"_s, u"时间到了,立即给他(她)打电话.."_s, u"暂无"_s}};
        QCOMPARE(fixture.rows(), created);
        QCOMPARE(fixture.stored(), created);
    }

    // 新建提醒 opens the dialog without blocking; pressed again it brings back the same one, and a
    // preset button then fills that dialog's content.
    void newReminderDialogDoesNotBlock()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        click(pane, "Command7");
        ReminderDialog *Form4 = openDialog(pane);
        QVERIFY(Form4);
        QVERIFY(!Form4->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        // Text typed by hand marks the dialog: finding it again after the second press shows that
        // the dialog was neither replaced nor reset.
        typeInto(namedChild<QPlainTextEdit>(*Form4, "Text3"), u"abc"_s);
        click(pane, "Command7");
        QCOMPARE(openDialog(pane), Form4);
        QCOMPARE(namedChild<QPlainTextEdit>(*Form4, "Text3")->toPlainText(), u"abc"_s);
        // A preset overwrites the typed text in the dialog that is already open; it does not open
        // a modal one beside it.
        click(pane, "Command35");
        QCOMPARE(openDialog(pane), Form4);
        QCOMPARE(namedChild<QPlainTextEdit>(*Form4, "Text3")->toPlainText(), u"会议马上开始!准备出发"_s);
        // With this box unticked the same dialog takes Command1 twice. Each press adds a row above
        // the last, numbered one higher, so the list reads 2, 1.
        namedChild<QCheckBox>(*Form4, "Check1")->setChecked(false);
        click(*Form4, "Command1");
        click(*Form4, "Command1");
        QCOMPARE(fixture.rows().size(), 2);
        QCOMPARE(fixture.rows()[0].xh, u"2"_s);
        QCOMPARE(fixture.rows()[1].xh, u"1"_s);
        QCOMPARE(fixture.stored(), fixture.rows());
        Form4->close();
    }

    // The lowest of three rows, modified, moves to the top and keeps its number.
    void modifyMovesTheRowToTheTop()
    {
        PaneFixture fixture;
        fixture.start();
        const ReminderRow third = reminder(u"3"_s, u"11:00:00"_s, u"三"_s);
        const ReminderRow second = reminder(u"2"_s, u"10:00:00"_s, u"二"_s);
        // Has a note of its own in place of the usual one, to show that a modification carries the
        // note along.
        const ReminderRow first = {u"1"_s, u"2013-05-24 9:05:00"_s, u"一"_s, u"带上银行卡"_s};
        fixture.load({third, second, first});
        fixture.select(2);
        QStringList seen;
        const auto opened = whenDialogOpens([&](ReminderDialog &Form5) {
            // The stored "2013-05-24 9:05:00" is split for display with its space kept on both
            // sides, "2013-05-24 " and " 9:05:00", and the hour reads " 9".
            seen = {label(Form5, "Label3"),
                    label(Form5, "Label4"),
                    box(Form5, "Combo1")->currentText(),
                    box(Form5, "Combo2")->currentText(),
                    namedChild<QPlainTextEdit>(Form5, "Text3")->toPlainText(),
                    namedChild<QLineEdit>(Form5, "Text4")->text()};
            choose(box(Form5, "Combo2"), u"30"_s);
            click(Form5, "Command1");
        });
        fixture.choose("xgts");
        QCOMPARE(*opened, u"Form5 修改提醒"_s);
        QCOMPARE(seen,
                 QStringList({u"2013-05-24 "_s, u" 9:05:00"_s, u" 9"_s, u"05"_s, u"一"_s, u"带上银行卡"_s}));
        // Only the minutes were changed, and the time is saved as "2013-05-24 9:30:00" with a
        // single space, although the date and the time each showed one in the dialog. The other
        // two rows keep their order below.
        const Rows after = {{u"1"_s, u"2013-05-24 9:30:00"_s, u"一"_s, u"带上银行卡"_s}, third, second};
        QCOMPARE(fixture.rows(), after);
        QCOMPARE(fixture.stored(), after);
    }

    // The row being modified goes while the dialog is open, removed after its pop-up: the
    // modification stands as a new row, and no other row is taken for the old one.
    void modifiedRowRemovedMeanwhileOnlyAdds()
    {
        PaneFixture fixture;
        RemindersPane &pane = fixture.start();
        const ReminderRow due = reminder(u"2"_s, u"9:05:00"_s, u"一"_s);
        const ReminderRow other = reminder(u"1"_s, u"10:00:00"_s, u"二"_s);
        fixture.load({due, other});
        namedChild<QCheckBox>(pane, "Check1")->setChecked(true);
        fixture.select(0);
        whenDialogOpens([&](ReminderDialog &Form5) {
            // The tick runs inside the open dialog. The reminder being modified is due now, pops
            // up and is removed because Check1 is ticked.
            fixture.tickAt(PaneFixture::at(9, 5, 0));
            QCOMPARE(fixture.rows(), Rows{other});
            // Selects the surviving row on purpose: a modification that replaced whatever is
            // selected at that moment would destroy it.
            fixture.select(0);
            // The cursor goes to the end first, so that the typed mark is appended and the content
            // becomes "一!".
            namedChild<QPlainTextEdit>(Form5, "Text3")->moveCursor(QTextCursor::End);
            typeInto(namedChild<QPlainTextEdit>(Form5, "Text3"), u"!"_s);
            click(Form5, "Command1");
        });
        fixture.choose("xgts");
        QCOMPARE(fixture.rows(), Rows({{u"2"_s, u"2013-05-24 9:05:00"_s, u"一!"_s, u"暂无"_s}, other}));
    }

    // A file that cannot be read, or that no save of the program wrote, is reported once and left
    // as it is, whatever the user does in this run.
    void fileWithAProblemIsReportedOnceAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: a folder stands where the file should be
        QTest::addColumn<QString>("warning");

        const QString unreadable =
            u"无法读取提醒文件 ABC.ini（它不是普通文件，而是文件夹、管道、设备或指向它们的链接），"
            u"提醒列表暂时是空的。\n"
            u"为免删除其中原有的提醒，本次运行不会写入或删除这个文件："
            u"这期间新建、修改和删除的提醒都不会保存。"_s;
        const QString damaged = u"提醒文件 ABC.ini 已损坏，提醒列表暂时是空的。\n"
                                u"为免删除其中原有的提醒，本次运行不会改动或删除这个文件："
                                u"这期间新建、修改和删除的提醒都不会保存。"_s;
        // The example without its own count section, so that other counts can be put in front of
        // rows that are valid in themselves.
        const QByteArray rows = exampleFile().sliced(countSection("2").size());
        QTest::newRow("folder in the file's place") << QByteArray() << unreadable;
        // Several of these would pass a lenient number parser, "+2" as 2 and "-0" as 0. They count
        // as damage all the same, because a save does not write a count in that form.
        for (const char *count : {"abc", "-0", "+2", "2.0", "-1"})
            QTest::newRow(qPrintable(u"总行数=%1"_s.arg(QLatin1String(count))))
                << countSection(count) + rows << damaged;
        // 第3列=会议\0马上开始!准备出发
        QTest::newRow("a NUL byte inside a value")
            << countSection("1") + rowSection(1, "2", "2013-05-24 14:05:00",
                                              Meeting.first(4) + '\0' + Meeting.sliced(4), NoNote)
            << damaged;
        // Both rows are well formed and only the gap between them is not, so damage has to be
        // noticed outside the sections as well.
        QTest::newRow("4,096 NUL bytes between rows")
            << countSection("2") + rowSection(1, "2", "2013-05-24 14:05:00", Meeting, NoNote) +
                   QByteArray(4096, '\0') + rowSection(2, "1", "2013-05-25 9:30:00", Loan, BankCard)
            << damaged;
        // The example is decoded to QString, whose units are two bytes each, hence size() * 2
        // bytes in the byte order of the machine and with no byte order mark.
        const QString text = GbkCodec::decode(exampleFile());
        QTest::newRow("the example saved as UTF-16")
            << QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) << damaged;
        // A fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator random(20130524);
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("64 KiB of random bytes") << noise << damaged;
    }
    void fileWithAProblemIsReportedOnceAndLeftAlone()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        PaneFixture fixture;
        // A folder with the file's name makes the path exist without being readable as a file.
        if (file.isNull())
            QVERIFY(QDir().mkpath(fixture.dir.path(File)));
        else
            fixture.dir.write(File, file);
        RemindersPane &pane = fixture.start();
        QCOMPARE(fixture.rows(), Rows());
        // The warning is raised by start() itself, before the user has done anything, and the list
        // starts out empty.
        QCOMPARE(fixture.messages.texts(), QStringList{warning});
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::Warning);

        // From here on the test goes through the ways a user could cause a write: adding,
        // deleting, saving and clearing. The list follows each of them while the disk must not
        // change.
        whenDialogOpens([](ReminderDialog &Form4) {
            typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"x"_s);
            click(Form4, "Command1");
        });
        click(pane, "Command32");
        fixture.select(0);
        fixture.choose("sctx");
        fixture.pane->提醒列表保存();
        fixture.messages.answers = {true};
        // The row added first has been deleted again, so another is needed here; on an empty list
        // Command8 would only say that there is nothing to clear.
        click(pane, "Command7");
        ReminderDialog *Form4 = openDialog(pane);
        typeInto(namedChild<QPlainTextEdit>(*Form4, "Text3"), u"y"_s);
        click(*Form4, "Command1");
        click(pane, "Command8");
        fixture.pane->提醒列表保存();
        // Clearing normally deletes the file, so the folder or the bytes still being there shows
        // that deletion is blocked as well as writing.
        if (file.isNull())
            QVERIFY(QFileInfo(fixture.dir.path(File)).isDir());
        else
            QCOMPARE(fixture.dir.read(File), file);
        // The start warning stays the only word about the file. The two boxes after it belong to
        // the clearing, which still works on the list.
        QCOMPARE(fixture.messages.texts(),
                 QStringList({warning, u"确定要清空内容吗?"_s, u"提醒列表已清空!"_s}));
    }

    // An editor's UTF-8 file with a character GBK cannot hold: a close with nothing changed leaves it
    // alone, the first change kept asks first, and 否 leaves the file as it is for the run.
    void aSaveThatWouldLoseCharactersAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("是") << true;
        QTest::newRow("否") << false;
    }
    void aSaveThatWouldLoseCharactersAsksFirst()
    {
        QFETCH(bool, yes);
        PaneFixture fixture;
        // The UTF-8 byte order mark in front is what an editor may add. U+1F600 has no place in
        // GBK, while the rest of the text does.
        const QByteArray file = "\xEF\xBB\xBF" + u"[统计项]\r\n总行数=2\r\n总列数=3\r\n"
                                                 u"[第1行]\r\n第1列=2\r\n第2列=2013-05-24 14:05:00\r\n"
                                                 u"第3列=开会\U0001F600\r\n第4列=暂无\r\n"
                                                 u"[第2行]\r\n第1列=1\r\n第2列=2013-05-25 9:30:00\r\n"
                                                 u"第3列=还贷款\r\n第4列=暂无\r\n"_s.toUtf8();
        fixture.dir.write(File, file);
        fixture.start();
        QCOMPARE(fixture.rows().size(), 2);
        // The replacement already shows in the list after loading; what the question below
        // protects is the original character in the file.
        QCOMPARE(fixture.rows()[0].ts1, u"开会?"_s);
        fixture.pane->提醒列表保存();
        QCOMPARE(fixture.messages.texts(), QStringList());
        QCOMPARE(fixture.dir.read(File), file);

        // Queued before the deletion, since either the deletion or the save after it may be the
        // moment the question comes.
        fixture.messages.answers = {yes};
        fixture.select(1);
        fixture.choose("sctx");
        fixture.pane->提醒列表保存();
        // One question for a deletion and a save together, whichever answer was given: neither 是
        // nor 否 may lead to a second one.
        QCOMPARE(fixture.messages.texts(),
                 QStringList{u"提醒文件 ABC.ini 中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n"
                             u"仍然保存吗?（选“否”，本次运行不会改动这个文件。）"_s});
        // The row is gone from the list even after 否; the answer decides about the file only.
        QCOMPARE(fixture.rows().size(), 1);
        // After 是 the file is rewritten in GBK with a count of 1 and "?" for the lost character.
        // Only the beginning is compared, up to the content of the one row left.
        if (yes)
            QVERIFY(fixture.dir.read(File).startsWith(GbkCodec::encode(
                u"[统计项]\r\n总行数=1\r\n总列数=3\r\n[第1行]\r\n第1列=2\r\n第2列=2013-05-24 14:05:00\r\n"
                u"第3列=开会?\r\n")));
        else
            QCOMPARE(fixture.dir.read(File), file);
    }

    // A read-only file is kept as it is when the list becomes empty, by deletions or by 清空提醒;
    // the user is told once that the changes will be lost.
    void readOnlyFileIsNeverRemoved_data()
    {
        QTest::addColumn<bool>("byClear");
        QTest::newRow("rows deleted one by one") << false;
        QTest::newRow("清空提醒") << true;
    }
    void readOnlyFileIsNeverRemoved()
    {
        QFETCH(bool, byClear);
        PaneFixture fixture;
        fixture.dir.write(File, exampleFile());
        // Made read-only after the example has been written and before start(), so the pane loads
        // its rows normally and fails only when it wants to change the file.
        QVERIFY(QFile::setPermissions(fixture.dir.path(File), QFileDevice::ReadOwner |
                                                                  QFileDevice::ReadGroup |
                                                                  QFileDevice::ReadOther));
        RemindersPane &pane = fixture.start();
        QCOMPARE(fixture.rows(), Rows({MeetingRow, LoanRow}));
        if (byClear) {
            fixture.messages.answers = {true};
            click(pane, "Command8");
        } else {
            // Index 0 both times: once the upper row is deleted, the other moves up into its
            // place.
            for (int n = 0; n < 2; ++n) {
                fixture.select(0);
                fixture.choose("sctx");
            }
        }
        // One more save after the failed change, to show that the same failure is not reported
        // again.
        fixture.pane->提醒列表保存();
        QCOMPARE(fixture.rows(), Rows());
        QCOMPARE(fixture.dir.read(File), exampleFile());
        const QString failed =
            u"提醒列表没能保存到 ABC.ini（没有写入权限）。\n列表中的改动在程序下次启动时将会丢失。"_s;
        // Counts this one text and not all the boxes, because the way through Command8 also shows
        // its question and its confirmation.
        QCOMPARE(fixture.messages.texts().count(failed), 1);
    }

    // The close says that changes will be lost only when there are changes to lose.
    void closeWithoutChangesSaysNothing()
    {
        PaneFixture fixture;
        fixture.dir.write(File, exampleFile());
        QVERIFY(
            QFile::setPermissions(fixture.dir.path(File), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        fixture.start();
        // Nothing differs from the file yet, so this save has nothing to write and the missing
        // permission must not be mentioned.
        fixture.pane->提醒列表保存();
        QCOMPARE(fixture.messages.texts(), QStringList());
        fixture.select(1);
        fixture.choose("sctx");
        fixture.pane->提醒列表保存();
        // The deletion and the save after it give one message between them.
        QCOMPARE(fixture.messages.texts().size(), 1);
        QVERIFY(fixture.messages.texts()[0].endsWith(u"列表中的改动在程序下次启动时将会丢失。"_s));
        QCOMPARE(fixture.dir.read(File), exampleFile());
    }

    // Rows without a number (a count of 5 over two sections gives three blank rows) are rows like
    // any other: they can be modified and deleted.
    void rowsWithoutANumberCanBeModifiedAndDeleted()
    {
        PaneFixture fixture;
        // The example's own count of 2 is cut off and a count of 5 put in its place, with the two
        // row sections left as they are.
        fixture.dir.write(File, countSection("5") + exampleFile().sliced(countSection("2").size()));
        fixture.start();
        QCOMPARE(fixture.rows(), Rows({MeetingRow, LoanRow, {}, {}, {}}));
        // Deletes the last of the three blank rows. They are all alike, so the list and its length
        // are what show that exactly one went.
        fixture.select(4);
        fixture.choose("sctx");
        QCOMPARE(fixture.rows(), Rows({MeetingRow, LoanRow, {}, {}}));

        fixture.select(2);
        const auto opened = whenDialogOpens([](ReminderDialog &Form5) {
            // The signal is emitted directly, which picks the day without having to work out where
            // the calendar draws it.
            Q_EMIT namedChild<QCalendarWidget>(Form5, "MonthView1")->clicked(QDate(2013, 5, 26));
            choose(box(Form5, "Combo1"), u"10"_s);
            choose(box(Form5, "Combo2"), u"30"_s);
            typeInto(namedChild<QPlainTextEdit>(Form5, "Text3"), u"开会"_s);
            click(Form5, "Command1");
        });
        fixture.choose("xgts");
        QCOMPARE(*opened, u"Form5 修改提醒"_s);
        // The modified row moves to the top like a numbered one and still has no number. Its blank
        // note is filled with 暂无, and one blank row remains at the bottom.
        const Rows after = {
            {QString(), u"2013-05-26 10:30:00"_s, u"开会"_s, u"暂无"_s}, MeetingRow, LoanRow, {}};
        QCOMPARE(fixture.rows(), after);
        QCOMPARE(fixture.stored(), after);
        QCOMPARE(fixture.messages.texts(), QStringList());
    }

    // A long list fills a chunk at a time after the load; whatever acts on the list before it is
    // full acts on the whole of it.
    void longListFillsInItsOrderAndCommandsSeeAllOfIt()
    {
        // Must be more than the list takes in its first chunk, or the partly filled state tested
        // below would not come about; the check after the second start() guards this.
        constexpr int Count = 2'500;
        Rows many;
        // Counts down so that the highest number comes first, the order in which new rows are put
        // on top.
        for (int i = Count; i >= 1; --i)
            many.append(reminder(QString::number(i), u"9:05:00"_s, u"第%1项"_s.arg(i)));
        PaneFixture fixture;
        ReminderFile(fixture.dir.path(File)).save(many);
        fixture.start();
        // Waiting here runs the event loop, which lets the remaining chunks be filled in.
        QTRY_COMPARE(fixture.list()->topLevelItemCount(), Count);
        QCOMPARE(fixture.rows(), many);

        // Started again from the same file, this time without running the event loop, so the list
        // is still incomplete when the command comes.
        fixture.start();
        QVERIFY(fixture.list()->topLevelItemCount() < Count);
        fixture.select(0);
        fixture.choose("sctx");
        // A deletion that saved only the rows filled in so far would cut the file short; all 2,499
        // others have to be there.
        QCOMPARE(fixture.stored(), many.sliced(1));

        // The file now holds the numbers 2499 to 1. The reminder added next gets 2499 + 1 = 2500,
        // so the length and the top number are both back at Count, which also needs the whole list
        // to be known.
        fixture.start();
        whenDialogOpens([](ReminderDialog &Form4) { click(Form4, "Command1"); });
        click(*fixture.pane, "Command35");
        QCOMPARE(fixture.rows().size(), Count);
        QCOMPARE(fixture.rows().first().xh, QString::number(Count));
        QCOMPARE(fixture.stored().size(), Count);
    }

    // A save that fails says so, once, until a save succeeds again; the list keeps what the user sees.
    void failedSaveIsReportedOnce()
    {
        PaneFixture fixture;
        fixture.dir.write(File, exampleFile());
        QFile(fixture.dir.path(File)).setPermissions(QFileDevice::ReadOwner);
        fixture.start();
        fixture.select(0);
        fixture.choose("sctx");
        // The deletion has already failed to save; this second failure has to stay silent.
        fixture.pane->提醒列表保存();
        const QString failed = u"提醒列表没能保存到 ABC.ini（没有写入权限）。\n"
                               u"列表中的改动在程序下次启动时将会丢失。"_s;
        QCOMPARE(fixture.messages.texts(), QStringList{failed});
        QCOMPARE(fixture.dir.read(File), exampleFile());
        // The deleted row does not come back into the list although the file still has it.
        QCOMPARE(fixture.rows(), Rows{LoanRow});
    }
};

// The test class is defined in this source and uses Q_OBJECT, so the output of moc has to be
// included after it for its slots to be found and linked.
VELBRIN_TEST_MAIN(TestRemindersPane)
#include "tst_reminders_pane.moc"
