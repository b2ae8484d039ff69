#pragma once

#include "reminder_fixtures.h"
#include "reminders/reminder_file.h"
#include "reminders/reminders_pane.h"
#include "settings/settings_file.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// A reminders pane over test doubles, in a program folder of its own, on 24 May 2013.
struct PaneFixture : FakeServices
{
    std::unique_ptr<RemindersPane> pane;

    // Builds the pane and reads the reminder file, as the start of the program does.
    RemindersPane &start()
    {
        pane = std::make_unique<RemindersPane>(services, nullptr);
        // The switch as the start reads it from vlbr.ini.
        pane->reportMissedReminders(
            SettingsFile(services.appDir.path(SettingsFile::File)).load().missedReminders);
        pane->提醒列表读取();
        return *pane;
    }

    // Puts the pane on screen at its size in the main window; false when it did not show.
    [[nodiscard]] bool showPane() const
    {
        pane->resize(729, 457);
        pane->show();
        return QTest::qWaitForWindowExposed(pane.get());
    }

    static QDateTime at(int hour, int minute, int second, int msec = 0)
    {
        return QDateTime(QDate(2013, 5, 24), QTime(hour, minute, second, msec));
    }

    // Timer1 ticks at this moment of the clock.
    void tickAt(const QDateTime &moment)
    {
        clock.set(moment);
        QVERIFY(QMetaObject::invokeMethod(namedChild<QTimer>(*pane, "Timer1"), "timeout"));
    }

    QTreeWidget *list() const { return namedChild<QTreeWidget>(*pane, "ListView2"); }

    QList<ReminderRow> rows() const
    {
        QList<ReminderRow> result;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            result.append(RemindersPane::rowOf(*list()->topLevelItem(i)));
        return result;
    }

    // Rows put into the list as the file would bring them, top to bottom.
    void load(const QList<ReminderRow> &rows)
    {
        const QString path = dir.path(ReminderFixtures::File);
        ReminderFile(path).save(rows);
        pane->提醒列表读取();
    }

    // What the file gives at the next start.
    QList<ReminderRow> stored() const
    {
        return ReminderFile(dir.path(ReminderFixtures::File)).load().rows.value_or(QList<ReminderRow>());
    }

    // The texts of the reminder pop-ups shown so far.
    QStringList alarms() const
    {
        QStringList texts;
        for (const ScriptedMessageBoxes::Shown &box : messages.shown) {
            if (box.title == u"Velbrin定时提醒")
                texts.append(box.text);
        }
        return texts;
    }

    void select(int row) const { list()->setCurrentItem(list()->topLevelItem(row)); }

    void choose(const char *menuItem) const
    {
        namedChild<QAction>(*namedChild<QMenu>(*pane, "txcd"), QString::fromUtf8(menuItem))->trigger();
    }
};
