/*
 * Exercises the notebook inside the main window, above all what closing does with a modified note.
 * Main-window tests build a Form1Fixture, drive real widgets found by object name, and then
 * compare the boxes shown, the programs launched and the files left in the fixture's folder.
 * Answers to boxes are scripted before the action that asks, because each box is answered while
 * the click or the close is still running. Two tests need no main window and use a NotesPanel
 * alone, one of them with real message boxes.
 */
#include "app/category_bar.h"
#include "core/gbk_codec.h"
#include "notes/notes_panel.h"
#include "platform/alpha_image.h"
#include "platform/qt_message_boxes.h"
#include "reminders/reminder_fixtures.h"
#include "settings/form6.h"
#include "support/fake_services.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using Answer = MessageBoxes::Answer;
using namespace Qt::StringLiterals;

namespace {

// Closing has its own wording; the question that 打开 asks about modified content is a different
// text.
const QString CloseQuestion = QStringLiteral("记事内容已修改，是否保存？");
// 未保存的想法 in GBK.
const QByteArray UnsavedGbk = "\xCE\xB4\xB1\xA3\xB4\xE6\xB5\xC4\xCF\xEB\xB7\xA8";

// The three ways the main window closes: its title bar, 退出程序 of the program menu, and the
// restart the settings dialog offers after a save.
enum class CloseBy
{
    TitleBar,
    ProgramMenu,
    Restart
};

// Carries the attempt through to its end: close(), trigger() and click() run their handlers before
// they return, so the caller can check the outcome at once.
void closeBy(Form1Fixture &fixture, CloseBy way)
{
    switch (way) {
    case CloseBy::TitleBar:
        fixture.form->close();
        return;
    case CloseBy::ProgramMenu:
        namedChild<QAction>(*fixture.form, "endd")->trigger();
        return;
    case CloseBy::Restart:
        namedChild<QAction>(*fixture.form, "cxsz")->trigger();
        // The fixture is not asked for the settings dialog, so it is looked for among the
        // top-level windows. The visibility test passes over a Form6 that exists but is not open.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<Form6 *>(window); dialog && dialog->isVisible()) {
                // The restart question takes its answer from the yes/no list and the note question
                // from threeWayAnswers, so neither can use up the other's answer.
                fixture.messages.answers = {true}; // 现在为您重启软件? Yes
                namedChild<QPushButton>(*dialog, "Command1")->click();
                return;
            }
        }
        // QFAIL returns from this helper and not from the test that called it, which therefore has
        // to ask currentTestFailed() itself.
        QFAIL("no settings dialog");
    }
}

// Types the text key by key, as the user does.
void type(QWidget *box, const QString &text)
{
    // Each character travels as the event's text with no real key code, so Chinese needs no input
    // method. The events go straight to the box, which neither needs the focus nor gains it. A
    // character outside the basic plane would arrive as two halves; the texts used here have none.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A main window whose reminder list is on the screen but no longer in its file, so that the file
// shows whether the closing steps ran; and a note typed but not saved.
Form1 &windowWithAnUnsavedNote(Form1Fixture &fixture)
{
    fixture.dir.write(u"\\ABC.ini", ReminderFixtures::exampleFile());
    // Saving does not create the notes folder, so without it the 是 cases would end in a warning
    // and an open window.
    QDir().mkpath(fixture.dir.path(u"\\Data\\Txt"));
    Form1 &form = fixture.build();
    form.load();
    // Must come after load(), which needs the file. If it later exists again with the same bytes,
    // the closing steps wrote it from the list in memory.
    fixture.dir.remove(u"\\ABC.ini");
    auto *notes = namedChild<NotesPanel>(form, "NotesPanel");
    type(namedChild<QLineEdit>(*notes, "Text4"), QStringLiteral("idea"));
    type(namedChild<QPlainTextEdit>(*notes, "Text3"), QStringLiteral("未保存的想法"));
    return form;
}

// The click lands on AlphaImage2 whatever k is, so it is the hover over AlphaImage1(k) before it
// that tells the bar which category is meant.
void chooseCategory(Form1 &form, int k)
{
    auto *bar = namedChild<CategoryBar>(form, "CategoryBar");
    // Two points, so that the pointer moves even when an earlier test left it at the second.
    QTest::mouseMove(namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(k)), QPoint(10, 10));
    QTest::mouseMove(namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(k)), QPoint(20, 20));
    QTest::mouseClick(namedChild<AlphaImage>(*bar, "AlphaImage2"), Qt::LeftButton, {}, QPoint(30, 30));
}

} // namespace

// Each test builds its own fixture as a local, so nothing carries over between tests except the
// position of the pointer.
class TestNotesInForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolsAndDocumentsReloadTheNoteList()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\Txt.ini", "a\r\nb\r\n");
        Form1 &form = fixture.build();
        form.load();
        QListWidget *list = namedChild<QListWidget>(form, "List1");
        // Loading the window leaves the list empty although the index has two lines; choosing the
        // category fills it.
        QCOMPARE(list->count(), 0);

        chooseCategory(form, 5);
        QVERIFY(namedChild<QWidget>(form, "Picture9(6)")->isVisible());
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 2);
        // A row is selected so that the -1 at the end shows that reloading drops the selection.
        list->setCurrentRow(1);

        // The index changes on disk while the category is already on show. Choosing the same
        // category again must still read it afresh.
        fixture.dir.write(u"\\Txt.ini", "c\r\n");
        chooseCategory(form, 5);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("c"));
        QCOMPARE(list->currentRow(), -1);
    }

    void thePaneLeavesRoomForTheToolsFrame()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        chooseCategory(form, 5);
        QWidget *pane = namedChild<QWidget>(form, "Picture9(6)");
        // geometry() is relative to a widget's own parent, so these rectangles can be compared as
        // long as both widgets sit directly in the same one.
        const QRect notes = namedChild<NotesPanel>(*pane, "NotesPanel")->geometry();
        const QRect tools = namedChild<QWidget>(*pane, "Frame3")->geometry();
        // Inside the visible part of the pane, beside the tools frame and the translator above it.
        QVERIFY(notes.left() >= 8 && notes.bottom() < pane->height());
        // QRect::right() is left + width - 1. A notebook 412 wide at x 12 ends at 423, so the
        // tools frame would have to start at 432 or further right.
        QVERIFY2(notes.right() < tools.left() - 8,
                 qPrintable(QStringLiteral("%1 %2").arg(notes.right()).arg(tools.left())));
    }

    // In the main window Ctrl+S saves the note while the focus is in the notebook; in the
    // translator beside it the key does nothing.
    void ctrlSSavesTheNoteInTheMainWindow()
    {
        Form1Fixture fixture;
        QDir().mkpath(fixture.dir.path(u"\\Data\\Txt"));
        Form1 &form = fixture.build();
        form.load();
        chooseCategory(form, 5);
        QVERIFY(namedChild<NotesPanel>(form, "NotesPanel")->isVisible());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget *translatorBox = namedChild<QWidget>(form, "SourceContent");
        translatorBox->setFocus();
        QVERIFY(translatorBox->hasFocus());
        QTest::keyClick(translatorBox, Qt::Key_S, Qt::ControlModifier);
        // The notebook is empty here, and saving it would show 没有可保存的内容!. No box at all therefore
        // proves that the key did not reach it.
        QCOMPARE(fixture.messages.texts(), QStringList());

        auto *notes = namedChild<NotesPanel>(form, "NotesPanel");
        type(namedChild<QLineEdit>(*notes, "Text4"), QStringLiteral("idea"));
        type(namedChild<QPlainTextEdit>(*notes, "Text3"), QStringLiteral("未保存的想法"));
        // Typing through type() leaves the focus in the translator, so it is moved by hand; the
        // key counts for the notebook only while the focus is inside it.
        namedChild<QPlainTextEdit>(*notes, "Text3")->setFocus();
        QTest::keyClick(namedChild<QPlainTextEdit>(*notes, "Text3"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.messages.texts(), QStringList({"保存成功!"}));
        QCOMPARE(fixture.dir.read(u"\\Data\\Txt\\idea.txt"), UnsavedGbk + "\r\n");
    }

    // However the window closes, a modified note is asked about first: 是 saves it as 保存 does,
    // 否 drops it, 取消 keeps the program open with nothing of the closing done.
    void closingAsksAboutAModifiedNote_data()
    {
        QTest::addColumn<CloseBy>("way");
        QTest::addColumn<Answer>("answer");
        const QList<std::pair<const char *, CloseBy>> ways = {{"title bar", CloseBy::TitleBar},
                                                              {"退出程序", CloseBy::ProgramMenu},
                                                              {"restart", CloseBy::Restart}};
        // Three ways times three answers give nine rows, named like "restart, 取消".
        const QList<std::pair<const char *, Answer>> answers = {
            {"是", Answer::Yes}, {"否", Answer::No}, {"取消", Answer::Cancel}};
        for (const auto &[wayName, way] : ways) {
            for (const auto &[answerName, answer] : answers)
                QTest::addRow("%s, %s", wayName, answerName) << way << answer;
        }
    }
    void closingAsksAboutAModifiedNote()
    {
        QFETCH(CloseBy, way);
        QFETCH(Answer, answer);
        Form1Fixture fixture;
        Form1 &form = windowWithAnUnsavedNote(fixture);
        fixture.messages.threeWayAnswers = {answer};
        closeBy(fixture, way);
        // Without this a missing settings dialog would be followed by misleading failures about
        // the question.
        if (QTest::currentTestFailed())
            return;
        // On a restart box 0 is the restart question and box 1 the one about the note. value()
        // returns an empty entry when there is no such box, so a question never asked fails the
        // comparison instead of reading past the list.
        const ScriptedMessageBoxes::Shown question =
            fixture.messages.shown.value(way == CloseBy::Restart ? 1 : 0);
        QCOMPARE(question.text, CloseQuestion);
        QCOMPARE(question.form, MessageBoxes::Form::YesNoCancel);
        const QString noteFile = fixture.dir.path(u"\\Data\\Txt\\idea.txt");
        // A restart that goes through launches one program; the other two ways launch none.
        const int restarts = way == CloseBy::Restart ? 1 : 0;

        switch (answer) {
        case Answer::Yes:
            QCOMPARE(fixture.messages.texts().last(), QStringLiteral("保存成功!"));
            QCOMPARE(fixture.dir.read(u"\\Data\\Txt\\idea.txt"), UnsavedGbk + "\r\n");
            QCOMPARE(fixture.dir.read(u"\\Txt.ini"), QByteArray("idea\r\n"));
            break;
        case Answer::No:
            // Dropping the note does not skip the rest of the closing: the checks after the switch
            // still expect the reminder file to be written.
            QVERIFY(!QFile::exists(noteFile));
            break;
        case Answer::Cancel:
            QVERIFY(form.isVisible());
            QVERIFY(!QFile::exists(noteFile));
            // The helper removed this file, so its absence shows that cancelling came before the
            // closing steps.
            QVERIFY(!QFile::exists(fixture.dir.path(u"\\ABC.ini")));
            QVERIFY(fixture.launcher.started.isEmpty());
            QCOMPARE(namedChild<QPlainTextEdit>(form, "Text3")->toPlainText(),
                     QStringLiteral("未保存的想法"));
            // A cancelled restart is not kept for a later close.
            fixture.messages.threeWayAnswers = {Answer::No};
            // A plain close after the cancelled restart: the launcher staying empty shows that the
            // earlier request was forgotten.
            QVERIFY(form.close());
            QVERIFY(!QFile::exists(noteFile));
            QVERIFY(fixture.launcher.started.isEmpty());
            QCOMPARE(fixture.dir.read(u"\\ABC.ini"), ReminderFixtures::exampleFile());
            return;
        }
        // Reached for 是 and 否 alone, since 取消 has returned with its own checks.
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture.dir.read(u"\\ABC.ini"), ReminderFixtures::exampleFile());
        QCOMPARE(fixture.launcher.started.size(), restarts);
    }

    // 是 with a note that cannot be saved yet (no title) keeps the program open, so nothing is lost.
    void aSaveThatFailsKeepsTheProgramOpen()
    {
        Form1Fixture fixture;
        Form1 &form = windowWithAnUnsavedNote(fixture);
        namedChild<QLineEdit>(form, "Text4")->clear();
        fixture.messages.threeWayAnswers = {Answer::Yes};
        // close() returns false when the window refuses the close event.
        QVERIFY(!form.close());
        QCOMPARE(fixture.messages.texts(), QStringList({CloseQuestion, "请输入标题!"}));
        QVERIFY(form.isVisible());
        QVERIFY(!QFile::exists(fixture.dir.path(u"\\ABC.ini")));

        type(namedChild<QLineEdit>(form, "Text4"), QStringLiteral("idea"));
        // The first close has used its answer, so the second needs one of its own.
        fixture.messages.threeWayAnswers = {Answer::Yes};
        QVERIFY(form.close());
        QCOMPARE(fixture.dir.read(u"\\Data\\Txt\\idea.txt"), UnsavedGbk + "\r\n");
        QCOMPARE(fixture.dir.read(u"\\ABC.ini"), ReminderFixtures::exampleFile());
    }

    // Nothing typed, or the text saved already: the window closes without a question.
    void anUnmodifiedNoteClosesWithoutAQuestion()
    {
        Form1Fixture fixture;
        Form1 &form = windowWithAnUnsavedNote(fixture);
        QTest::mouseClick(namedChild<QPushButton>(form, "Command17"), Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList({"保存成功!"}));
        QVERIFY(form.close());
        // The list still holds just the message of the save, so closing added no question.
        QCOMPARE(fixture.messages.texts(), QStringList({"保存成功!"}));
        QCOMPARE(fixture.dir.read(u"\\ABC.ini"), ReminderFixtures::exampleFile());
    }

    // A note opened and read has nothing to lose; once it is typed into, closing asks.
    void aNoteOpenedAndLeftAsItStandsClosesWithoutAQuestion()
    {
        FakeServices fake;
        fake.dir.write(u"\\Txt.ini", GbkCodec::encode(u"会议记录") + "\r\n");
        fake.dir.write(u"\\Data\\Txt\\会议记录.txt", GbkCodec::encode(u"第一行\r\n第二行") + "\r\n");
        NotesPanel panel(fake.services, nullptr);
        panel.show();
        panel.dq();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The rectangle of an item is in the viewport's coordinates, which is why the click goes
        // to the viewport and not to the list.
        const QPoint at = namedChild<QListWidget>(panel, "List1")
                              ->visualItemRect(namedChild<QListWidget>(panel, "List1")->item(0))
                              .center();
        QTest::mouseClick(namedChild<QListWidget>(panel, "List1")->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(namedChild<QPlainTextEdit>(panel, "Text3")->toPlainText(), u"第一行\n第二行"_s);

        // Scripted before the first call on purpose: a question asked there would be cancelled and
        // make readyToClose() false. Unused, the answer is still waiting for the second call.
        fake.messages.threeWayAnswers = {Answer::Cancel};
        QVERIFY(panel.readyToClose());
        QCOMPARE(fake.messages.texts(), QStringList());
        type(namedChild<QPlainTextEdit>(panel, "Text3"), u"!"_s);
        QVERIFY(!panel.readyToClose());
        QCOMPARE(fake.messages.texts(), QStringList{u"记事内容已修改，是否保存？"_s});
    }

    // The question names the title as typed; markup in it is shown, not obeyed.
    void aTitleIsShownAsPlainText()
    {
        FakeServices fake;
        fake.dir.write(u"\\Txt.ini", "<b>bold</b>\r\n");
        QtMessageBoxes boxes;
        NotesPanel panel(fake.with(boxes, fake.dialogs), nullptr);
        panel.show();
        panel.dq();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QStringList seen;
        QTimer answer;
        // A real box holds up the click that opened it until it is closed, so it has to be
        // answered from a timer running in the box's own event loop. Ticks without an open box do
        // nothing.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QLabel *label = box->findChild<QLabel *>("qt_msgbox_label");
            // The text contains the tags in either case; the label's format decides whether they
            // are displayed or interpreted.
            seen.append(label->text() + (label->textFormat() == Qt::PlainText ? " plain" : " rich"));
            // More than one button means a question, answered with No so that the entry survives
            // for the second box. A box with a single button has no No to click.
            box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        answer.start(10);
        const QPoint at = namedChild<QListWidget>(panel, "List1")
                              ->visualItemRect(namedChild<QListWidget>(panel, "List1")->item(0))
                              .center();
        QTest::mouseClick(namedChild<QListWidget>(panel, "List1")->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(namedChild<QListWidget>(panel, "List1")->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(seen, QStringList({"记事不存在!\n要删除[<b>bold</b>]此记事吗? plain",
                                    "确定要删除[<b>bold</b>]此记事吗? plain"}));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, after the
// class.
VELBRIN_TEST_MAIN(TestNotesInForm1)
#include "tst_notes_in_form1.moc"
