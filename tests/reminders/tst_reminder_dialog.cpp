#include "platform/program_font.h"
#include "reminder_dialog_driver.h"
#include "support/fake_clock.h"
#include "support/named_child.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextCursor>

#include <algorithm>

using namespace ReminderDialogDriver;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReminderRepeat)

namespace {

// A dialog opened on 24 May 2013, at 9:05:37 unless the test says.
struct DialogFixture
{
    explicit DialogFixture(ReminderDialog::Purpose purpose = ReminderDialog::Purpose::New,
                           QTime openedAt = QTime(9, 5, 37))
        : clock(QDateTime(QDate(2013, 5, 24), openedAt)), dialog(purpose, messages, clock, nullptr),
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

// Where the glyphs of the text fall when it is drawn centred in the cell, as the calendar draws its
// days and day names: the line, as high as the font, centred, and the glyphs on its baseline.
QRect glyphsIn(const QRect &cell, const QFontMetrics &metrics, const QString &text)
{
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                           QSize(metrics.horizontalAdvance(text), metrics.height()), cell);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

// Something is drawn in the cell: a pixel of it stands out from the colour of its corner, its ground
// (the greyed days of the months around are the faintest ink).
bool hasInk(const QImage &shot, const QRect &cell)
{
    const qreal scale = shot.devicePixelRatio();
    const QRect pixels(QPoint(qRound(cell.left() * scale), qRound(cell.top() * scale)),
                       QSize(qRound(cell.width() * scale), qRound(cell.height() * scale)));
    const QColor ground = shot.pixelColor(pixels.topLeft());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const int difference =
                std::max({std::abs(c.red() - ground.red()), std::abs(c.green() - ground.green()),
                          std::abs(c.blue() - ground.blue())});
            if (difference > 40)
                return true;
        }
    }
    return false;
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

    // The dialog opens on the next minute, the first whose due second is still to come, on the next
    // day too when that is where it falls.
    void newDialogOpensOnTheNextMinute_data()
    {
        QTest::addColumn<QTime>("openedAt");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("shown"); // date label, time label, hour box, minute box
        QTest::newRow("within a minute") << QTime(9, 5, 37) << QDate(2013, 5, 24)
                                         << QStringList{u"2013-05-24"_s, u"9:06:00"_s, u"9"_s, u"06"_s};
        QTest::newRow("the last minute of the day")
            << QTime(23, 59, 30) << QDate(2013, 5, 25)
            << QStringList{u"2013-05-25"_s, u"0:00:00"_s, u"0"_s, u"00"_s};
    }
    void newDialogOpensOnTheNextMinute()
    {
        QFETCH(QTime, openedAt);
        QFETCH(QDate, date);
        QFETCH(QStringList, shown);
        DialogFixture fixture(ReminderDialog::Purpose::New, openedAt);
        ReminderDialog &Form4 = fixture.dialog;
        QCOMPARE(Form4.objectName(), u"Form4"_s);
        QCOMPARE(Form4.windowTitle(), u"新建提醒"_s);
        QCOMPARE((QStringList{label(Form4, "Label3"), fixture.time(), box(Form4, "Combo1")->currentText(),
                              box(Form4, "Combo2")->currentText()}),
                 shown);
        QCOMPARE(namedChild<QCalendarWidget>(Form4, "MonthView1")->selectedDate(), date);
        QCOMPARE(box(Form4, "Combo1")->count(), 24);
        QCOMPARE(box(Form4, "Combo1")->itemText(23), u"23"_s);
        QCOMPARE(box(Form4, "Combo2")->count(), 60);
        QCOMPARE(box(Form4, "Combo2")->itemText(7), u"7"_s);
        QVERIFY(namedChild<QCheckBox>(Form4, "Check1")->isChecked());
        QCOMPARE(namedChild<QCheckBox>(Form4, "Check1")->text(), u" 提醒创建完成后自动关闭本页面"_s);
        QVERIFY(namedChild<QPlainTextEdit>(Form4, "Text3")->toPlainText().isEmpty() &&
                namedChild<QLineEdit>(Form4, "Text4")->text().isEmpty());
        QCOMPARE(namedChild<QPushButton>(Form4, "Command1")->text(), u"创建提醒"_s);
    }

    // Created at once, the reminder is for the next minute of today, without a question; the note is 暂无.
    void createAtOnce()
    {
        DialogFixture fixture;
        typeInto(namedChild<QPlainTextEdit>(fixture.dialog, "Text3"), u"开会\n带上电脑"_s);
        click(fixture.dialog, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList());
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed(),
                 (ReminderRow{QString(), u"2013-05-24 9:06:00"_s, u"开会\n带上电脑"_s, u"暂无"_s}));
        QVERIFY(!fixture.dialog.isVisible());
    }

    // A reminder comes due in the first second of its minute only: a time whose minute has begun by
    // the press of 创建提醒 never pops up, and the dialog asks first. 否 leaves it open as it was, 是
    // creates the reminder all the same.
    void createForATimeAlreadyPastAsks_data()
    {
        QTest::addColumn<QTime>("pressedAt"); // the dialog opened at 9:05:37
        QTest::addColumn<QString>("minute");  // chosen from the list; null: the one it opened on
        QTest::addColumn<QDate>("day");       // clicked on the calendar; null: the one it opened on
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<bool>("asks");
        const QTime opened(9, 5, 37);
        QTest::newRow("the next minute, at once")
            << opened << QString() << QDate() << u"2013-05-24 9:06:00"_s << false;
        QTest::newRow("the next minute, just before it")
            << QTime(9, 5, 59, 999) << QString() << QDate() << u"2013-05-24 9:06:00"_s << false;
        QTest::newRow("the next minute, once it has begun")
            << QTime(9, 6, 0, 0) << QString() << QDate() << u"2013-05-24 9:06:00"_s << true;
        QTest::newRow("the current minute") << opened << u"5"_s << QDate() << u"2013-05-24 9:05:00"_s << true;
        QTest::newRow("an earlier minute") << opened << u"4"_s << QDate() << u"2013-05-24 9:04:00"_s << true;
        QTest::newRow("a later minute") << opened << u"30"_s << QDate() << u"2013-05-24 9:30:00"_s << false;
        QTest::newRow("yesterday") << opened << QString() << QDate(2013, 5, 23) << u"2013-05-23 9:06:00"_s
                                   << true;
        QTest::newRow("tomorrow, at an earlier minute")
            << opened << u"4"_s << QDate(2013, 5, 25) << u"2013-05-25 9:04:00"_s << false;
    }
    void createForATimeAlreadyPastAsks()
    {
        QFETCH(QTime, pressedAt);
        QFETCH(QString, minute);
        QFETCH(QDate, day);
        QFETCH(QString, sj1);
        QFETCH(bool, asks);
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        if (!minute.isNull())
            choose(box(Form4, "Combo2"), minute);
        if (day.isValid())
            Q_EMIT namedChild<QCalendarWidget>(Form4, "MonthView1")->clicked(day);
        typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"开会"_s);
        fixture.clock.set(QDateTime(QDate(2013, 5, 24), pressedAt));
        const QStringList shown{label(Form4, "Label3"), fixture.time()};

        fixture.messages.answers = {false};
        click(Form4, "Command1");
        if (asks) {
            QCOMPARE(fixture.messages.texts(), QStringList{u"提醒时间已经过去，仍要创建吗？"_s});
            QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::YesNo);
            QCOMPARE(fixture.messages.shown[0].title, u"Velbrin"_s);
            QCOMPARE(fixture.confirmed.size(), 0);
            QVERIFY(Form4.isVisible());
            QCOMPARE((QStringList{label(Form4, "Label3"), fixture.time()}), shown);
            QCOMPARE(namedChild<QPlainTextEdit>(Form4, "Text3")->toPlainText(), u"开会"_s);
            fixture.messages.answers = {true};
            click(Form4, "Command1");
            QCOMPARE(fixture.messages.texts().size(), 2);
        } else {
            QCOMPARE(fixture.messages.texts(), QStringList());
        }
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed(), (ReminderRow{QString(), sj1, u"开会"_s, u"暂无"_s}));
        QVERIFY(!Form4.isVisible());
    }

    // The time and content checks come first: a past time is asked about only once both pass.
    void pastTimeIsAskedAboutAfterTheChecks()
    {
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        choose(box(Form4, "Combo1"), u"8"_s);
        click(Form4, "Command1");
        choose(box(Form4, "Combo2"), u"0"_s);
        click(Form4, "Command1");
        typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"开会"_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.messages.texts(),
                 QStringList({u"请补齐时间"_s, u"请输入提醒内容!"_s, u"提醒时间已经过去，仍要创建吗？"_s}));
        QCOMPARE(fixture.confirmed.size(), 0);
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

    // The calendar keeps its own place in the frame, and every day of the month stands in it: the
    // day names 日 to 六 and six weeks, none cut off or scrolled out of sight, each drawn whole in its
    // cell. Run at scale 1 and, by a second test of the same name with "_scale2", at scale 2.
    void calendarShowsTheWholeMonth_data()
    {
        QTest::addColumn<ReminderDialog::Purpose>("purpose");
        QTest::newRow("Form4") << ReminderDialog::Purpose::New;
        QTest::newRow("Form5") << ReminderDialog::Purpose::Modify;
    }
    void calendarShowsTheWholeMonth()
    {
        QFETCH(ReminderDialog::Purpose, purpose);
        DialogFixture fixture(purpose);
        if (purpose == ReminderDialog::Purpose::Modify)
            fixture.dialog.fill({u"1"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"暂无"_s});
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
        QCalendarWidget *calendar = namedChild<QCalendarWidget>(fixture.dialog, "MonthView1");
        // 240, 360; 2805 x 2220 twips in its frame
        QCOMPARE(calendar->parentWidget(), namedChild<QGroupBox>(fixture.dialog, "Frame1"));
        QCOMPARE(calendar->geometry(), QRect(16, 24, 187, 148));
        QVERIFY(namedChild<QGroupBox>(fixture.dialog, "Frame1")->rect().contains(calendar->geometry()));

        QTableView *grid = gridOf(*calendar);
        QCOMPARE(grid->model()->rowCount(), 7);
        QCOMPARE(grid->model()->columnCount(), 7);
        QWidget *room = grid->viewport();
        const QPoint roomInCalendar = room->mapTo(calendar, QPoint());
        QVERIFY(calendar->rect().contains(QRect(roomInCalendar, room->size())));
        const QImage shot = calendar->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QString where = u"row %1, column %2"_s.arg(row).arg(column);
                const QModelIndex index = grid->model()->index(row, column);
                const QRect cell = grid->visualRect(index);
                QVERIFY2(room->rect().contains(cell), qPrintable(where));
                const QFont font = index.data(Qt::FontRole).isValid()
                                       ? index.data(Qt::FontRole).value<QFont>()
                                       : grid->font();
                QVERIFY2(cell.contains(glyphsIn(cell, QFontMetrics(font), index.data().toString())),
                         qPrintable(where));
                QVERIFY2(hasInk(shot, cell.translated(roomInCalendar)), qPrintable(where));
            }
        }
    }

    // A click on a day stores exactly that day, at either edge of the grid and on the days of the
    // months around it too, wherever in the day the click falls.
    void calendarClickStoresTheDayClicked_data()
    {
        QTest::addColumn<ReminderDialog::Purpose>("purpose");
        QTest::addColumn<QDate>("shown"); // the date the calendar opens at: the reminder's, or today
        QTest::addColumn<QDate>("date");
        const auto Form4 = ReminderDialog::Purpose::New;
        const auto Form5 = ReminderDialog::Purpose::Modify;
        const QDate friday(2013, 5, 24);
        QTest::newRow("Form4: the day it opens at") << Form4 << friday << friday;
        QTest::newRow("Form4: Saturday, the right-most column") << Form4 << friday << QDate(2013, 5, 25);
        QTest::newRow("Form4: a Saturday in the last row") << Form4 << friday << QDate(2013, 6, 8);
        QTest::newRow("Form5: the day it opens at") << Form5 << friday << friday;
        QTest::newRow("Form5: Saturday, the right-most column") << Form5 << friday << QDate(2013, 5, 25);
        QTest::newRow("Form5: Sunday, the left-most column") << Form5 << friday << QDate(2013, 5, 19);
        QTest::newRow("Form5: Thursday, once the right-most in sight")
            << Form5 << QDate(2013, 5, 21) << QDate(2013, 5, 23);
        QTest::newRow("Form5: the last day of the month") << Form5 << friday << QDate(2013, 5, 31);
        QTest::newRow("Form5: a day of the month before") << Form5 << friday << QDate(2013, 4, 28);
        QTest::newRow("Form5: a day of the month after, in the last row")
            << Form5 << friday << QDate(2013, 6, 8);
    }
    void calendarClickStoresTheDayClicked()
    {
        QFETCH(ReminderDialog::Purpose, purpose);
        QFETCH(QDate, shown);
        QFETCH(QDate, date);
        DialogFixture fixture(purpose);
        const bool creating = purpose == ReminderDialog::Purpose::New;
        const QString time = creating ? u" 9:06:00"_s : u" 9:05:00"_s;
        if (!creating)
            fixture.dialog.fill({u"1"_s, shown.toString(u"yyyy-MM-dd"_s) + time, u"开会"_s, u"暂无"_s});
        else
            typeInto(namedChild<QPlainTextEdit>(fixture.dialog, "Text3"), u"开会"_s);
        // A day already past is created all the same.
        fixture.messages.answers = {true};
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
        QCOMPARE(namedChild<QCalendarWidget>(fixture.dialog, "MonthView1")->selectedDate(), shown);
        QTableView *grid = gridOf(*namedChild<QCalendarWidget>(fixture.dialog, "MonthView1"));
        const QModelIndex cell = cellOf(*namedChild<QCalendarWidget>(fixture.dialog, "MonthView1"), date);
        QVERIFY(cell.isValid());
        const QRect place = grid->visualRect(cell).intersected(grid->viewport()->rect());
        QVERIFY2(!place.isEmpty(), "the day is out of sight");

        // Near the day's right edge, where a grid that scrolls under the pointer would take the next day.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          QPoint(place.right() - 2, place.center().y()));
        QCOMPARE(label(fixture.dialog, "Label3"), date.toString(u"yyyy-MM-dd"_s));
        QCOMPARE(namedChild<QCalendarWidget>(fixture.dialog, "MonthView1")->selectedDate(), date);
        click(fixture.dialog, "Command1");
        QCOMPARE(fixture.lastConfirmed().sj1, date.toString(u"yyyy-MM-dd"_s) + time);
    }

    void calendarClickGivesTheDate()
    {
        DialogFixture fixture;
        QCalendarWidget *calendar = namedChild<QCalendarWidget>(fixture.dialog, "MonthView1");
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
        typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"  "_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed().sj1, u"2013-05-24 10:30:00"_s);
        QCOMPARE(fixture.lastConfirmed().ts1, u"  "_s);
    }

    void uncheckedCloseKeepsTheDialogForTheNext()
    {
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        namedChild<QCheckBox>(Form4, "Check1")->setChecked(false);
        typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"a"_s);
        typeInto(namedChild<QLineEdit>(Form4, "Text4"), u"b"_s);
        click(Form4, "Command1");
        click(Form4, "Command1");
        QCOMPARE(fixture.confirmed.size(), 2);
        QCOMPARE(fixture.lastConfirmed(), (ReminderRow{QString(), u"2013-05-24 9:06:00"_s, u"a"_s, u"b"_s}));
        QVERIFY(Form4.isVisible());
        QCOMPARE(namedChild<QPlainTextEdit>(Form4, "Text3")->toPlainText(), u"a"_s);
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
        namedChild<QPlainTextEdit>(fixture.dialog, "Text3")->setFocus();
        QCOMPARE(minute->currentText(), u"5"_s);
        QCOMPARE(fixture.time(), u"7:05:00"_s);

        // Typing that has not ended when the reminder is created is taken as it stands.
        minute->setFocus();
        minute->lineEdit()->selectAll();
        typeInto(minute, u"45"_s);
        typeInto(namedChild<QPlainTextEdit>(fixture.dialog, "Text3"), u"开会"_s);
        fixture.messages.answers = {true}; // 7:45 has passed: created all the same
        namedChild<QPushButton>(fixture.dialog, "Command1")->click();
        QCOMPARE(fixture.messages.texts().last(), u"提醒时间已经过去，仍要创建吗？"_s);
        QCOMPARE(minute->currentText(), u"45"_s);
        QCOMPARE(fixture.lastConfirmed().sj1, u"2013-05-24 7:45:00"_s);
    }

    // 重复 under the date: a repeating reminder starts at the first time of its rule still to come,
    // without the question a one-time reminder of a past time gets; 每月 keeps the day chosen.
    void repeatChoice_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QDate>("day");      // clicked on the calendar; null: the one it opened on
        QTest::addColumn<QString>("minute"); // chosen from the list; null: the one it opened on
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<ReminderRepeat>("rule");
        using Kind = ReminderRepeat::Kind;
        QTest::newRow("不重复") << u"不重复"_s << QDate() << QString() << u"2013-05-24 9:06:00"_s
                                << ReminderRepeat();
        QTest::newRow("每天") << u"每天"_s << QDate() << QString() << u"2013-05-24 9:06:00"_s
                              << ReminderRepeat{Kind::Daily};
        QTest::newRow("每天, a minute already past")
            << u"每天"_s << QDate() << u"4"_s << u"2013-05-25 9:04:00"_s << ReminderRepeat{Kind::Daily};
        QTest::newRow("工作日 from a Saturday") << u"工作日"_s << QDate(2013, 5, 25) << QString()
                                                << u"2013-05-27 9:06:00"_s << ReminderRepeat{Kind::Workdays};
        QTest::newRow("每周 from a Wednesday past")
            << u"每周"_s << QDate(2013, 5, 22) << QString() << u"2013-05-29 9:06:00"_s
            << ReminderRepeat{Kind::Weekly};
        QTest::newRow("每月 on the 31st") << u"每月"_s << QDate(2013, 5, 31) << QString()
                                          << u"2013-05-31 9:06:00"_s << ReminderRepeat{Kind::Monthly, 31};
        QTest::newRow("每月 from the 23rd past")
            << u"每月"_s << QDate(2013, 5, 23) << QString() << u"2013-06-23 9:06:00"_s
            << ReminderRepeat{Kind::Monthly, 23};
    }
    void repeatChoice()
    {
        QFETCH(QString, repeat);
        QFETCH(QDate, day);
        QFETCH(QString, minute);
        QFETCH(QString, sj1);
        QFETCH(ReminderRepeat, rule);
        DialogFixture fixture;
        ReminderDialog &Form4 = fixture.dialog;
        auto *Combo3 = namedChild<QComboBox>(Form4, "Combo3");
        QCOMPARE(Combo3->currentText(), u"不重复"_s);
        QStringList items;
        for (int i = 0; i < Combo3->count(); ++i)
            items.append(Combo3->itemText(i));
        QCOMPARE(items, QStringList({u"不重复"_s, u"每天"_s, u"工作日"_s, u"每周"_s, u"每月"_s}));
        QCOMPARE(label(Form4, "Label5"), u"重复："_s);
        while (Combo3->currentText() != repeat)
            QTest::keyClick(Combo3, Qt::Key_Down);
        if (day.isValid())
            Q_EMIT namedChild<QCalendarWidget>(Form4, "MonthView1")->clicked(day);
        if (!minute.isNull())
            choose(box(Form4, "Combo2"), minute);
        typeInto(namedChild<QPlainTextEdit>(Form4, "Text3"), u"开会"_s);
        click(Form4, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList());
        QCOMPARE(fixture.confirmed.size(), 1);
        ReminderRow expected{QString(), sj1, u"开会"_s, u"暂无"_s};
        expected.repeat = rule;
        QCOMPARE(fixture.lastConfirmed(), expected);
    }

    // The dialogs grew by the 重复 row under the date: every control stands whole inside its frame,
    // none over another, the frames side by side as before, the caption of every rule readable in
    // Combo3, and the row drawn. Run at scale 1 and 2.
    void repeatRowFitsTheDialog_data()
    {
        QTest::addColumn<ReminderDialog::Purpose>("purpose");
        QTest::newRow("Form4") << ReminderDialog::Purpose::New;
        QTest::newRow("Form5") << ReminderDialog::Purpose::Modify;
    }
    void repeatRowFitsTheDialog()
    {
        QFETCH(ReminderDialog::Purpose, purpose);
        DialogFixture fixture(purpose);
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.dialog));
        const ReminderDialog &dialog = fixture.dialog;
        const QList<QWidget *> frames = {
            namedChild<QGroupBox>(dialog, "Frame1"), namedChild<QGroupBox>(dialog, "Frame2"),
            namedChild<QGroupBox>(dialog, "Frame3"), namedChild<QGroupBox>(dialog, "Frame4"),
            namedChild<QPushButton>(dialog, "Command1")};
        for (QWidget *frame : frames) {
            QVERIFY2(dialog.rect().contains(frame->geometry()), qPrintable(frame->objectName()));
            for (QWidget *other : frames) {
                if (other != frame)
                    QVERIFY2(!frame->geometry().intersects(other->geometry()),
                             qPrintable(frame->objectName() + u' ' + other->objectName()));
            }
            // The controls of one frame stand whole in it and apart.
            const QList<QWidget *> controls = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *control : controls) {
                if (!control->isVisibleTo(frame))
                    continue;
                QVERIFY2(frame->rect().contains(control->geometry()), qPrintable(control->objectName()));
                for (QWidget *other : controls) {
                    if (other != control && other->isVisibleTo(frame))
                        QVERIFY2(!control->geometry().intersects(other->geometry()),
                                 qPrintable(control->objectName() + u' ' + other->objectName()));
                }
            }
        }
        // The left and right columns end together, above Command1.
        const QRect date = frames[0]->geometry();
        QCOMPARE(date.bottom(), frames[3]->geometry().bottom());
        QVERIFY(frames[4]->geometry().top() > date.bottom());

        auto *Combo3 = namedChild<QComboBox>(dialog, "Combo3");
        auto *Label5 = namedChild<QLabel>(dialog, "Label5");
        QCOMPARE(Combo3->parentWidget(), frames[0]);
        QVERIFY(Combo3->geometry().top() > namedChild<QLabel>(dialog, "Label3")->geometry().bottom());
        QVERIFY(Label5->fontMetrics().horizontalAdvance(Label5->text()) <= Label5->contentsRect().width());
        QVERIFY(Combo3->sizeHint().width() <= Combo3->width());
        // As high as the hour and minute boxes, with room for a line of its text.
        QCOMPARE(Combo3->height(), box(dialog, "Combo1")->height());
        QStyleOptionComboBox option;
        option.initFrom(Combo3);
        const QRect field = Combo3->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, Combo3);
        QVERIFY(field.height() >= Combo3->fontMetrics().height());
        QVERIFY(Label5->sizeHint().height() <= Label5->height());
        const QImage shot = frames[0]->grab().toImage();
        QVERIFY(hasInk(shot, Label5->geometry()));
        QVERIFY(hasInk(shot, Combo3->geometry().adjusted(2, 2, -2, -2)));
    }

    // The modify dialog shows the row as it splits at its first blank, and stores the labels
    // without their blanks.
    void modifyShowsAndReplacesTheRow()
    {
        DialogFixture fixture(ReminderDialog::Purpose::Modify);
        ReminderDialog &Form5 = fixture.dialog;
        QCOMPARE(Form5.objectName(), u"Form5"_s);
        QCOMPARE(Form5.windowTitle(), u"修改提醒"_s);
        QVERIFY(!Form5.findChild<QCheckBox *>(u"Check1"_s));
        QCOMPARE(namedChild<QPushButton>(Form5, "Command1")->text(), u"修改提醒"_s);
        Form5.fill({u"4"_s, u"2013-05-24 9:05:00"_s, u"开会"_s, u"暂无"_s});
        QCOMPARE(label(Form5, "Label3"), u"2013-05-24 "_s);
        QCOMPARE(label(Form5, "Label4"), u" 9:05:00"_s);
        QCOMPARE(box(Form5, "Combo1")->currentText(), u" 9"_s);
        QCOMPARE(box(Form5, "Combo2")->currentText(), u"05"_s);
        QCOMPARE(namedChild<QPlainTextEdit>(Form5, "Text3")->toPlainText(), u"开会"_s);
        QCOMPARE(namedChild<QLineEdit>(Form5, "Text4")->text(), QString());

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
        namedChild<QPlainTextEdit>(Form5, "Text3")->clear();
        choose(box(Form5, "Combo2"), u"0"_s);
        click(Form5, "Command1");
        QCOMPARE(fixture.messages.texts(), QStringList({u"请补齐时间"_s, u"请输入提醒内容!"_s}));
        QCOMPARE(fixture.confirmed.size(), 0);
        typeInto(namedChild<QPlainTextEdit>(Form5, "Text3"), u"开会"_s);
        click(Form5, "Command1");
        QCOMPARE(fixture.lastConfirmed(),
                 (ReminderRow{QString(), u"2013-05-24 10:00:00"_s, u"开会"_s, u"带上电脑"_s}));
    }

    // A reminder moved to a time already past asks before it is replaced; one whose time stays as it
    // was is replaced without a question, however long ago that time was.
    void modifyAsksWhenMovedIntoThePast_data()
    {
        QTest::addColumn<QString>("minute"); // chosen from the list; null: the row's own
        QTest::addColumn<QString>("sj1");
        QTest::addColumn<bool>("asks");
        QTest::newRow("its own past time") << QString() << u"2013-05-24 9:00:00"_s << false;
        QTest::newRow("another past minute") << u"1"_s << u"2013-05-24 9:01:00"_s << true;
        QTest::newRow("the current minute") << u"5"_s << u"2013-05-24 9:05:00"_s << true;
        QTest::newRow("the next minute") << u"6"_s << u"2013-05-24 9:06:00"_s << false;
    }
    void modifyAsksWhenMovedIntoThePast()
    {
        QFETCH(QString, minute);
        QFETCH(QString, sj1);
        QFETCH(bool, asks);
        DialogFixture fixture(ReminderDialog::Purpose::Modify);
        ReminderDialog &Form5 = fixture.dialog;
        Form5.fill({u"4"_s, u"2013-05-24 9:00:00"_s, u"开会"_s, u"暂无"_s});
        if (!minute.isNull())
            choose(box(Form5, "Combo2"), minute);
        namedChild<QPlainTextEdit>(Form5, "Text3")->moveCursor(QTextCursor::End);
        typeInto(namedChild<QPlainTextEdit>(Form5, "Text3"), u"!"_s);
        fixture.messages.answers = {false, true};
        click(Form5, "Command1");
        if (asks) {
            QCOMPARE(fixture.messages.texts(), QStringList{u"提醒时间已经过去，仍要修改吗？"_s});
            QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::YesNo);
            QCOMPARE(fixture.confirmed.size(), 0);
            QVERIFY(Form5.isVisible());
            click(Form5, "Command1");
        }
        QCOMPARE(fixture.messages.texts().size(), asks ? 2 : 0);
        QCOMPARE(fixture.confirmed.size(), 1);
        QCOMPARE(fixture.lastConfirmed(), (ReminderRow{QString(), sj1, u"开会!"_s, u"暂无"_s}));
        QVERIFY(!Form5.isVisible());
    }
};

VELBRIN_TEST_MAIN(TestReminderDialog)
#include "tst_reminder_dialog.moc"
