/*
 * Runs a reminders pane over a saved file of two reminders due one second apart, and checks the
 * two pop-ups this raises. A fake clock supplies the time, while real Qt timers and message boxes
 * do the work. Because a modal box runs its own event loop, the checks sit in a polling timer that
 * goes on firing inside it: it records each new box, moves the clock on and finally presses OK.
 * The recorded strings are compared only after the boxes have gone.
 */
#include "platform/qt_message_boxes.h"
#include "reminder_fixtures.h"
#include "reminders/reminder_file.h"
#include "reminders/reminders_pane.h"
#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace ReminderFixtures;
using namespace Qt::StringLiterals;

namespace {

QDateTime at(int hour, int minute, int second, int msec)
{
    return QDateTime(QDate(2013, 5, 24), QTime(hour, minute, second, msec));
}

// Top-level widgets include hidden ones, so only visible boxes count as open; a box already closed
// but not yet deleted is passed over.
QList<QMessageBox *> openBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

} // namespace

// The reminder pop-up as the program really shows it: a modal Qt message box with OK and the two
// snooze buttons, during which the clock keeps ticking.
class TestReminderAlarm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void popupIsPlainTextAndTheClockRunsWhileItIsOpen()
    {
        FakeServices fake;
        TempAppDir &dir = fake.dir;
        const ReminderRow first{u"2"_s, u"2013-05-24 9:05:00"_s, u"<b>开会</b>"_s, u"暂无"_s};
        const ReminderRow second{u"1"_s, u"2013-05-24 9:05:01"_s, u"<i>出发</i> &amp;"_s, u"暂无"_s};
        QCOMPARE(ReminderFile(dir.path(File)).save({first, second}), ReminderFile::Saved::Yes);
        QtMessageBoxes messages;
        // The first tick is armed for 10 ms ahead, the start of 9:05:00.
        FakeClock &clock = fake.clock;
        clock.set(at(9, 4, 59, 990));
        RemindersPane pane(fake.with(messages, fake.dialogs), nullptr);
        pane.提醒列表读取();
        pane.show();
        // The first tick then reads second 9:05:00 and finds the first reminder due, with 5 ms
        // left until 9:05:01.
        clock.set(at(9, 5, 0, 995));

        QStringList seen;
        QList<QMessageBox *> known;
        QString clockWhileSecondOpen;
        QElapsedTimer patience;
        patience.start();
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QMessageBox *box : openBoxes()) {
                // The poll comes round every 5 ms and meets the same open box again, so each is
                // recorded once.
                if (known.contains(box))
                    continue;
                known.append(box);
                QStringList others;
                for (QAbstractButton *button : box->buttons()) {
                    if (button != box->button(QMessageBox::Ok))
                        others.append(button->text());
                }
                const QList<QAbstractButton *> buttons = box->buttons();
                // text() returns the same string whether or not Qt would render its tags, so the
                // format is recorded beside it.
                seen.append(
                    box->windowTitle() + u'|' + box->text() + u'|' +
                    (box->textFormat() == Qt::PlainText ? u"plain"_s : u"guessed"_s) + u'|' +
                    (box->icon() == QMessageBox::Information ? u"information"_s : u"other"_s) + u'|' +
                    QString::number(buttons.size()) + (box->button(QMessageBox::Ok) ? u" OK"_s : QString()) +
                    u'|' + others.join(u',') +
                    (box->defaultButton() == box->button(QMessageBox::Ok) ? u"|OK default"_s : QString()));
                // Over the first box, the next second comes: its tick was armed for 5 ms ahead.
                if (seen.size() == 1)
                    clock.set(at(9, 5, 1, 0));
                if (seen.size() == 2)
                    clockWhileSecondOpen = namedChild<QPushButton>(pane, "Command11")->text();
            }
            // Once both have shown, or when the second never comes, the boxes are closed top first.
            if (seen.size() == 2 || patience.hasExpired(5000)) {
                // One box is closed per poll, the active one, since the second box's event loop
                // may be nested in the first's.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(5);
        // No box is open at the start either, hence the second condition. The limit exceeds the 5
        // seconds of patience, leaving time to close a lone box and let the comparison below
        // report what was seen.
        QTRY_VERIFY_WITH_TIMEOUT(openBoxes().isEmpty() && (seen.size() == 2 || patience.hasExpired(5000)),
                                 10000);
        QCOMPARE(seen,
                 QStringList({u"Velbrin定时提醒|[2013-05-24 9:05:00]定时提醒时间到!  提醒内容：[<b>开会</b>]|"
                              u"plain|information|3 OK|5 分钟后再提醒,10 分钟后再提醒|OK default"_s,
                              u"Velbrin定时提醒|[2013-05-24 9:05:01]定时提醒时间到!  提醒内容：[<i>出发</i> "
                              u"&amp;]|plain|information|3 OK|5 分钟后再提醒,10 分钟后再提醒|OK default"_s}));
        QCOMPARE(clockWhileSecondOpen, u"系统当前时间为:2013-05-24 9:05:01"_s);
    }
};

VELBRIN_TEST_MAIN(TestReminderAlarm)
#include "tst_reminder_alarm.moc"
