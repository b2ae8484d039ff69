#include "platform/chinese_translations.h"
#include "platform/qt_message_boxes.h"
#include "support/test_main.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using Answer = MessageBoxes::Answer;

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

} // namespace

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
};

VELBRIN_TEST_MAIN(TestQtMessageBoxes)
#include "tst_qt_message_boxes.moc"
