#pragma once

#include "reminders/reminder_row.h"
#include "reminders/time_labels.h"

#include <QDialog>

class Clock;
class ListChoiceBox;
class MessageBoxes;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Form4 (新建提醒) and Form5 (修改提醒): the date picked on the calendar and the time picked in the
// hour and minute lists, shown by two labels that alone make the reminder's time, with its
// content and note, and whether and how it repeats. Both check the time and the content, and ask
// about a one-time reminder's time already past, before they hand the reminder on; a repeating one
// starts at its first time still to come.
class ReminderDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose
    {
        New,
        Modify
    };

    // A new reminder starts on the next minute, the first that can still come due.
    ReminderDialog(Purpose purpose, MessageBoxes &messages, const Clock &clock, QWidget *parent);

    // Shows the reminder to modify: its time split into the labels and boxes, its content and its
    // note (an empty box for "暂无").
    void fill(const ReminderRow &row);
    // Puts a ready-made text into the content box.
    void setContent(const QString &content);

Q_SIGNALS:
    // The reminder as the dialog holds it, its xh left to the list it goes into.
    void confirmed(const ReminderRow &row);

private:
    QGroupBox *Frame1; // 请选择日期：
    QCalendarWidget *MonthView1;
    QLabel *Label3;              // the date
    QLabel *Label5;              // 重复：
    QComboBox *Combo3;           // 不重复, 每天, 工作日, 每周, 每月
    QGroupBox *Frame2;           // 设定时间
    ListChoiceBox *Combo1;       // the hour
    QLabel *Label1;              // 时
    ListChoiceBox *Combo2;       // the minute
    QLabel *Label2;              // 分
    QLabel *Label4;              // the time
    QGroupBox *Frame3;           // 提醒内容
    QPlainTextEdit *Text3;       // the content
    QCheckBox *Check1 = nullptr; // 提醒创建完成后自动关闭本页面, in Form4 only
    QGroupBox *Frame4;           // 备注(可留空)
    QLineEdit *Text4;            // the note
    QPushButton *Command1;       // 创建提醒 or 修改提醒

    void showLabels(const TimeLabels &labels);
    void chooseHour(const QString &text);
    void chooseMinute(const QString &text);
    void emptyUnlessNumber(ListChoiceBox *box);
    void confirm();
    // The reminder's time text as the labels make it.
    QString timeText() const;
    // The rule chosen in Combo3, for the date the labels hold.
    ReminderRepeat chosenRepeat() const;

    Purpose m_purpose;
    MessageBoxes &m_messages;
    const Clock &m_clock;
    QString m_filledTime; // the time of the reminder being modified, as it stood
    QString m_xs;         // the hour last chosen
    QString m_fz;         // the minute last chosen
};
