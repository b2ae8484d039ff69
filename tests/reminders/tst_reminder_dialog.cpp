#include "platform/program_font.h"
#include "reminder_dialog_driver.h"
#include "support/fake_clock.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

using namespace ReminderDialogDriver;
using namespace Qt::StringLiterals;

namespace {

// A dialog opened at 9:05:37 on 24 May 2013.
struct DialogFixture
{
    explicit DialogFixture(ReminderDialog::Purpose purpose = ReminderDialog::Purpose::New)
        : clock(QDateTime(QDate(2013, 5, 24), QTime(9, 5, 37))), dialog(purpose, messages, clock, nullptr),
          confirmed(&dialog, &ReminderDialog::confirmed)
    {
        dialog.show();
    }

    QString time() const { return label(dialog, "Label4"); }
    ReminderRow lastConfirmed() const { return confirmed.last().at(0).value<ReminderRow>(); }

    ScriptedMessageBoxes messages;
    FakeClock clock;
    ReminderDialog dialog;
    QSignalSpy confirmed;
};

// The grid of days inside the calendar.
QTableView *gridOf(const QCalendarWidget &calendar)
{
    return calendar.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
}

// The cell of the grid that shows the date on the calendar's page: the first week can show days of
// the month before, the last two weeks days of the month after. Row 0 holds the day names.
QModelIndex cellOf(const QCalendarWidget &calendar, QDate date)
{
    const QAbstractItemModel *days = gridOf(calendar)->model();
    const QDate shown(calendar.yearShown(), calendar.monthShown(), 1);
    for (int row = 1; row < days->rowCount(); ++row) {
        for (int column = 0; column < days->columnCount(); ++column) {
            const QModelIndex cell = days->index(row, column);
            const int day = cell.data().toInt();
            const QDate month = row == 1 && day > 20   ? shown.addMonths(-1)
                                : row >= 5 && day < 15 ? shown.addMonths(1)
                                                       : shown;
            if (QDate(month.year(), month.month(), day) == date)
                return cell;
        }
    }
    return {};
}

} // namespace

class TestReminderDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The dialogs as the program shows them: in Chinese, in the program's font.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QApplication::setFont(programFont());
    }

    void newDialogOpensAtTheCurrentMinute()
    {
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        QCOMPARE(Form4.objectName(), u"Form4"_s);
        QCOMPARE(Form4.windowTitle(), u"新建提醒"_s);
        QCOMPARE(label(Form4, "Label3"), u"2013-05-24"_s);
        QCOMPARE(fixture.time(), u"9:05:00"_s);
        QCOMPARE(box(Form4, "Combo1")->currentText(), u"9"_s);
        QCOMPARE(box(Form4, "Combo2")->currentText(), u"05"_s);
        QCOMPARE(box(Form4, "Combo1")->count(), 24);
        QCOMPARE(box(Form4, "Combo1")->itemText(23), u"23"_s);
        QCOMPARE(box(Form4, "Combo2")->count(), 60);
        QCOMPARE(box(Form4, "Combo2")->itemText(7), u"7"_s);
        QVERIFY(Form4.Check1->isChecked());
        QCOMPARE(Form4.Check1->text(), u" 提醒创建完成后自动关闭本页面"_s);
        QVERIFY(Form4.Text3->toPlainText().isEmpty() && Form4.Text4->text().isEmpty());
        QCOMPARE(Form4.Command1->text(), u"创建提醒"_s);
    }

    // Created at once, the reminder is for the current minute of today; the note is 暂无.
    void createAtOnce()
    {
        DialogFixture fixture;
        typeInto(fixture.dialog.Text3, u"开会\n带上电脑"_s);
        click(fixture.dialog, "Command1");
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed(),
                 (ReminderRow{QString(), u"2013-05-24 9:05:00"_s, u"开会\n带上电脑"_s, u"暂无"_s}));
        QVERIFY(!fixture.dialog.isVisible());
    }

    void timeFromTheLists_data()
    {
        QTest::addColumn<QString>("hour");   // null: no hour chosen
        QTest::addColumn<QString>("minute"); // null: no minute chosen
        QTest::addColumn<QString>("time");
        QTest::newRow("only a minute keeps the hour") << QString() << u"7"_s << u"9:07:00"_s;
        QTest::newRow("minute 12") << QString() << u"12"_s << u"9:12:00"_s;
        QTest::newRow("hour 0, minute 7") << u"0"_s << u"7"_s << u"0:07:00"_s;
        QTest::newRow("hour 23, minute 59") << u"23"_s << u"59"_s << u"23:59:00"_s;
        QTest::newRow("an hour without a minute") << u"14"_s << QString() << u"14"_s;
    }
    void timeFromTheLists()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, time);
        DialogFixture fixture;
        if (!hour.isNull())
            choose(box(fixture.dialog, "Combo1"), hour);
        if (!minute.isNull())
            choose(box(fixture.dialog, "Combo2"), minute);
        QCOMPARE(fixture.time(), time);
    }

    // Every day of the month stands in the calendar's place, none cut off or scrolled out of sight.
    void calendarShowsTheWholeMonth()
    {
        DialogFixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
        QTableView *grid = gridOf(*fixture.dialog.MonthView1);
        const QRect room = grid->viewport()->rect();
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QRect cell = grid->visualRect(grid->model()->index(row, column));
                QVERIFY2(room.contains(cell),
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            }
        }
    }

    // A click on a day stores exactly that day, at either edge of the grid and on the days of the
    // months around it too, wherever in the day the click falls.
    void calendarClickStoresTheDayClicked_data()
    {
        QTest::addColumn<QDate>("shown"); // the reminder's date, where the calendar opens
        QTest::addColumn<QDate>("date");
        const QDate friday(2013, 5, 24);
        QTest::newRow("the day it opens at") << friday << friday;
        QTest::newRow("Saturday, the right-most column") << friday << QDate(2013, 5, 25);
        QTest::newRow("Sunday, the left-most column") << friday << QDate(2013, 5, 19);
        QTest::newRow("Thursday, once the right-most in sight") << QDate(2013, 5, 21) << QDate(2013, 5, 23);
        QTest::newRow("the last day of the month") << friday << QDate(2013, 5, 31);
        QTest::newRow("a day of the month before") << friday << QDate(2013, 4, 28);
        QTest::newRow("a day of the month after, in the last row") << friday << QDate(2013, 6, 8);
    }
    void calendarClickStoresTheDayClicked()
    {
        QFETCH(QDate, shown);
        QFETCH(QDate, date);
        DialogFixture fixture(ReminderDialog::Purpose::Modify);
        fixture.dialog.fill({u"1"_s, shown.toString(u"yyyy-MM-dd"_s) + u" 9:05:00"_s, u"开会"_s, u"暂无"_s});
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
        QTableView *grid = gridOf(*fixture.dialog.MonthView1);
        const QModelIndex cell = cellOf(*fixture.dialog.MonthView1, date);
        QVERIFY(cell.isValid());
        const QRect place = grid->visualRect(cell).intersected(grid->viewport()->rect());
        QVERIFY2(!place.isEmpty(), "the day is out of sight");

        // Near the day's right edge, where a grid that scrolls under the pointer would take the next day.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          QPoint(place.right() - 2, place.center().y()));
        QCOMPARE(label(fixture.dialog, "Label3"), date.toString(u"yyyy-MM-dd"_s));
        QCOMPARE(fixture.dialog.MonthView1->selectedDate(), date);
        click(fixture.dialog, "Command1");
        QCOMPARE(fixture.lastConfirmed().sj1, date.toString(u"yyyy-MM-dd"_s) + u" 9:05:00"_s);
    }

    void calendarClickGivesTheDate()
    {
        DialogFixture fixture;
        QCalendarWidget *calendar = fixture.dialog.MonthView1;
        calendar->setSelectedDate(QDate(2014, 3, 5));
        QCOMPARE(label(fixture.dialog, "Label3"), u"2013-05-24"_s);
        Q_EMIT calendar->clicked(QDate(2014, 3, 5));
        QCOMPARE(label(fixture.dialog, "Label3"), u"2014-03-05"_s);
    }

    // The checks come in their order; a failed one leaves the dialog open as it was.
    void createChecksTheTimeThenTheContent()
    {
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        choose(box(Form4, "Combo1"), u"10"_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList{u"请补齐时间"_s});
        QCOMPARE(fixture.messages.shown[0].title, u"Velbrin"_s);
        choose(box(Form4, "Combo2"), u"30"_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList({u"请补齐时间"_s, u"请输入提醒内容!"_s}));
        QCOMPARE(fixture.confirmed.size(), 0);
        QVERIFY(Form4.isVisible());
        typeInto(Form4.Text3, u"  "_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed().sj1, u"2013-05-24 10:30:00"_s);
        QCOMPARE(fixture.lastConfirmed().ts1, u"  "_s);
    }

    void uncheckedCloseKeepsTheDialogForTheNext()
    {
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        Form4.Check1->setChecked(false);
        typeInto(Form4.Text3, u"a"_s);
        typeInto(Form4.Text4, u"b"_s);
        click(Form4, "Command1");
        click(Form4, "Command1");
        QCOMPARE(fixture.confirmed.size(), 2);
        QCOMPARE(fixture.lastConfirmed(), (ReminderRow{QString(), u"2013-05-24 9:05:00"_s, u"a"_s, u"b"_s}));
        QVERIFY(Form4.isVisible());
        QCOMPARE(Form4.Text3->toPlainText(), u"a"_s);
    }

    // What a box shows once the typing ends is what the time label holds, and so what is saved:
    // typed text that names an item of the list counts as choosing it, and any other gives way to
    // the hour or minute chosen before. Text that is no number empties the box at once, and nothing
    // typed joins the list, not even on Enter.
    void typedTimeIsTheTimeSaved()
    {
        DialogFixture fixture;
        fixture.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.dialog));
        ListChoiceBox *hour = box(fixture.dialog, "Combo1");
        ListChoiceBox *minute = box(fixture.dialog, "Combo2");
        choose(hour, u"10"_s);
        choose(minute, u"32"_s);
        QCOMPARE(fixture.time(), u"10:32:00"_s);

        hour->lineEdit()->selectAll();
        typeInto(hour, u"7"_s);
        QTest::keyClick(hour->lineEdit(), Qt::Key_Return);
        QCOMPARE(hour->currentText(), u"7"_s);
        QCOMPARE(fixture.time(), u"7"_s);
        minute->setFocus();
        minute->lineEdit()->selectAll();
        typeInto(minute, u"05"_s);
        hour->setFocus();
        QCOMPARE(minute->currentText(), u"5"_s);
        QCOMPARE(fixture.time(), u"7:05:00"_s);

        hour->lineEdit()->selectAll();
        typeInto(hour, u"25"_s);
        QTest::keyClick(hour->lineEdit(), Qt::Key_Return);
        QCOMPARE(hour->count(), 24);
        QCOMPARE(hour->currentText(), u"7"_s);
        hour->lineEdit()->selectAll();
        typeInto(hour, u"a"_s);
        QCOMPARE(hour->currentText(), QString());
        minute->setFocus();
        QCOMPARE(hour->currentText(), u"7"_s);
        minute->lineEdit()->selectAll();
        typeInto(minute, u"1.5"_s);
        QCOMPARE(minute->currentText(), u"1.5"_s);
        fixture.dialog.Text3->setFocus();
        QCOMPARE(minute->currentText(), u"5"_s);
        QCOMPARE(fixture.time(), u"7:05:00"_s);

        // Typing that has not ended when the reminder is created is taken as it stands.
        minute->setFocus();
        minute->lineEdit()->selectAll();
        typeInto(minute, u"45"_s);
        typeInto(fixture.dialog.Text3, u"开会"_s);
        fixture.dialog.Command1->click();
        QCOMPARE(minute->currentText(), u"45"_s);
        QCOMPARE(fixture.lastConfirmed().sj1, u"2013-05-24 7:45:00"_s);
    }

    // The modify dialog shows the row as it splits at its first blank, and stores the labels
    // without their blanks.
    void modifyShowsAndReplacesTheRow()
    {
        DialogFixture fixture(ReminderDialog::Purpose::Modify);
        ReminderDialog &Form5 = fixture.dialog;
        QCOMPARE(Form5.objectName(), u"Form5"_s);
        QCOMPARE(Form5.windowTitle(), u"修改提醒"_s);
        QVERIFY(!Form5.Check1);
        QCOMPARE(Form5.Command1->text(), u"修改提醒"_s);
        Form5.fill({u"4"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"暂无"_s});
        QCOMPARE(label(Form5, "Label3"), u"2013-05-24 "_s);
        QCOMPARE(label(Form5, "Label4"), u" 9:05:00"_s);
        QCOMPARE(box(Form5, "Combo1")->currentText(), u" 9"_s);
        QCOMPARE(box(Form5, "Combo2")->currentText(), u"05"_s);
        QCOMPARE(Form5.Text3->toPlainText(), u"开会"_s);
        QCOMPARE(Form5.Text4->text(), QString());

        choose(box(Form5, "Combo2"), u"7"_s);
        QCOMPARE(label(Form5, "Label4"), u" 9:07:00"_s);
        click(Form5, "Command1");
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed(),
                 (ReminderRow{QString(), u"2013-05-24 9:07:00"_s, u"开会"_s, u"暂无"_s}));
        QVERIFY(!Form5.isVisible());
    }

    // Changing only the hour would store a time that never comes due; the modify dialog checks
    // as the new one does.
    void modifyChecksAsTheNewDialogDoes()
    {
        DialogFixture fixture(ReminderDialog::Purpose::Modify);
        ReminderDialog &Form5 = fixture.dialog;
        Form5.fill({u"4"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"带上电脑"_s});
        choose(box(Form5, "Combo1"), u"10"_s);
        click(Form5, "Command1");
        Form5.Text3->clear();
        choose(box(Form5, "Combo2"), u"0"_s);
        click(Form5, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList({u"请补齐时间"_s, u"请输入提醒内容!"_s}));
        QCOMPARE(fixture.confirmed.size(), 0);
        typeInto(Form5.Text3, u"开会"_s);
        click(Form5, "Command1");
        QCOMPARE(fixture.lastConfirmed(),
                 (ReminderRow{QString(), u"2013-05-24 10:00:00"_s, u"开会"_s, u"带上电脑"_s}));
    }
};

VELBRIN_TEST_MAIN(TestReminderDialog)
#include "tst_reminder_dialog.moc"
