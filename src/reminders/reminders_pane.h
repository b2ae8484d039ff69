#pragma once

#include "core/app_dir.h"
#include "platform/chunked_fill.h"
#include "reminders/reminder_file.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_row.h"
#include "reminders/reminder_schedule.h"

#include <QPointer>
#include <QWidget>

class Clock;
class MessageBoxes;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ReminderDialog;
struct Services;

// The pane of 定时提醒: shows the reminder list with its menu, the commands that create and clear
// reminders, seven ready-made reminder texts and the clock, and pops up every reminder whose
// second the schedule finds has come.
class RemindersPane final : public QWidget
{
    Q_OBJECT
public:
    // The columns of ListView2, by their keys.
    enum Column
    {
        xh,
        sj1,
        ts1,
        bz
    };

    // The reminder check starts at once: its first tick falls at the start of the next second. The
    // clock caption ticks from then on while the pane is on screen.
    RemindersPane(const Services &services, QWidget *parent);

    // Replaces the list by the rows of ABC.ini, when it names any. A file that cannot be read or is
    // damaged is reported once and left alone for the rest of the run. A long list goes on filling
    // a chunk at a time once this returns; everything that reads the list waits for its end.
    // Whether 提醒列表读取 shows the reminders missed while the program was not running (on unless
    // 程序设置 switched it off); the start hands over what it read of vlbr.ini.
    void reportMissedReminders(bool report) { m_reportMissed = report; }
    void 提醒列表读取();
    // Writes the list to ABC.ini, or removes the file when the list was emptied. Runs after every
    // change and at close; the user is told when changes of the list could not be kept.
    void 提醒列表保存();
    // The user cannot edit the rows in place.
    void turnLabelEditingOff();

    // The reminder a row of the list stands for.
    static ReminderRow rowOf(const QTreeWidgetItem &item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPushButton *Command7;  // 新建提醒
    QPushButton *Command8;  // 清空提醒
    QPushButton *Command11; // the clock
    QGroupBox *Frame1;
    QCheckBox *Check1; // 提醒过期后自动删除
    QCheckBox *Check2; // 其他功能陆续开发中, which does nothing
    QTreeWidget *ListView2;
    QPushButton *Command34; // the ready-made reminder texts, top to bottom
    QPushButton *Command12;
    QPushButton *Command30;
    QPushButton *Command31;
    QPushButton *Command32;
    QPushButton *Command33;
    QPushButton *Command35;
    QMenu *txcd; // 提醒菜单

    // The clock caption shows this reading, and ticks on at the start of the next second.
    void showTime(const QDateTime &now);

    QPushButton *presetButton(const char *name, const char *caption, int top, int height);
    void openNewDialog();
    void openNewDialogWith(const QString &content);
    ReminderDialog *newDialog();
    void createReminder(ReminderRow row);
    void modifySelected();
    void deleteSelected();
    void clearList();

    void alarm(ReminderList::Id id, const ReminderRow &row);
    void snoozeAlarm(ReminderList::Id id, const ReminderRow &row);
    // Shows the pop-up of the row saying time, then puts it off when the user asks for that.
    void popUp(ReminderList::Id id, const ReminderRow &row, const QString &time, bool fromSnooze);
    void reportMissed(const QList<ReminderList::Id> &ids);
    // A repeating reminder whose time has come goes on to its next time.
    ReminderRow movedOn(const ReminderRow &row) const;
    // The row takes these contents, which are saved at once; an unchanged row keeps the second
    // checked last all the same.
    void keep(ReminderList::Id id, const ReminderRow &before, const ReminderRow &after);

    // ListView2 follows m_list. Every command finishes the fill before it changes the list, so
    // that the view's rows stand at the list's positions.
    void showInserted(qsizetype position);
    void showRemoved(qsizetype position);
    void showChanged(qsizetype position);
    static void showRow(QTreeWidgetItem &item, const ReminderRow &row);
    void showReset();
    QTreeWidgetItem *newItem(qsizetype position) const;
    // Puts the list's rows from to to - 1 at the end of the view.
    void addFilled(qsizetype from, qsizetype to);
    static ReminderList::Id idOf(const QTreeWidgetItem &item);
    QTreeWidgetItem *selectedRow() const;

    // The list changed: it is saved at once.
    void listChanged();
    void report(ReminderFile::Saved saved);

    MessageBoxes &m_messages;
    const Clock &m_clock;
    ReminderFile m_file;
    ReminderList m_list;
    ReminderSchedule m_schedule;
    QPointer<ReminderDialog> m_newDialog;
    bool m_failureShown = false; // since the last save that succeeded
    bool m_changed = false;      // since the list was loaded or last kept
    bool m_askBeforeLosingCharacters = false;
    bool m_reportMissed = true; // 补报错过的提醒 of vlbr.ini, as the start read it
    ChunkedFill m_filling;
    QTimer *m_clockTicks;  // single shot, only while the pane is on screen
    QDateTime m_firstTick; // of the check; the caption reads NONE before it
};
