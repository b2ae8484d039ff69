#include "reminder_dialog_driver.h"
#include "support/fake_clock.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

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

} // namespace

class TestReminderDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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

    // Typing into a box is no choice from its list: it never changes the time, and nothing typed
    // joins the list, not even on Enter. Text that is no number empties the box.
    void typedTextIsNoChoice()
    {
        DialogFixture fixture;
        ListChoiceBox *hour = box(fixture.dialog, "Combo1");
        typeInto(hour, u"a"_s);
        QCOMPARE(hour->currentText(), QString());
        typeInto(hour, u"25"_s);
        QTest::keyClick(hour->lineEdit(), Qt::Key_Return);
        QCOMPARE(hour->count(), 24);
        QCOMPARE(fixture.time(), u"9:05:00"_s);
        hour->lineEdit()->clear();
        typeInto(hour, u"7"_s);
        QTest::keyClick(hour->lineEdit(), Qt::Key_Return);
        fixture.dialog.Text4->setFocus();
        QCOMPARE(hour->currentText(), u"7"_s);
        QCOMPARE(fixture.time(), u"9:05:00"_s);
        // A choice from the list afterwards counts.
        choose(hour, u"8"_s);
        QCOMPARE(fixture.time(), u"8"_s);

        ListChoiceBox *minute = box(fixture.dialog, "Combo2");
        typeInto(minute, u"x"_s);
        QCOMPARE(minute->currentText(), QString());
        typeInto(minute, u"1.5"_s);
        QCOMPARE(minute->currentText(), u"1.5"_s);
        QCOMPARE(fixture.time(), u"8"_s);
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
