#include "reminders/reminder_dialog.h"

#include "core/clock.h"
#include "platform/message_boxes.h"
#include "platform/named_control.h"
#include "platform/no_window_icon.h"
#include "reminders/list_choice_box.h"
#include "reminders/numeric_text.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

QLabel *label(QWidget *parent, const char *name, const QRect &place)
{
    QLabel *result = named(new QLabel(parent), name);
    result->setTextFormat(Qt::PlainText);
    result->setGeometry(place);
    return result;
}

QLabel *unitLabel(QWidget *parent, const char *name, const char *caption, QPoint place)
{
    QLabel *result = label(parent, name, QRect(place, QSize(20, 22)));
    result->setText(QString::fromUtf8(caption));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(12);
    font.setBold(true);
    result->setFont(font);
    return result;
}

// Room for every day of the month in the calendar's place: day names of one character, and rows and
// columns that share the view's room rather than keep a size of their own, which would leave days
// out of sight and scroll the grid under the pointer when a day at its edge is clicked.
void showWholeMonth(QCalendarWidget *calendar)
{
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    auto *grid = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setMinimumSectionSize(0);
}

ListChoiceBox *numberList(QWidget *parent, const char *name, int last, QPoint place)
{
    ListChoiceBox *box = named(new ListChoiceBox(parent), name);
    for (int n = 0; n <= last; ++n)
        box->addItem(QString::number(n));
    box->setGeometry(QRect(place, QSize(46, 22)));
    return box;
}

} // namespace

ReminderDialog::ReminderDialog(Purpose purpose, MessageBoxes &messages, const Clock &clock, QWidget *parent)
    : QDialog(parent), m_purpose(purpose), m_messages(messages), m_clock(clock)
{
    const bool creating = purpose == Purpose::New;
    setObjectName(creating ? QStringLiteral("Form4") : QStringLiteral("Form5"));
    setWindowTitle(creating ? QStringLiteral("新建提醒") : QStringLiteral("修改提醒"));
    setWindowIcon(noWindowIcon());
    // RepeatRow more than the dialogs of one-time reminders, for the 重复 row under the date.
    constexpr int RepeatRow = 28;
    setFixedSize(creating ? QSize(473, 290 + RepeatRow) : QSize(474, 291 + RepeatRow));

    Frame1 = named(new QGroupBox(QStringLiteral("请选择日期："), this), "Frame1");
    Frame1->setGeometry(16, 16, 217, 209 + RepeatRow);
    MonthView1 = named(new QCalendarWidget(Frame1), "MonthView1");
    MonthView1->setGeometry(16, 24, 187, 148);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    showWholeMonth(MonthView1);
    Label3 = label(Frame1, "Label3", QRect(2, 186, 213, 18));
    Label3->setAlignment(Qt::AlignCenter);
    Label5 = label(Frame1, "Label5", QRect(16, 209, 44, 20));
    Label5->setText(QStringLiteral("重复："));
    Combo3 = named(new QComboBox(Frame1), "Combo3");
    Combo3->addItems(ReminderRepeat::captions());
    Combo3->setGeometry(62, 208, 141, 22);
    Combo3->setToolTip(QStringLiteral(
        "每周在所选日期的星期几提醒，每月在所选日期的那一天提醒（没有这一天的月份在最后一天）"));

    Frame2 = named(new QGroupBox(QStringLiteral("设定时间"), this), "Frame2");
    Frame2->setGeometry(240, 16, 217, 73);
    Combo1 = numberList(Frame2, "Combo1", 23, QPoint(32, 23));
    Label1 = unitLabel(Frame2, "Label1", "时", QPoint(80, 20));
    Combo2 = numberList(Frame2, "Combo2", 59, QPoint(104, 23));
    Label2 = unitLabel(Frame2, "Label2", "分", QPoint(152, 20));
    Label4 = label(Frame2, "Label4", QRect(2, 52, 209, 18));
    Label4->setAlignment(Qt::AlignCenter);

    Frame3 = named(new QGroupBox(QStringLiteral("提醒内容"), this), "Frame3");
    Frame3->setGeometry(240, 96, 217, 81 + RepeatRow);
    Text3 = named(new QPlainTextEdit(Frame3), "Text3");
    Text3->setGeometry(8, 16, 201, (creating ? 41 : 57) + RepeatRow);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (creating) {
        Check1 = named(new QCheckBox(QStringLiteral(" 提醒创建完成后自动关闭本页面"), Frame3), "Check1");
        Check1->setGeometry(8, 60 + RepeatRow, 201, 17);
        Check1->setChecked(true);
    }

    Frame4 = named(new QGroupBox(QStringLiteral("备注(可留空)"), this), "Frame4");
    Frame4->setGeometry(240, 184 + RepeatRow, 217, 41);
    Text4 = named(new QLineEdit(Frame4), "Text4");
    Text4->setGeometry(8, 16, 201, 20);

    Command1 =
        named(new QPushButton(creating ? QStringLiteral("创建提醒") : QStringLiteral("修改提醒"), this),
              "Command1");
    Command1->setGeometry(16, 232 + RepeatRow, 441, 41);

    connect(MonthView1, &QCalendarWidget::clicked, this,
            [this](QDate date) { Label3->setText(ReminderRow::dateText(date)); });
    connect(Combo1, &ListChoiceBox::chosen, this, &ReminderDialog::chooseHour);
    connect(Combo2, &ListChoiceBox::chosen, this, &ReminderDialog::chooseMinute);
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { emptyUnlessNumber(Combo1); });
    connect(Combo2, &QComboBox::editTextChanged, this, [this] { emptyUnlessNumber(Combo2); });
    // Once the typing ends the boxes show the time the label holds, never one the dialog would not save.
    connect(Combo1->lineEdit(), &QLineEdit::editingFinished, this, [this] { Combo1->settleTyping(m_xs); });
    connect(Combo2->lineEdit(), &QLineEdit::editingFinished, this, [this] { Combo2->settleTyping(m_fz); });
    connect(Command1, &QPushButton::clicked, this, &ReminderDialog::confirm);

    if (creating)
        showLabels(TimeLabels::ofNewReminder(clock.now()));
}

void ReminderDialog::setContent(const QString &content)
{
    Text3->setPlainText(content);
}

void ReminderDialog::fill(const ReminderRow &row)
{
    showLabels(TimeLabels::ofTimeText(row.sj1));
    Text3->setPlainText(row.ts1);
    Text4->setText(row.bz == u"暂无" ? QString() : row.bz);
    Combo3->setCurrentIndex(int(row.repeat.kind));
    m_filledTime = timeText();
}

void ReminderDialog::showLabels(const TimeLabels &labels)
{
    Label3->setText(labels.date);
    Label4->setText(labels.time);
    Combo1->showText(labels.hour);
    Combo2->showText(labels.minute);
    m_xs = labels.hour;
    m_fz = labels.minute;
    // The calendar opens at the reminder's date, where the date label has one.
    const QDate date = QDate::fromString(labels.date.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        MonthView1->setSelectedDate(date);
}

void ReminderDialog::chooseHour(const QString &text)
{
    m_xs = text;
    Label4->setText(TimeLabels::afterHourChoice(m_xs));
}

void ReminderDialog::chooseMinute(const QString &text)
{
    m_fz = text;
    Label4->setText(TimeLabels::afterMinuteChoice(m_xs, m_fz));
}

void ReminderDialog::emptyUnlessNumber(ListChoiceBox *box)
{
    if (!box->currentText().isEmpty() && !numericValue(box->currentText()))
        box->setEditText(QString());
}

void ReminderDialog::confirm()
{
    // Typing that has not ended yet ends here, so that what is saved is what the boxes show.
    Combo1->settleTyping(m_xs);
    Combo2->settleTyping(m_fz);
    // The modify dialog checks as the new one does: a time with an hour but no minute would
    // never come due, and nothing would say so.
    if (!Label4->text().contains(u':')) {
        m_messages.information(QStringLiteral("请补齐时间"));
        return;
    }
    if (Text3->toPlainText().isEmpty()) {
        m_messages.information(QStringLiteral("请输入提醒内容!"));
        return;
    }
    const bool creating = m_purpose == Purpose::New;
    const QString note = Text4->text();
    ReminderRow row{QString(), timeText(), Text3->toPlainText(),
                    note.isEmpty() ? QStringLiteral("暂无") : note};
    // A reminder comes due in the first second of its minute only: once that has begun it never
    // pops up. A reminder being modified is asked about only when its time was moved. A repeating
    // one starts at the first time of its rule still to come, and is not asked about.
    const QDateTime due = row.dueMoment();
    if (const ReminderRepeat repeat = chosenRepeat(); repeat.repeats() && due.isValid()) {
        row.repeat = repeat;
        QDateTime first = repeat.firstFrom(due);
        if (first <= m_clock.now())
            first = repeat.nextAfter(first, m_clock.now());
        row.sj1 = ReminderRow::clockText(first);
    } else if (row.sj1 != m_filledTime && due.isValid() && due <= m_clock.now() &&
               !m_messages.askYesNo(creating ? QStringLiteral("提醒时间已经过去，仍要创建吗？")
                                             : QStringLiteral("提醒时间已经过去，仍要修改吗？")))
        return;
    Q_EMIT confirmed(row);
    if (!creating || Check1->isChecked())
        accept();
}

ReminderRepeat ReminderDialog::chosenRepeat() const
{
    return ReminderRepeat::of(ReminderRepeat::Kind(Combo3->currentIndex()),
                              QDate::fromString(Label3->text().trimmed(), QStringLiteral("yyyy-MM-dd")));
}

QString ReminderDialog::timeText() const
{
    return m_purpose == Purpose::New ? Label3->text() + u' ' + Label4->text()
                                     : Label3->text().trimmed() + u' ' + Label4->text().trimmed();
}
