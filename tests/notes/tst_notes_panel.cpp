/*
 * Drives the notebook on its own through its real buttons, list and editor, and compares the boxes
 * shown, the editor's texts and the bytes on disk. Message boxes, dialogs and the launcher are
 * fakes that take scripted answers and record what they were asked; an answer not scripted counts
 * as No or as a cancelled dialog. init() makes fresh fakes and a notes folder for each test, and
 * panel() then builds the notebook on them. Files written before panel() are what the list starts
 * with, while later writes stand for changes made elsewhere. Many tests turn on the modified flag,
 * seen from outside by whether 打开 asks before it opens.
 */
#include "notes/date_time_text.h"
#include "notes/filter_recording_dialogs.h"
#include "notes/notes_panel.h"
#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/shown_tool_tip.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using Form = MessageBoxes::Form;

namespace {

// Asked by 打开 and by a file drop while the flag is up. Yes leads to the save dialog, No goes on to
// load the other file.
const QString Modified = QStringLiteral("文本内容已做修改,是否进行保存??");

// 國 in GBK.
const QByteArray CountryGbk = "\x87\xF8";
// 日记 and 第二行 in GBK.
const QByteArray DiaryGbk = "\xC8\xD5\xBC\xC7";
const QByteArray SecondLineGbk = "\xB5\xDA\xB6\xFE\xD0\xD0";

} // namespace

// The notebook works with the services and the dialogs, so it is built after them and destroyed
// before them. The helpers that act on m_panel need panel() to have been called first in the test.
class TestNotesPanel : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<FilterRecordingDialogs> m_dialogs;
    std::unique_ptr<NotesPanel> m_panel;

    // Shows the notebook and returns a reference that holds until cleanup(). Showing matters,
    // since the helpers aim their clicks at positions on the screen layout. The folder is given by
    // the one test that wants the conversion tables missing.
    NotesPanel &panel(const QString &dictionaryFolder = {})
    {
        m_panel = std::make_unique<NotesPanel>(recordingDialogs(), nullptr, dictionaryFolder);
        m_panel->show();
        m_panel->dq();
        return *m_panel;
    }
    // Keeps the scripted message boxes and puts the recording dialogs in place of the usual fakes,
    // so that tests can see which file filters were offered. Tests that need the notebook inside
    // another window call it directly.
    Services recordingDialogs() { return m_services->with(m_services->messages, *m_dialogs); }
    TempAppDir &dir() { return m_services->dir; }
    ScriptedMessageBoxes &messages() { return m_services->messages; }
    // The kinds of the boxes in the order they were shown, to be read beside messages().texts().
    QList<Form> forms() const
    {
        QList<Form> result;
        for (const ScriptedMessageBoxes::Shown &box : m_services->messages.shown)
            result.append(box.form);
        return result;
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Rows count from 0 and include blank lines of the index. The item's rectangle is in viewport
    // coordinates, so the click is sent there.
    void clickTitle(int row)
    {
        QListWidget *list = namedChild<QListWidget>(*m_panel, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // As the user does it: a click, then the second press that makes it a double-click.
    void doubleClickTitle(int row)
    {
        QListWidget *list = namedChild<QListWidget>(*m_panel, "List1");
        // Taken once, before the first press, because the first click has its full effect, any box
        // included, before the second press is sent.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Blank lines of the index appear as empty strings, so positions here match the rows given to
    // clickTitle().
    QStringList titles() const
    {
        const QListWidget *list = namedChild<QListWidget>(*m_panel, "List1");
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->item(i)->text());
        return result;
    }
    // Sets both boxes in one go instead of key by key. For the content that is enough to raise the
    // modified flag.
    void type(const QString &title, const QString &content)
    {
        namedChild<QLineEdit>(*m_panel, "Text4")->setText(title);
        namedChild<QPlainTextEdit>(*m_panel, "Text3")->setPlainText(content);
    }
    // Takes ownership of the data and deletes it. That is possible right away because sendEvent()
    // returns after the event has been handled.
    void drop(QMimeData *data)
    {
        QWidget *target = namedChild<QPlainTextEdit>(*m_panel, "Text3")->viewport();
        const QPoint at = target->rect().center();
        // The enter event has to come first: Qt delivers a drop to the widget that accepted the
        // drag.
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &dropped);
        delete data;
    }
    // Writes into the program's folder, not the notes folder, so the file is no note and appears
    // in no list. The bytes go out unchanged. A failure ends the whole run, since a helper that
    // returns a path cannot fail the test for its caller.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir().path(u"\\") + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void init()
    {
        m_services = std::make_unique<FakeServices>();
        m_dialogs = std::make_unique<FilterRecordingDialogs>();
        // The index file is left out on purpose: a test that does not write one starts with an
        // empty list.
        QVERIFY(QDir().mkpath(dir().path(u"\\Data\\Txt")));
    }
    void cleanup()
    {
        // The notebook goes first, while the services and dialogs it was given still exist.
        m_panel.reset();
        m_dialogs.reset();
        m_services.reset();
    }

    void controlsAsDesigned()
    {
        NotesPanel &p = panel();
        QCOMPARE(namedChild<QGroupBox>(p, "Frame5")->title(), QStringLiteral("记事列表"));
        QCOMPARE(namedChild<QGroupBox>(p, "Frame4")->title(), QString());
        const QList<std::pair<const char *, const char *>> buttons = {
            {"Command36", "刷新"}, {"Command18", "编辑"},     {"Command15", "新建"},
            {"Command16", "打开"}, {"Command17", "保存"},     {"Command19", "插入时间"},
            {"txtxf", "简繁转换"}, {"Command14", "颜色设置"}, {"Command13", "字体设置"}};
        for (const auto &[name, caption] : buttons)
            QCOMPARE(namedChild<QPushButton>(p, name)->text(), QString::fromUtf8(caption));
        QMenu *ys = namedChild<QMenu>(p, "ys");
        // Flattened to one string per entry, object name and caption together, with "-" for a
        // separator, so one comparison covers names, captions and order.
        QStringList items;
        for (const QAction *action : ys->actions())
            items.append(action->isSeparator() ? QStringLiteral("-")
                                               : action->objectName() + u' ' + action->text());
        QCOMPARE(items, QStringList({"wzys 文字颜色", "-", "bgys 背景颜色"}));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Each control where the designed window put it, in the notebook's own coordinates, whatever
    // holds it inside.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // The numbers fit together: in the upper row of buttons 130 + 67 leaves a gap of 4 before
        // 201, and so on until 343 + 69 = 412, the width of the notebook. The lower row ends there
        // too, with 320 + 92.
        const QList<std::pair<const char *, QRect>> places = {
            {"Frame5", {0, 0, 124, 449}},      {"List1", {8, 24, 108, 378}},
            {"Command36", {8, 410, 52, 30}},   {"Command18", {64, 410, 52, 30}},
            {"Frame4", {130, 0, 282, 371}},    {"Label13", {138, 20, 32, 24}},
            {"Text4", {174, 20, 230, 24}},     {"Label14", {138, 50, 32, 20}},
            {"Text3", {138, 72, 266, 291}},    {"Command15", {130, 377, 67, 32}},
            {"Command16", {201, 377, 67, 32}}, {"Command17", {272, 377, 67, 32}},
            {"Command19", {343, 377, 69, 32}}, {"txtxf", {130, 415, 91, 32}},
            {"Command14", {225, 415, 91, 32}}, {"Command13", {320, 415, 92, 32}}};
        for (const auto &[name, place] : places)
            QTest::newRow(name) << QString::fromLatin1(name) << place;
    }
    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        NotesPanel &p = panel();
        QCOMPARE(p.size(), QSize(412, 449));
        const QWidget *control = namedChild<QWidget>(p, name);
        // A control may sit inside a group box, and its own position is then relative to that box.
        // mapTo() adds the offsets up: x 44 inside a frame at 130 counts as 174.
        QCOMPARE(QRect(control->mapTo(&p, QPoint(0, 0)), control->size()), place);
    }

    // The Tab key goes down the list's side, then through the editor and its two rows of buttons.
    void tabGoesThroughTheNotebookInOrder()
    {
        NotesPanel &p = panel();
        // From the window, the notebook itself, round to it again.
        QStringList order;
        // The focus chain is a ring through all widgets, including frames and viewports that Tab
        // skips. Those are passed over by their focus policy, and the walk ends when it is back at
        // the notebook.
        for (QWidget *control = p.nextInFocusChain(); control != &p; control = control->nextInFocusChain()) {
            if (control->focusPolicy() & Qt::TabFocus)
                order.append(control->objectName());
        }
        QCOMPARE(order,
                 QStringList({"List1", "Command36", "Command18", "Text4", "Text3", "Command15", "Command16",
                              "Command17", "Command19", "txtxf", "Command14", "Command13"}));
    }

    void saveAsksForContentFirstThenTitle()
    {
        NotesPanel &p = panel();
        click(namedChild<QPushButton>(p, "Command17"));
        // A single space counts as content, so this save gets past the first check and stops at
        // the missing title.
        type("", " ");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(messages().texts(), QStringList({"没有可保存的内容!", "请输入标题!"}));
        QCOMPARE(forms(), QList<Form>({Form::Warning, Form::Information}));
        // Neither refused save has put anything into the index.
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray());
    }

    void saveKeepsTheNoteAndClearsTheEditor()
    {
        NotesPanel &p = panel();
        type("x", "abc");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(messages().texts(), QStringList({"保存成功!"}));
        // Saving ends the last line, so three typed characters become five bytes.
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("abc\r\n"));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("x\r\n"));
        QCOMPARE(titles(), QStringList({"x"}));
        QVERIFY(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText().isEmpty());
        QVERIFY(namedChild<QLineEdit>(p, "Text4")->text().isEmpty());

        // The flag is off: 打开 asks nothing and offers text files only.
        click(namedChild<QPushButton>(p, "Command16"));
        // Still one message, the one from the save: 打开 went straight to its dialog. That dialog
        // has no scripted answer and is cancelled, but its filter is recorded all the same.
        QCOMPARE(messages().texts().size(), 1);
        QCOMPARE(m_dialogs->openFilters, QStringList({"文档文件(*.txt)"}));
    }

    void savingTwiceListsTheTitleOnce()
    {
        NotesPanel &p = panel();
        type("x", "one");
        click(namedChild<QPushButton>(p, "Command17"));
        // The first save emptied the editor, so the title is given again. The same title means the
        // same file, which the second text replaces.
        type("x", "two\nlines");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("two\r\nlines\r\n"));
        // The listing also shows that saving leaves no temporary or backup file behind.
        QCOMPARE(QDir(dir().path(u"\\Data\\Txt")).entryList(QDir::Files), QStringList({"x.txt"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("x\r\n"));
        // 刷新 reads the index from disk again, so the single title is what the file holds and not
        // just what the list shows.
        click(namedChild<QPushButton>(p, "Command36"));
        QCOMPARE(titles(), QStringList({"x"}));
    }

    // Open, save, three times over: the index and the note keep every byte of the first save.
    void aNoteOpenedAndSavedAgainStaysAsItWas_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("one line") << QStringLiteral("日记") << DiaryGbk + "\r\n";
        QTest::newRow("two lines") << QStringLiteral("日记\n第二行")
                                   << DiaryGbk + "\r\n" + SecondLineGbk + "\r\n";
        // Two line breaks typed make three in the file, because saving adds one after the last
        // line, even when that line is empty.
        QTest::newRow("ending in a blank line") << QStringLiteral("日记\n\n") << DiaryGbk + "\r\n\r\n\r\n";
    }
    void aNoteOpenedAndSavedAgainStaysAsItWas()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, file);
        // The entry already there takes row 0, so the new note is row 1 in every round.
        dir().write(u"\\Txt.ini", "a\r\n");
        NotesPanel &p = panel();
        type("日记", typed);
        click(namedChild<QPushButton>(p, "Command17"));
        // The first save was made above, so these are the second and third. Each save empties the
        // editor, and the click fills it from disk. Reading has to drop the one line end that
        // saving adds; otherwise the note would grow by a blank line per round.
        for (int save = 2; save <= 3; ++save) {
            clickTitle(1);
            QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), typed);
            click(namedChild<QPushButton>(p, "Command17"));
        }
        QCOMPARE(messages().texts(), QStringList({"保存成功!", "保存成功!", "保存成功!"}));
        QCOMPARE(dir().read(u"\\Data\\Txt\\日记.txt"), file);
        QCOMPARE(dir().read(u"\\Txt.ini"), "a\r\n" + DiaryGbk + "\r\n");
        QCOMPARE(titles(), QStringList({"a", "日记"}));
    }

    // A file opened with 打开 and saved back through the save path keeps its bytes too.
    void aFileOpenedAndSavedBackKeepsItsBytes()
    {
        NotesPanel &p = panel();
        const QByteArray bytes = DiaryGbk + "\r\n" + SecondLineGbk + "\r\n";
        const QString path = writeFile("elsewhere.txt", bytes);
        m_dialogs->script.openAnswers = {path};
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("日记\n第二行"));
        // Nothing has been typed since the file was opened, yet the next 打开 asks: loading a file
        // raises the flag as well. Yes takes the path through the save dialog.
        messages().answers = {true};
        m_dialogs->script.saveAnswers = {path};
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(messages().texts(), QStringList({Modified, "保存成功!"}));
        QCOMPARE(dir().read(u"\\elsewhere.txt"), bytes);
    }

    void clickOpensANoteAndRaisesTheFlag()
    {
        // Three entries: a note, a blank line and a title without a file.
        dir().write(u"\\Txt.ini", "a\r\n\r\nmissing\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", CountryGbk + "\r\n");
        NotesPanel &p = panel();
        clickTitle(1); // the blank line: nothing
        QVERIFY(messages().shown.isEmpty());
        clickTitle(2);
        // The question has no scripted answer and counts as No, so the entry stays; the titles
        // compared at the end still include it.
        QCOMPARE(messages().texts(), QStringList({"记事不存在!\n要删除[missing]此记事吗?"}));
        clickTitle(0);
        QCOMPARE(namedChild<QLineEdit>(p, "Text4")->text(), QStringLiteral("a"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("國"));

        // Yes, then a cancelled save dialog: nothing opened, nothing changed.
        messages().answers = {true};
        // No save path is scripted, so the save dialog is cancelled. That must stop the whole
        // action, without going on to the open dialog.
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(messages().texts().last(), Modified);
        QCOMPARE(m_dialogs->saveFilters, QStringList({"文档文件(*.txt);;所有文件(*.*)"}));
        QVERIFY(m_dialogs->openFilters.isEmpty());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("國"));

        // No: the open dialog offers all files as well.
        messages().answers = {false};
        m_dialogs->script.openAnswers = {writeFile("other.txt", "other")};
        click(namedChild<QPushButton>(p, "Command16"));
        // With the flag down the same dialog offers text files alone.
        QCOMPARE(m_dialogs->openFilters, QStringList({"文档文件(*.txt);;所有文件(*.*)"}));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("other"));
        // 打开 replaces the content and leaves the title, so a later 保存 would store the new text
        // under "a".
        QCOMPARE(namedChild<QLineEdit>(p, "Text4")->text(), QStringLiteral("a"));
        QCOMPARE(titles(), QStringList({"a", "", "missing"}));
    }

    void theSavePathWritesTheChosenFile()
    {
        NotesPanel &p = panel();
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("a\nb");
        messages().answers = {true};
        // The name has no extension, and the file is read back under exactly this path: nothing is
        // appended to what the user chose.
        const QString chosen = dir().path(u"\\chosen");
        m_dialogs->script.saveAnswers = {chosen};
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(messages().texts(), QStringList({Modified, "保存成功!"}));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("a\r\nb\r\n"));
        QVERIFY(m_dialogs->openFilters.isEmpty());
        // A file written through the save dialog is not a note: it does not enter the list, and
        // the editor keeps its text, whereas 保存 empties it.
        QCOMPARE(titles(), QStringList());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("a\nb"));

        // The flag is off now.
        click(namedChild<QPushButton>(p, "Command16"));
        // Still the two messages from before, so this 打开 asked nothing.
        QCOMPARE(messages().texts().size(), 2);
    }

    void aFailedSaveIsNoSuccess()
    {
        NotesPanel &p = panel();
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("keep me");
        // Two answers, one for each 打开 below. Just one save path is scripted, so the second save
        // dialog is cancelled and the question remains the last message.
        messages().answers = {true, true};
        // The parent folder does not exist, so the file cannot be created.
        m_dialogs->script.saveAnswers = {dir().path(u"\\no such folder\\x.txt")};
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(messages().texts().size(), 2);
        QVERIFY(!messages().texts().contains("保存成功!"));
        QCOMPARE(forms().last(), Form::Warning);
        QVERIFY(messages().texts().last().contains("没能保存"));
        // Still modified: the next 打开 asks again.
        click(namedChild<QPushButton>(p, "Command16"));
        QCOMPARE(messages().texts().last(), Modified);
    }

    void charactersOutsideGbkAskFirst()
    {
        NotesPanel &p = panel();
        type("x", "a😀");
        // No stops the save before anything is written and leaves the text in the editor, so the
        // user can replace the character.
        messages().answers = {false};
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(forms(), QList<Form>({Form::YesNo}));
        QVERIFY(!QFile::exists(dir().path(u"\\Data\\Txt\\x.txt")));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("a😀"));

        messages().answers = {true};
        click(namedChild<QPushButton>(p, "Command17"));
        // The emoji is two UTF-16 units but one character, and becomes a single question mark.
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("a?\r\n"));
        QCOMPARE(messages().texts().last(), QStringLiteral("保存成功!"));
    }

    void unsafeTitlesAreRefusedAndTold_data()
    {
        QTest::addColumn<QString>("title");
        // Two levels up from Data\Txt is the program's folder, where the test puts a vlbr.txt that
        // must stay as it is.
        QTest::newRow("up and out") << "../../vlbr";
        QTest::newRow("backslashes") << "..\\..\\vlbr";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("drive letter") << "C:x";
        // On Windows con names a device even with .txt after it.
        QTest::newRow("device") << "con";
        QTest::newRow("up") << "..";
        // Content outside GBK can be saved with question marks after a Yes, but a title outside it
        // is refused outright.
        QTest::newRow("outside GBK") << "😀";
    }
    void unsafeTitlesAreRefusedAndTold()
    {
        QFETCH(QString, title);
        // The file the first two titles would overwrite if they were used as paths.
        dir().write(u"\\vlbr.txt", "outside");
        NotesPanel &p = panel();
        type(title, "text");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));
        // The message must quote the title as typed, so the user sees which name was refused.
        QVERIFY(messages().texts().first().contains(title));
        QVERIFY(messages().texts().first().contains("不能用作记事的文件名"));
        QCOMPARE(dir().read(u"\\vlbr.txt"), QByteArray("outside"));
        QCOMPARE(QDir(dir().path(u"\\Data\\Txt")).entryList(QDir::Files), QStringList());
        // A refused title must not reach the index either, or the list would offer a note that was
        // never written.
        QVERIFY(!QFile::exists(dir().path(u"\\Txt.ini")));
        QCOMPARE(titles(), QStringList());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("text"));
    }

    void aMissingNoteFolderIsTold()
    {
        QVERIFY(QDir(dir().path(u"\\Data\\Txt")).removeRecursively());
        NotesPanel &p = panel();
        type("x", "abc");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));
        QVERIFY(messages().texts().first().contains("记事没能保存"));
        // The title is listed only after its file is written, so a failed save leaves no entry,
        // and the editor keeps the text for another try.
        QCOMPARE(titles(), QStringList());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("abc"));
    }

    void doubleClickDeletesAfterAsking()
    {
        // Two entries share one title and therefore one file, a.txt.
        dir().write(u"\\Txt.ini", "a\r\nb\r\na\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "text of a\r\n");
        NotesPanel &p = panel();
        messages().answers = {false};
        doubleClickTitle(2);
        QCOMPARE(messages().texts(), QStringList({"确定要删除[a]此记事吗?"}));
        QCOMPARE(titles(), QStringList({"a", "b", "a"}));

        messages().answers = {true};
        // Row 2 goes and row 0 stays, so the entry is removed by its position, not by its title.
        // The note's file is deleted although the other entry still names it.
        doubleClickTitle(2);
        QCOMPARE(titles(), QStringList({"a", "b"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nb\r\n"));
        QVERIFY(!QFile::exists(dir().path(u"\\Data\\Txt\\a.txt")));
        // The editor still shows the deleted note.
        QCOMPARE(namedChild<QLineEdit>(p, "Text4")->text(), QStringLiteral("a"));
        // The first click of the double-click had opened the note, and deleting does not touch the
        // editor.
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("text of a"));
        // The other entry of the same title has lost its file.
        clickTitle(0);
        QCOMPARE(messages().texts().last(), QStringLiteral("记事不存在!\n要删除[a]此记事吗?"));
    }

    // A blank line of the index is an entry of the list, and can be deleted as well.
    void doubleClickOnABlankTitleDeletesTheLine()
    {
        dir().write(u"\\Txt.ini", "a\r\n\r\nb\r\n");
        panel();
        doubleClickTitle(1);
        // There is one box alone, because the first click on a blank line does nothing. No title
        // can be quoted, so the question has its own wording.
        QCOMPARE(messages().texts(), QStringList({"确定要从记事列表中删除这一空行吗?"}));
        // Not answered means No, and the index keeps its blank line.
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\n\r\nb\r\n"));
        messages().answers = {true};
        doubleClickTitle(1);
        QCOMPARE(titles(), QStringList({"a", "b"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nb\r\n"));
    }

    // An entry whose note cannot be opened: the box of the click offers to delete it, since that
    // box takes the second click of a double-click.
    void anEntryThatCannotBeOpenedCanBeDeleted_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing file") << "gone"
                                      << "记事不存在!";
        // A colon cannot be part of a note's file name, so such an entry is reported like one
        // whose file is missing.
        QTest::newRow("no file name") << "a:b"
                                      << "记事不存在!";
        QTest::newRow("folder in its place")
            << "folder"
            << "记事文件无法读取!\n它不是普通文件，而是文件夹、管道、设备或指向它们的链接。";
    }
    void anEntryThatCannotBeOpenedCanBeDeleted()
    {
        QFETCH(QString, title);
        QFETCH(QString, why);
        // Latin-1 is enough for the index here because the titles in the table are plain ASCII.
        dir().write(u"\\Txt.ini", "a\r\n" + title.toLatin1() + "\r\n");
        // Made for every row but met by the last one alone: the title "folder" leads to
        // folder.txt, which is a directory.
        QVERIFY(QDir().mkpath(dir().path(u"\\Data\\Txt\\folder.txt")));
        NotesPanel &p = panel();
        const QString question = why + QStringLiteral("\n要删除[") + title + QStringLiteral("]此记事吗?");
        // The first click is answered No and keeps the entry; the second, answered Yes, asks the
        // same question again and removes it.
        clickTitle(1);
        QCOMPARE(messages().texts(), QStringList({question}));
        QCOMPARE(titles(), QStringList({"a", title}));
        messages().answers = {true};
        clickTitle(1);
        QCOMPARE(messages().texts(), QStringList({question, question}));
        QCOMPARE(titles(), QStringList({"a"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\n"));
        // None of the clicks may load anything into the editor.
        QVERIFY(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText().isEmpty());
    }

    // Dots in a title ("想法...") are part of the name: such an old note opens, saves and goes.
    void aTitleWithDotsIsANoteLikeAnyOther()
    {
        // 想法... and its note 想法....txt, holding 想.
        const QByteArray title = "\xCF\xEB\xB7\xA8...";
        dir().write(u"\\Txt.ini", title + "\r\n");
        // Three dots of the title and one of the extension make four. Cutting the name at a dot,
        // or trimming dots at its end, would lead to another file.
        dir().write(u"\\Data\\Txt\\想法....txt", "\xCF\xEB\r\n");
        NotesPanel &p = panel();
        clickTitle(0);
        QCOMPARE(namedChild<QLineEdit>(p, "Text4")->text(), QStringLiteral("想法..."));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("想"));
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("想法");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(messages().texts(), QStringList({"保存成功!"}));
        QCOMPARE(dir().read(u"\\Data\\Txt\\想法....txt"), QByteArray("\xCF\xEB\xB7\xA8\r\n"));
        // Saving under the same title recognises the entry with its dots and adds no second line.
        QCOMPARE(dir().read(u"\\Txt.ini"), title + "\r\n");

        messages().answers = {true};
        doubleClickTitle(0);
        QCOMPARE(messages().texts().last(), QStringLiteral("确定要删除[想法...]此记事吗?"));
        QCOMPARE(titles(), QStringList());
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray());
        QVERIFY(!QFile::exists(dir().path(u"\\Data\\Txt\\想法....txt")));
    }

    void aFailedIndexWriteOnDeleteKeepsTheIndexAndTells()
    {
        dir().write(u"\\Txt.ini", "a\r\nb\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "a");
        // The index can still be read, so the list fills as usual, but writing it back fails.
        QFile::setPermissions(dir().path(u"\\Txt.ini"),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        panel();
        messages().answers = {true};
        doubleClickTitle(0);
        // First the question, then the warning: the failure shows up after the user has agreed to
        // delete.
        QCOMPARE(forms(), QList<Form>({Form::YesNo, Form::Warning}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nb\r\n"));
    }

    void anIndexEditedByHandIsReadBeforeItIsWritten()
    {
        dir().write(u"\\Txt.ini", "a\r\n");
        dir().write(u"\\Data\\Txt\\a.txt", "a\r\n");
        NotesPanel &p = panel();
        // The list on the screen still holds just "a". Saving from that list would lose the line
        // added here, so the save has to read the file first and append its title to that.
        dir().write(u"\\Txt.ini", "a\r\nfrom the editor\r\n");
        type("c", "text");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("a\r\nfrom the editor\r\nc\r\n"));
        QCOMPARE(titles(), QStringList({"a", "from the editor", "c"}));

        // A delete reloads instead, and asks the user to choose again.
        dir().write(u"\\Txt.ini", "c\r\n");
        messages().answers = {true};
        doubleClickTitle(0);
        QCOMPARE(messages().texts().last(),
                 QStringLiteral("记事列表已在别处修改过，现已重新载入。\n请重新选择要删除的记事。"));
        QCOMPARE(titles(), QStringList({"c"}));
        QCOMPARE(dir().read(u"\\Txt.ini"), QByteArray("c\r\n"));
        // Neither the index nor the note of the entry that moved into row 0 has been touched,
        // although the answer was Yes.
        QVERIFY(QFile::exists(dir().path(u"\\Data\\Txt\\c.txt")));
    }

    void anUnreadableIndexIsNeverOverwritten()
    {
        // A directory under the index's name makes it present but unreadable. That must not be
        // taken for an empty list, which a save would be free to write.
        QVERIFY(QDir().mkpath(dir().path(u"\\Txt.ini")));
        NotesPanel &p = panel();
        type("x", "abc");
        click(namedChild<QPushButton>(p, "Command17"));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));
        QVERIFY(QFileInfo(dir().path(u"\\Txt.ini")).isDir());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("abc"));
    }

    void editOpensTheIndexInTheTextEditor()
    {
        NotesPanel &p = panel();
        click(namedChild<QPushButton>(p, "Command18"));
        QCOMPARE(messages().texts(), QStringList({"当前没有列表!"}));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));
        QVERIFY(m_services->launcher.started.isEmpty());

        // An empty index is enough: the warning above is for a missing file, not for a list
        // without entries.
        dir().write(u"\\Txt.ini", "");
        click(namedChild<QPushButton>(p, "Command18"));
        QCOMPARE(
            m_services->launcher.started,
            QList<LaunchCommand>({m_services->services.commands.editTextFile(dir().path(u"\\Txt.ini"))}));

        // The launch is tried and reported as failed, which the user has to be told, since no
        // editor window will appear.
        m_services->launcher.succeeds = false;
        click(namedChild<QPushButton>(p, "Command18"));
        QCOMPARE(messages().texts().last(), QStringLiteral("无法启动文本编辑器!"));
    }

    void newAsksEvenWhenEmpty()
    {
        NotesPanel &p = panel();
        click(namedChild<QPushButton>(p, "Command15"));
        type("t", "c");
        click(namedChild<QPushButton>(p, "Command15"));
        // Both clicks were answered No by default, once with an empty editor and once with a
        // filled one, so the title and content typed in between are still there.
        QCOMPARE(messages().texts(), QStringList({"确定要新建??", "确定要新建??"}));
        QCOMPARE(namedChild<QLineEdit>(p, "Text4")->text(), QStringLiteral("t"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("c"));
        messages().answers = {true};
        click(namedChild<QPushButton>(p, "Command15"));
        QVERIFY(namedChild<QLineEdit>(p, "Text4")->text().isEmpty());
        QVERIFY(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText().isEmpty());
    }

    void insertTimeAppendsAtTheEnd()
    {
        NotesPanel &p = panel();
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("a");
        // The cursor goes to the start so that inserting at the cursor would put the time before
        // the "a" and fail the comparison.
        namedChild<QPlainTextEdit>(p, "Text3")->moveCursor(QTextCursor::Start);
        click(namedChild<QPushButton>(p, "Command19"));
        click(namedChild<QPushButton>(p, "Command19"));
        // The expected text is built from the same fake clock, so both clicks must have inserted
        // the same time.
        const QString time = generalDateTimeText(m_services->clock.now(), QLocale::system());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), u'a' + time + time);
    }

    void conversionAlternatesWithItsCaption()
    {
        NotesPanel &p = panel();
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("國");
        click(namedChild<QPushButton>(p, "txtxf"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("国"));
        // The caption changes with each conversion and thereby picks the direction of the next: 國
        // becomes 国 on the first click and 國 again on the second.
        QCOMPARE(namedChild<QPushButton>(p, "txtxf")->text(), QStringLiteral("繁简转换"));
        click(namedChild<QPushButton>(p, "txtxf"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("國"));
        QCOMPARE(namedChild<QPushButton>(p, "txtxf")->text(), QStringLiteral("简繁转换"));
        QVERIFY(messages().shown.isEmpty());
    }

    void aFailedConversionLeavesTheContent()
    {
        // An empty folder in place of the dictionaries, so the conversion finds no tables.
        QTemporaryDir noTables;
        NotesPanel &p = panel(noTables.path());
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("國家");
        click(namedChild<QPushButton>(p, "txtxf"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("國家"));
        // The caption must not change after a failure, or the next click would convert the other
        // way.
        QCOMPARE(namedChild<QPushButton>(p, "txtxf")->text(), QStringLiteral("简繁转换"));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));
        QVERIFY(messages().texts().first().contains("内容保持不变"));
    }

    void droppingFilesLoadsTheFirst()
    {
        NotesPanel &p = panel();
        auto *files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(writeFile("1.txt", "first " + CountryGbk)),
                        QUrl::fromLocalFile(writeFile("2.txt", "second")),
                        QUrl::fromLocalFile(writeFile("3.txt", "third"))});
        drop(files);
        // Of the three files the first alone is loaded, and it is decoded as GBK like a note.
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("first 國"));

        // Modified now: the question comes first, and Yes saves instead of loading.
        messages().answers = {true};
        auto *again = new QMimeData;
        again->setUrls({QUrl::fromLocalFile(dir().path(u"\\2.txt"))});
        drop(again);
        QCOMPARE(messages().texts(), QStringList({Modified}));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("first 國"));
    }

    void droppedTextChangesNothing()
    {
        NotesPanel &p = panel();
        namedChild<QPlainTextEdit>(p, "Text3")->setPlainText("kept");
        auto *text = new QMimeData;
        text->setText("dragged");
        // No is the answer that would let a drop go on and replace the text. It is there so that a
        // question wrongly asked could not protect the content by itself.
        messages().answers = {false};
        drop(text);
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->toPlainText(), QStringLiteral("kept"));
        QVERIFY(messages().shown.isEmpty());
    }

    void fontAndColoursOfTheContent()
    {
        NotesPanel &p = panel();
        QFont font(QStringLiteral("Noto Sans CJK SC"), 15);
        font.setBold(true);
        font.setItalic(true);
        font.setStrikeOut(true);
        font.setUnderline(true);
        // One answer for two clicks: the second dialog is cancelled and must leave the font as it
        // is.
        m_dialogs->script.fontAnswers = {font};
        click(namedChild<QPushButton>(p, "Command13"));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->font().family(), font.family());
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->font().pointSize(), 15);
        QVERIFY(namedChild<QPlainTextEdit>(p, "Text3")->font().bold() &&
                namedChild<QPlainTextEdit>(p, "Text3")->font().italic() &&
                namedChild<QPlainTextEdit>(p, "Text3")->font().strikeOut() &&
                namedChild<QPlainTextEdit>(p, "Text3")->font().underline());
        click(namedChild<QPushButton>(p, "Command13")); // cancelled
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->font().pointSize(), 15);

        // Two colours for three triggers, so the last one is cancelled and the yellow background
        // has to survive it.
        m_dialogs->script.colourAnswers = {QColor(0, 0, 200), QColor(250, 250, 0)};
        namedChild<QMenu>(p, "ys")->findChild<QAction *>("wzys")->trigger();
        namedChild<QMenu>(p, "ys")->findChild<QAction *>("bgys")->trigger();
        namedChild<QMenu>(p, "ys")->findChild<QAction *>("bgys")->trigger(); // cancelled
        const QImage seen = namedChild<QPlainTextEdit>(p, "Text3")->viewport()->grab().toImage();
        // A pixel near the lower right corner lies clear of any text and shows the background as
        // really painted. The text colour is read from the palette, since the edges of drawn
        // letters are blended.
        QCOMPARE(seen.pixelColor(seen.width() - 3, seen.height() - 3), QColor(250, 250, 0));
        QCOMPARE(namedChild<QPlainTextEdit>(p, "Text3")->palette().color(QPalette::Text), QColor(0, 0, 200));
    }

    // A few words on every command button, as the pointer rests on it; the conversion's tells
    // what its next click does, which its caption does not.
    void buttonsSayWhatTheyDo_data()
    {
        QTest::addColumn<QString>("button");
        // How often 简繁转换 is clicked before the tip is read.
        QTest::addColumn<int>("conversions");
        QTest::addColumn<QString>("tip");
        QTest::newRow("刷新") << "Command36" << 0 << "从记事列表文件重新读取列表";
        QTest::newRow("编辑") << "Command18" << 0 << "用文本编辑器编辑记事列表文件";
        QTest::newRow("新建") << "Command15" << 0 << "清空标题和内容，写一篇新记事";
        QTest::newRow("打开") << "Command16" << 0 << "打开一个文本文件";
        QTest::newRow("保存") << "Command17" << 0 << "按标题保存为记事（Ctrl+S）";
        QTest::newRow("插入时间") << "Command19" << 0 << "在内容末尾插入当前的日期和时间";
        QTest::newRow("简繁转换") << "txtxf" << 0 << "把内容转换为简体字";
        // After one conversion the next goes to traditional characters, and after two it is back
        // at simplified. The content is empty in these rows, so the direction changes even when
        // there is nothing to convert.
        QTest::newRow("繁简转换") << "txtxf" << 1 << "把内容转换为繁体字";
        QTest::newRow("简繁转换 again") << "txtxf" << 2 << "把内容转换为简体字";
        QTest::newRow("颜色设置") << "Command14" << 0 << "设置内容的文字颜色或背景颜色";
        QTest::newRow("字体设置") << "Command13" << 0 << "设置内容的字体";
    }
    void buttonsSayWhatTheyDo()
    {
        QFETCH(QString, button);
        QFETCH(int, conversions);
        QFETCH(QString, tip);
        NotesPanel &p = panel();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        for (int i = 0; i < conversions; ++i)
            click(namedChild<QPushButton>(p, "txtxf"));
        auto *pointed = namedChild<QPushButton>(p, button);
        // Compares the tip that comes up for the button, so a text set but never displayed would
        // not pass.
        QCOMPARE(shownToolTip(*pointed), tip);
    }

    // Ctrl+S is 保存, messages and all, wherever the focus is in the notebook; elsewhere in the
    // window the key is not the notebook's.
    void ctrlSSavesFromAnywhereInTheNotebook_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("texts");
        const QStringList saved = {"保存成功!"};
        QTest::newRow("content") << "Text3" << saved;
        QTest::newRow("title") << "Text4" << saved;
        QTest::newRow("note list") << "List1" << saved;
        QTest::newRow("a button") << "Command19" << saved;
        // The empty list means that the key must do nothing: no message and no file.
        QTest::newRow("outside the notebook") << "outside" << QStringList();
    }
    void ctrlSSavesFromAnywhereInTheNotebook()
    {
        QFETCH(QString, focus);
        QFETCH(QStringList, texts);
        // The notebook is a child here, so that the window can hold a box outside it. The window
        // is a local and takes the notebook with it before cleanup() destroys the services.
        // m_panel stays empty, so the helpers built on it cannot be used.
        QWidget window;
        auto *notes = new NotesPanel(recordingDialogs(), &window);
        auto *outside = new QLineEdit(&window);
        outside->setObjectName("outside");
        outside->setGeometry(0, notes->height() + 4, 200, 24);
        window.show();
        window.activateWindow();
        // Key shortcuts need an active window, and the focus set below takes effect only in one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        namedChild<QLineEdit>(*notes, "Text4")->setText("x");
        namedChild<QPlainTextEdit>(*notes, "Text3")->setPlainText("abc");
        auto *target = namedChild<QWidget>(window, focus);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages().texts(), texts);
        // The note exists exactly when a message was expected.
        QCOMPARE(QFile::exists(dir().path(u"\\Data\\Txt\\x.txt")), !texts.isEmpty());
        if (texts.isEmpty())
            return;
        QCOMPARE(dir().read(u"\\Data\\Txt\\x.txt"), QByteArray("abc\r\n"));
        // With nothing left to save, the key says so as the button does.
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages().texts().last(), QStringLiteral("没有可保存的内容!"));
    }

    // A right click on the note list (or its menu key) offers the notes folder, which the desktop then opens.
    void theListsMenuOpensTheNotesFolder()
    {
        dir().write(u"\\Txt.ini", "a\r\n");
        NotesPanel &p = panel();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QPoint at(20, 60);
        // What the window system makes of a right click (QTest's clicks make no such event).
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at,
                                     namedChild<QListWidget>(p, "List1")->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(namedChild<QListWidget>(p, "List1")->viewport(), &rightClick);
        // The menu may come up a little after the event has been handled, so the check waits for
        // it.
        QTRY_VERIFY(namedChild<QMenu>(p, "jscd")->isVisible());
        QCOMPARE(namedChild<QMenu>(p, "jscd")->pos(),
                 namedChild<QListWidget>(p, "List1")->viewport()->mapToGlobal(at));
        QStringList items;
        for (const QAction *action : namedChild<QMenu>(p, "jscd")->actions())
            items.append(action->objectName() + u' ' + action->text());
        QCOMPARE(items, QStringList({"dkjswjj 打开记事文件夹"}));
        auto *menu = namedChild<QMenu>(p, "jscd");
        QAction *open = menu->actions().first();
        // Clicks the entry inside the menu as a user would, which also closes the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(
            m_services->launcher.started,
            QList<LaunchCommand>({m_services->services.commands.openFolder(dir().path(u"\\Data\\Txt"))}));
        QVERIFY(messages().shown.isEmpty());

        // The menu is closed by now, so the action is triggered directly; it still belongs to the
        // menu and stays valid.
        m_services->launcher.succeeds = false;
        open->trigger();
        QCOMPARE(messages().texts(), QStringList({"无法打开记事文件夹!"}));
        QCOMPARE(forms(), QList<Form>({Form::Warning}));

        // No folder: nothing to hand over, and the user is told where it should be.
        m_services->launcher.succeeds = true;
        QVERIFY(QDir(dir().path(u"\\Data\\Txt")).removeRecursively());
        open->trigger();
        // The first launch and the failed one make two. A third would mean that the missing folder
        // had been handed to the desktop.
        QCOMPARE(m_services->launcher.started.size(), 2);
        QCOMPARE(messages().texts().last(), QStringLiteral("记事文件夹“%1”不存在!")
                                                .arg(QDir::toNativeSeparators(dir().path(u"\\Data\\Txt"))));
    }

    void colourMenuOpensBelowTheButton()
    {
        QWidget window;
        window.resize(719, 599);
        auto *pane = new QWidget(&window);
        // The pane begins 8 pixels left of the window, so positions in the pane and in the window
        // differ, and a mix-up of the two would show.
        pane->setGeometry(-8, 112, 729, 457);
        auto *notes = new NotesPanel(recordingDialogs(), pane);
        notes->move(12, 4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(namedChild<QPushButton>(*notes, "Command14"), Qt::LeftButton);
        QVERIFY(namedChild<QMenu>(*notes, "ys")->isVisible());
        const QPoint inPane = namedChild<QPushButton>(*notes, "Command14")->mapTo(pane, QPoint(0, 0));
        // With Command14 at (225, 415) in the notebook and the notebook at (12, 4), the button is
        // at (237, 419) in the pane. The menu belongs at (237 - 13, 112 + 419 + 33) = (224, 564)
        // in the window. The button spans 229 to 320 and ends at 563 there, so the menu opens one
        // pixel below it and five to its left.
        QCOMPARE(namedChild<QMenu>(*notes, "ys")->pos(),
                 window.mapToGlobal(QPoint(inPane.x() - 13, 112 + inPane.y() + 33)));
        // An open popup would keep taking the mouse, so it is closed before the window goes.
        namedChild<QMenu>(*notes, "ys")->close();
    }
};

VELBRIN_TEST_MAIN(TestNotesPanel)
#include "tst_notes_panel.moc"
