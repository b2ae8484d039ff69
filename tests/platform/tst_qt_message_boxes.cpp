#include "platform/qt_message_boxes.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

// The real message boxes, as the user meets them when a file is found damaged while the main
// window is being built.
class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

    // Answers every box that opens, noting its text, its answer and whether the window was on
    // the screen by then.
    struct Answerer
    {
        QStringList seen;
        QTimer poll;

        Answerer(const QWidget &window, QMessageBox::StandardButton answer)
        {
            QObject::connect(&poll, &QTimer::timeout, [this, &window, answer] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                seen.append(box->text() +
                            (window.isVisible() ? u" | over the window"_s : u" | window not shown"_s));
                box->button(box->button(answer) ? answer : QMessageBox::Ok)->click();
            });
            poll.start(5);
        }
    };

private Q_SLOTS:
    void messagesAskedForBeforeTheWindowShowsComeOverItInTheirOrder()
    {
        QWidget window;
        QtMessageBoxes messages;
        messages.setParentWindow(&window);
        Answerer answerer(window, QMessageBox::Yes);

        messages.warning(u"收藏文件已损坏"_s);
        messages.information(u"提醒文件已损坏"_s);
        // A question needs its answer now: it cannot wait for the window.
        QVERIFY(messages.askYesNo(u"继续吗?"_s));
        QCOMPARE(answerer.seen, QStringList{u"继续吗? | window not shown"_s});

        window.show();
        QTRY_COMPARE(answerer.seen.size(), 3);
        QCOMPARE(answerer.seen,
                 QStringList({u"继续吗? | window not shown"_s, u"收藏文件已损坏 | over the window"_s,
                              u"提醒文件已损坏 | over the window"_s}));

        // Once the window has been on the screen, a message shows at once, hidden window or not.
        window.hide();
        messages.information(u"定时提醒时间到!"_s);
        QCOMPARE(answerer.seen.last(), u"定时提醒时间到! | window not shown"_s);
    }
};

VELBRIN_TEST_MAIN(TestQtMessageBoxes)

#include "tst_qt_message_boxes.moc"
