/*
 * Shows the reminders in a tree and carries out what the user and the clock do to them. Edits go
 * to m_list, whose signals bring the tree up to date, and then through listChanged to the file;
 * clearing the list removes the file instead. ReminderWake ticks m_schedule, which calls back into
 * alarm, snoozeAlarm and reportMissed. After a reset the tree is filled in parts, so code that
 * relies on its rows finishes m_filling first. m_changed marks edits the file does not hold yet
 * and decides whether an empty list is saved and whether a failure is told.
 */
#include "reminders/reminders_pane.h"

#include "core/clock.h"
#include "platform/bring_to_front.h"
#include "platform/message_boxes.h"
#include "platform/pane_geometry.h"
#include "platform/pointed_row.h"
#include "platform/popup_menu.h"
#include "platform/services.h"
#include "reminders/reminder_dialog.h"
#include "reminders/reminder_wake.h"
#include "reminders/wrapping_button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

using PaneGeometry::twips;

namespace {

// The role, in column xh, under which newItem stores a row's id and idOf reads it.
constexpr int IdRole = Qt::UserRole;

const QString ClockCaption = QStringLiteral("系统当前时间为:");
const QString AlarmTitle = QStringLiteral("Velbrin定时提醒");
// The snooze buttons of the pop-up, in minutes.
constexpr std::array<int, 2> SnoozeMinutes{5, 10};

// Drops the milliseconds, 9:05:37.420 becoming 9:05:37.000, so that a snooze falls on a whole
// second like the clock texts it is matched with.
QDateTime wholeSecond(const QDateTime &moment)
{
    return moment.addMSecs(-moment.time().msec());
}

} // namespace

RemindersPane::RemindersPane(const Services &services, QWidget *parent)
    : QWidget(parent), m_messages(services.messages), m_clock(services.clock),
      m_file(services.appDir.path(ReminderFile::File)),
      m_schedule(
          m_list, services.clock, [this](ReminderList::Id id, const ReminderRow &row) { alarm(id, row); },
          [this](ReminderList::Id id, const ReminderRow &row) { snoozeAlarm(id, row); },
          [this](const QList<ReminderList::Id> &ids) { reportMissed(ids); }),
      m_filling([this](qsizetype from, qsizetype to) { addFilled(from, to); })
{
    Command7 = new QPushButton(QStringLiteral("新建提醒"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(twips(120, 240, 1575, 615));
    Command7->setToolTip(QStringLiteral("新建一条定时提醒"));
    Command8 = new QPushButton(QStringLiteral("清空提醒"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setGeometry(twips(1800, 240, 1575, 615));
    Command11 = new QPushButton(ClockCaption + QStringLiteral("NONE"), this);
    Command11->setObjectName(QStringLiteral("Command11"));
    Command11->setGeometry(twips(3480, 240, 4815, 615));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(8400, 160, 2295, 735));
    Check1 = new QCheckBox(QStringLiteral("提醒过期后自动删除"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twips(120, 160, 2055, 255));
    Check2 = new QCheckBox(QStringLiteral("其他功能陆续开发中"), Frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(twips(120, 400, 2055, 255));

    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setGeometry(twips(120, 1080, 8175, 5535));
    ListView2->setRootIsDecorated(false);
    ListView2->setUniformRowHeights(true);
    ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView2->setHeaderLabels(
        {QStringLiteral("序号"), QStringLiteral("时间"), QStringLiteral("提醒内容"), QStringLiteral("备注")});
    ListView2->header()->setSectionsMovable(false);
    for (const auto &[column, width] : {std::pair{xh, 40}, {sj1, 120}, {ts1, 280}, {bz, 93}})
        ListView2->setColumnWidth(column, width);
    // Mouse presses on an item view arrive at its viewport, so the filter has to sit there and not
    // on ListView2 itself.
    ListView2->viewport()->installEventFilter(this);
    // Apart from the filling, the tree's rows change through these four signals alone, which keeps
    // tree positions equal to list positions.
    connect(&m_list, &ReminderList::inserted, this, &RemindersPane::showInserted);
    connect(&m_list, &ReminderList::removed, this, &RemindersPane::showRemoved);
    connect(&m_list, &ReminderList::wasReset, this, &RemindersPane::showReset);
    connect(&m_list, &ReminderList::changed, this, &RemindersPane::showChanged);

    Command34 = presetButton("Command34", "父亲(母亲)生日要到了,如不能回家,记得打个电话买份礼物", 1080, 1095);
    Command12 = presetButton("Command12", "时间到了,立即给他(她)打电话..", 2400, 615);
    Command30 = presetButton("Command30", "老婆生日马上到了,准备银子!", 3120, 615);
    Command31 = presetButton("Command31", "节目要开始了,再不看来不及了", 3840, 615);
    Command32 = presetButton("Command32", "记得还贷款.. - -", 4560, 615);
    Command33 = presetButton("Command33", "一会要去接机场XXX", 5280, 615);
    Command35 = presetButton("Command35", "会议马上开始!准备出发", 6000, 615);

    txcd = popupMenu(this, "txcd", "提醒菜单", {{"xgts", "修改提醒"}, {nullptr, "-"}, {"sctx", "删除提醒"}});
    // The actions are looked up by the names given in the line above; both places must change
    // together.
    connect(txcd->findChild<QAction *>(QStringLiteral("xgts")), &QAction::triggered, this,
            &RemindersPane::modifySelected);
    connect(txcd->findChild<QAction *>(QStringLiteral("sctx")), &QAction::triggered, this,
            &RemindersPane::deleteSelected);
    // The Delete key does what the menu's 删除提醒 does, on the row that is selected.
    auto *deleteKey = new QShortcut(QKeySequence::Delete, ListView2, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &RemindersPane::deleteSelected);

    connect(Command7, &QPushButton::clicked, this, &RemindersPane::openNewDialog);
    connect(Command8, &QPushButton::clicked, this, &RemindersPane::clearList);

    const QDateTime now = m_clock.now();
    // The next full second, 10:00:01.000 for a start at 10:00:00.300. ReminderWake sets its first
    // check for the same moment, and until then the caption keeps NONE.
    m_firstTick = now.addMSecs(1000 - now.time().msec());
    auto *wake = new ReminderWake(m_schedule, m_list, m_clock, this);
    // Every check shows its second, so that the caption tells the second of a pop-up it opens. The
    // check reads the list as it stands, not the part of it filled so far.
    connect(wake, &ReminderWake::checking, this, [this](const QDateTime &checkedAt) {
        m_filling.finish();
        showTime(checkedAt);
    });
    m_clockTicks = new QTimer(this);
    m_clockTicks->setObjectName(QStringLiteral("clockTicks"));
    // Fires once; showTime arms it anew from each reading, so that delays do not add up.
    m_clockTicks->setSingleShot(true);
    m_clockTicks->setTimerType(Qt::PreciseTimer);
    connect(m_clockTicks, &QTimer::timeout, this, [this] { showTime(m_clock.now()); });
}

QPushButton *RemindersPane::presetButton(const char *name, const char *caption, int top, int height)
{
    auto *button = new WrappingButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(twips(8400, top, 2295, height));
    button->setToolTip(QStringLiteral("用这句话新建提醒"));
    // The text is read at the click, so the dialog gets the caption as it then stands.
    connect(button, &QPushButton::clicked, this, [this, button] { openNewDialogWith(button->text()); });
    return button;
}

void RemindersPane::提醒列表读取()
{
    const ReminderFile::Loaded loaded = m_file.load();
    switch (loaded.problem) {
    case ReminderFile::Loaded::Problem::None:
        break;
    case ReminderFile::Loaded::Problem::Unreadable:
        m_messages.warning(QStringLiteral("无法读取提醒文件 ABC.ini（%1），提醒列表暂时是空的。\n"
                                          "为免删除其中原有的提醒，本次运行不会写入或删除这个文件："
                                          "这期间新建、修改和删除的提醒都不会保存。")
                               .arg(loaded.reason));
        break;
    case ReminderFile::Loaded::Problem::Damaged:
        m_messages.warning(QStringLiteral("提醒文件 ABC.ini 已损坏，提醒列表暂时是空的。\n"
                                          "为免删除其中原有的提醒，本次运行不会改动或删除这个文件："
                                          "这期间新建、修改和删除的提醒都不会保存。"));
        break;
    }
    // With no rows to take over, the list and the schedule stay as they are, and checkedUpTo is
    // not used either.
    if (!loaded.rows)
        return;
    m_askBeforeLosingCharacters = loaded.lostCharacters;
    // Emits wasReset, on which showReset empties the tree and starts the filling.
    m_list.reset(*loaded.rows);
    // The rows have just come from the file, so there is nothing to keep yet.
    m_changed = false;
    // The first tick looks back to where the last run stopped checking.
    if (loaded.checkedUpTo.isValid())
        m_schedule.resumeAfter(loaded.checkedUpTo);
}

void RemindersPane::提醒列表保存()
{
    m_filling.finish();
    // An empty list that nobody emptied leaves the file alone: a count of 0 may stand over rows.
    if (!m_changed && m_list.isEmpty())
        return;
    // An editor's UTF-8 or UTF-16 file becomes GBK: rewritten unchanged it would only lose
    // characters, and before the first change is kept the user is asked once.
    if (m_askBeforeLosingCharacters) {
        if (!m_changed)
            return;
        // Cleared before the question is put, so that a later save does not ask again, whatever
        // the answer.
        m_askBeforeLosingCharacters = false;
        if (!m_messages.askYesNo(
                QStringLiteral("提醒文件 ABC.ini 中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n"
                               "仍然保存吗?（选“否”，本次运行不会改动这个文件。）")))
            m_file.withhold();
    }
    // The last checked second goes into the file with the rows. The next run resumes after it, so
    // a reminder already shown is not reported as missed.
    report(m_file.save(m_list.rows(), m_schedule.lastChecked()));
}

void RemindersPane::turnLabelEditingOff()
{
    ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void RemindersPane::showTime(const QDateTime &now)
{
    Command11->setText(ClockCaption + ReminderRow::clockText(now));
    // A reading of 9:05:37.420 arms the timer for 580 ms, so the caption changes on the full
    // second. While the pane is hidden the timer stays off, and showEvent takes it up again.
    if (isVisible())
        m_clockTicks->start(1000 - now.time().msec());
}

void RemindersPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QDateTime now = m_clock.now();
    // Before the first full second only the timer is set and the caption is left alone; later the
    // current second appears at once.
    if (now >= m_firstTick)
        showTime(now);
    else
        m_clockTicks->start(int(now.msecsTo(m_firstTick)));
}

void RemindersPane::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_clockTicks->stop();
}

ReminderRow RemindersPane::rowOf(const QTreeWidgetItem &item)
{
    // The tree holds only the four texts. The repeat rule and the snooze come out empty here, so
    // this row cannot replace the one in m_list without losing them.
    return {item.text(xh), item.text(sj1), item.text(ts1), item.text(bz)};
}

bool RemindersPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ListView2->viewport() || event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Returning false leaves other buttons to the tree, which selects rows as usual.
    if (mouse->button() != Qt::RightButton)
        return false;
    // A press beside the rows clears the selection, so that the menu cannot act on a row chosen
    // earlier; its commands then ask the user to select one.
    if (!selectPointedRow(*ListView2, mouse->position().toPoint()))
        ListView2->setCurrentItem(nullptr);
    txcd->popup(mouse->globalPosition().toPoint());
    // The press ends here and does not reach the tree as well.
    return true;
}

void RemindersPane::openNewDialog()
{
    if (m_newDialog) {
        bringToFront(*m_newDialog);
        return;
    }
    // Returns at once, so the pane stays usable and a preset button can still hand its text to
    // this dialog.
    newDialog()->show();
}

void RemindersPane::openNewDialogWith(const QString &content)
{
    // A dialog already open without blocking cannot turn modal; it takes the text where it stands.
    if (m_newDialog) {
        m_newDialog->setContent(content);
        bringToFront(*m_newDialog);
        return;
    }
    ReminderDialog *dialog = newDialog();
    dialog->setContent(content);
    // Blocks until the dialog closes. Closing also deletes it, so the pointer must not be used
    // afterwards.
    dialog->exec();
}

ReminderDialog *RemindersPane::newDialog()
{
    m_newDialog = new ReminderDialog(ReminderDialog::Purpose::New, m_messages, m_clock, this);
    m_newDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_newDialog, &ReminderDialog::confirmed, this, &RemindersPane::createReminder);
    return m_newDialog;
}

void RemindersPane::createReminder(ReminderRow row)
{
    // The filling reads rows by position. A row put on top would shift those not yet filled, so
    // the tree is completed first.
    m_filling.finish();
    // Whatever number the dialog left in the row is replaced: create sets xh to the list's size
    // plus one.
    m_list.create(row);
    listChanged();
}

void RemindersPane::modifySelected()
{
    m_filling.finish();
    // A row is found by its identity, not by its texts: a row without a number is a row all the same.
    const QTreeWidgetItem *item = selectedRow();
    if (!item) {
        m_messages.information(QStringLiteral("请选择要修改的提醒在进行修改!"));
        return;
    }
    const ReminderList::Id id = idOf(*item);
    // Every item stands for a row in the list, so find succeeds here. The row is copied because
    // the list may change while the dialog is open.
    const ReminderRow row = *m_list.find(id);
    ReminderDialog Form5(ReminderDialog::Purpose::Modify, m_messages, m_clock, this);
    Form5.fill(row);
    // The id and the number are captured by value, so they hold even when the item they came from
    // has been deleted meanwhile.
    connect(&Form5, &ReminderDialog::confirmed, this, [this, id, number = row.xh](ReminderRow changed) {
        // The modified reminder moves to the top and keeps its number. Its old row may have gone
        // meanwhile, removed after its pop-up; the new one stands all the same.
        changed.xh = number;
        m_list.replace(id, changed);
        listChanged();
    });
    Form5.exec();
}

void RemindersPane::deleteSelected()
{
    m_filling.finish();
    const QTreeWidgetItem *item = selectedRow();
    if (!item) {
        m_messages.information(QStringLiteral("请选择要删除的提醒在进行删除!"));
        return;
    }
    // The removal deletes the item through showRemoved, so item must not be used after this.
    m_list.remove(idOf(*item));
    listChanged();
}

void RemindersPane::clearList()
{
    m_filling.finish();
    if (m_list.isEmpty()) {
        m_messages.information(QStringLiteral("没有内容!无需清空!"));
        return;
    }
    if (!m_messages.askYesNo(QStringLiteral("确定要清空内容吗?")))
        return;
    // Set before the file is removed, so that report tells a failure. When the removal fails it
    // stays set, and a later save of the empty list tries to remove the file again.
    m_changed = true;
    report(m_file.remove());
    // The list is emptied even when the file could not be removed.
    m_list.reset();
    m_messages.information(QStringLiteral("提醒列表已清空!"));
}

void RemindersPane::alarm(ReminderList::Id id, const ReminderRow &row)
{
    // Moved on and saved before the pop-up waits for the user: the time has come either way.
    if (row.repeat.repeats())
        keep(id, row, movedOn(row));
    // row is the schedule's copy from before the move. A daily reminder of 2013-05-24 9:05:00
    // already stands at 05-25 in the list, yet the pop-up still names 05-24.
    popUp(id, row, row.sj1, false);
}

void RemindersPane::snoozeAlarm(ReminderList::Id id, const ReminderRow &row)
{
    // The schedule calls this only for a row with a snooze, so the snooze can be read unchecked.
    popUp(id, row, row.snooze->time, true);
}

void RemindersPane::popUp(ReminderList::Id id, const ReminderRow &row, const QString &time, bool fromSnooze)
{
    QStringList choices;
    for (const int minutes : SnoozeMinutes)
        choices.append(QStringLiteral("%1 分钟后再提醒").arg(minutes));
    // A choice of 1 or 2 picks 5 or 10 minutes from SnoozeMinutes; 0 or less means no snooze. The
    // list may change before the call returns.
    const int choice = m_messages.informationWithChoices(row.alarmText(time), AlarmTitle, choices);
    // The row may have gone meanwhile, or changed.
    const ReminderRow *found = m_list.find(id);
    if (!found)
        return;
    // Taken from the list and not from row, which may be older: alarm has moved a repeating
    // reminder on by now, and writing row back would undo that.
    const ReminderRow before = *found;
    ReminderRow after = before;
    // The snooze that opened this pop-up is used up. One that was pending while the reminder came
    // due by its time stays, unless a new choice replaces it.
    if (fromSnooze)
        after.snooze.reset();
    if (choice > 0) {
        // Counted from the closing of the pop-up: 10 minutes chosen at 9:07:20.300 come due at
        // 9:17:20. The time text is passed on, so a reminder snoozed repeatedly still names the
        // time it first showed.
        after.snooze =
            ReminderRow::Snooze{wholeSecond(m_clock.now()).addSecs(60 * SnoozeMinutes[choice - 1]), time};
    } else if (!after.repeat.repeats() && Check1->isChecked()) {
        // Check1 is read once the pop-up closes.
        m_list.remove(id);
        // Saves the removal; keep is skipped because there is no row left to update.
        listChanged();
        return;
    }
    keep(id, before, after);
}

void RemindersPane::reportMissed(const QList<ReminderList::Id> &ids)
{
    const QDateTime now = m_clock.now();
    // Without m_reportMissed nothing is shown and nothing is deleted below, but repeating rows
    // still move on and past snoozes are dropped.
    if (m_reportMissed) {
        // In the order their times came, each with the time its pop-up would have shown.
        QList<std::pair<QDateTime, QString>> lines;
        for (const ReminderList::Id id : ids) {
            // The schedule has just gathered these ids and no message box has opened since, so
            // each row is still there.
            const ReminderRow &row = *m_list.find(id);
            const QDateTime due = row.dueMoment();
            // A daily reminder already moved to tomorrow may be here for today's snooze alone. Its
            // own time is then still ahead, so the line takes the snooze's moment and text.
            const bool byTime = due.isValid() && due <= now;
            lines.append({byTime ? due : row.snooze->due,
                          QStringLiteral("\n[%1] %2").arg(byTime ? row.sj1 : row.snooze->time, row.ts1)});
        }
        // Stable, so that reminders of the same second keep their order in the list.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QString text = QStringLiteral("以下提醒在程序未运行时已到时间：");
        for (const auto &line : lines)
            text += line.second;
        m_messages.information(text, AlarmTitle);
    }
    for (const ReminderList::Id id : ids) {
        // Looked up again, since the list may have changed while the message was open.
        const ReminderRow *found = m_list.find(id);
        if (!found)
            continue;
        ReminderRow after = movedOn(*found);
        // A snooze that is still to come is kept and pops up in its own second.
        if (after.snooze && after.snooze->due <= m_clock.now())
            after.snooze.reset();
        if (m_reportMissed && !after.repeat.repeats() && Check1->isChecked()) {
            m_list.remove(id);
            listChanged();
            continue;
        }
        // keep compares the two rows before update writes over the one found points to, so no copy
        // is needed.
        keep(id, *found, after);
    }
}

ReminderRow RemindersPane::movedOn(const ReminderRow &row) const
{
    const QDateTime due = row.dueMoment();
    // A row comes back unchanged when it does not repeat, when its text is not a clock text alone,
    // or when its time is still ahead, as with one missed only by its snooze.
    if (!row.repeat.repeats() || !due.isValid() || due > m_clock.now())
        return row;
    ReminderRow next = row;
    // Weekly from 2013-05-24 9:05:00, with now at 06-01 10:00:00, passes over 05-31 and gives
    // 06-07 9:05:00.
    next.sj1 = ReminderRow::clockText(row.repeat.nextAfter(due, m_clock.now()));
    return next;
}

void RemindersPane::keep(ReminderList::Id id, const ReminderRow &before, const ReminderRow &after)
{
    if (after == before) {
        // The row is the same, but the second last checked has moved on and belongs in the file.
        提醒列表保存();
        return;
    }
    m_list.update(id, after);
    listChanged();
}

void RemindersPane::showInserted(qsizetype position)
{
    ListView2->insertTopLevelItem(int(position), newItem(position));
}

void RemindersPane::showRemoved(qsizetype position)
{
    // takeTopLevelItem hands the item over to the caller, so it is deleted here.
    delete ListView2->takeTopLevelItem(int(position));
}

void RemindersPane::showChanged(qsizetype position)
{
    // The item must already be in the tree; a check finishes the filling before its pop-ups can
    // lead here.
    showRow(*ListView2->topLevelItem(int(position)), m_list.at(position));
}

void RemindersPane::showRow(QTreeWidgetItem &item, const ReminderRow &row)
{
    for (const auto &[column, text] : {std::pair{xh, row.xh}, {sj1, row.sj1}, {ts1, row.ts1}, {bz, row.bz}})
        item.setText(column, text);
    // The time column shows a repeating reminder's next time; the pointer on it tells the rule.
    item.setToolTip(sj1, row.repeat.repeats()
                             ? QStringLiteral("重复：") + ReminderRepeat::captions()[int(row.repeat.kind)]
                             : QString());
}

void RemindersPane::showReset()
{
    ListView2->clear();
    // Sets the filling going over the new size; the rows arrive through addFilled.
    m_filling.start(m_list.size());
}

QTreeWidgetItem *RemindersPane::newItem(qsizetype position) const
{
    auto *item = new QTreeWidgetItem;
    showRow(*item, m_list.at(position));
    item->setData(xh, IdRole, m_list.idAt(position));
    return item;
}

void RemindersPane::addFilled(qsizetype from, qsizetype to)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(to - from);
    // The range runs from from up to, but not including, to; its items are added in a single call.
    for (qsizetype i = from; i < to; ++i)
        items.append(newItem(i));
    ListView2->addTopLevelItems(items);
}

ReminderList::Id RemindersPane::idOf(const QTreeWidgetItem &item)
{
    // An item without an id would give 0, which stands for no row, as ids start at 1.
    return item.data(xh, IdRole).toULongLong();
}

QTreeWidgetItem *RemindersPane::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = ListView2->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void RemindersPane::listChanged()
{
    // Set before saving, because an empty list is saved only when it has changed: without this,
    // deleting the last row would not reach the file.
    m_changed = true;
    提醒列表保存();
}

void RemindersPane::report(ReminderFile::Saved saved)
{
    // A success also clears m_failureShown, so that the next failure is told again. With any other
    // result m_changed stays set and the edits still count as unsaved.
    if (saved == ReminderFile::Saved::Yes) {
        m_failureShown = false;
        m_changed = false;
    }
    // A list that did not change since it was loaded or last kept loses nothing when a save fails.
    if (saved != ReminderFile::Saved::Failed || m_failureShown || !m_changed)
        return;
    // Said once, not at every change, until a save succeeds again.
    m_failureShown = true;
    m_messages.warning(
        QStringLiteral("提醒列表没能保存到 ABC.ini（%1）。\n列表中的改动在程序下次启动时将会丢失。")
            .arg(m_file.failureCause()));
}
