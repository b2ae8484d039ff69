#include "platform/chinese_translations.h"
#include "platform/qt_message_boxes.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using Answer = MessageBoxes::Answer;
using namespace Qt::StringLiterals;

namespace {

// Answers the next message box once it is open: clicks its button, or presses Escape when there is
// none to click; returns the captions of its buttons, as the user reads them.
std::shared_ptr<QStringList> whenTheBoxOpens(std::optional<QMessageBox::StandardButton> click)
{
    auto captions = std::make_shared<QStringList>();
    QTimer::singleShot(0, [captions, click] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            captions->append(button->text());
        captions->sort();
        if (click)
            box->button(*click)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    return captions;
}

// Answers every box that opens, noting its text and whether the window was on the screen by then.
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

} // namespace

// The real message boxes, as the user meets them.
class TestQtMessageBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
    }

    void threeWayQuestionsAnswerWhatWasChosen_data()
    {
        QTest::addColumn<std::optional<QMessageBox::StandardButton>>("click");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("是") << std::optional(QMessageBox::Yes) << Answer::Yes;
        QTest::newRow("否") << std::optional(QMessageBox::No) << Answer::No;
        QTest::newRow("取消") << std::optional(QMessageBox::Cancel) << Answer::Cancel;
        QTest::newRow("Escape") << std::optional<QMessageBox::StandardButton>() << Answer::Cancel;
    }
    void threeWayQuestionsAnswerWhatWasChosen()
    {
        QFETCH(std::optional<QMessageBox::StandardButton>, click);
        QFETCH(Answer, answer);
        QtMessageBoxes boxes;
        const std::shared_ptr<QStringList> captions = whenTheBoxOpens(click);
        QCOMPARE(boxes.askYesNoCancel(QStringLiteral("记事内容已修改，是否保存？")), answer);
        QCOMPARE(captions->size(), 3);
        QVERIFY2(captions->at(0).contains(u"取消") && captions->at(1).contains(u"否") &&
                     captions->at(2).contains(u"是"),
                 qPrintable(captions->join(u' ')));
    }

    // Escape on a Yes/No question is no Yes.
    void escapeOnAYesNoQuestionIsNo()
    {
        QtMessageBoxes boxes;
        whenTheBoxOpens(std::nullopt);
        QVERIFY(!boxes.askYesNo(QStringLiteral("确定要新建??")));
        whenTheBoxOpens(QMessageBox::Yes);
        QVERIFY(boxes.askYesNo(QStringLiteral("确定要新建??")));
    }

    // A file found damaged while the main window is being built.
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

        // The window comes up part-way through the start, which goes on with another message.
        window.show();
        messages.warning(u"设置文件已损坏"_s);
        QCOMPARE(answerer.seen.size(), 1);
        QTRY_COMPARE(answerer.seen.size(), 4);
        QCOMPARE(answerer.seen,
                 QStringList({u"继续吗? | window not shown"_s, u"收藏文件已损坏 | over the window"_s,
                              u"提醒文件已损坏 | over the window"_s, u"设置文件已损坏 | over the window"_s}));

        // Once the window has been on the screen, a message shows at once, hidden window or not.
        window.hide();
        messages.information(u"定时提醒时间到!"_s);
        QCOMPARE(answerer.seen.last(), u"定时提醒时间到! | window not shown"_s);
    }
};

VELBRIN_TEST_MAIN(TestQtMessageBoxes)
#include "tst_qt_message_boxes.moc"
