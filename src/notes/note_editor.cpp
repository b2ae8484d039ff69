/*
 * Edits one text with a title, which is saved as a note of the notebook, or read from and written
 * to a text file of the user's choice. Text enters the box through setContent and leaves it for a
 * save through content, which convert the line breaks. m_modified is set by every change of the
 * box, loads included, while m_openedText holds the text as it was last loaded. Opening or
 * dropping a file goes by the flag and whether the box is empty; readyToClose also compares with
 * the loaded text. Both ways of saving ask first when GBK cannot hold the text.
 */
#include "notes/note_editor.h"

#include "core/atomic_file.h"
#include "core/clock.h"
#include "core/file_read.h"
#include "core/file_text.h"
#include "core/gbk_codec.h"
#include "notes/date_time_text.h"
#include "notes/note_store.h"
#include "notes/notebook.h"
#include "notes/notebook_button.h"
#include "notes/notebook_reply_box.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/pane_geometry.h"
#include "platform/popup_menu.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

using PaneGeometry::twips;

namespace {

// The caption on txtxf is also the state of the conversion: convertChinese compares it with this
// one to learn which direction comes next, so the two captions must differ.
const QString ToSimplifiedCaption = QStringLiteral("简繁转换");
const QString ToTraditionalCaption = QStringLiteral("繁简转换");
const QString ModifiedQuestion = QStringLiteral("文本内容已做修改,是否进行保存??");
const QString TextFilesFilter = QStringLiteral("文档文件(*.txt)");
const QString AnyFilesFilter = QStringLiteral("文档文件(*.txt);;所有文件(*.*)");

// The first local file of the dropped data, if it holds a list of files.
std::optional<QString> firstDroppedFile(const QMimeData &data)
{
    // Only the first address decides: when it is not a local file, files after it are not looked
    // for.
    if (!data.hasUrls() || data.urls().isEmpty() || !data.urls().first().isLocalFile())
        return std::nullopt;
    return data.urls().first().toLocalFile();
}

} // namespace

// buildControls must run before the connections, which use the buttons, the text box and the menu
// it creates.
NoteEditor::NoteEditor(Notebook &notebook, MessageBoxes &messages, FileDialogs &dialogs, Clock &clock,
                       const QString &dictionaryFolder, QWidget *parent)
    : QWidget(parent), m_notebook(notebook), m_messages(messages), m_dialogs(dialogs), m_clock(clock),
      m_convert(dictionaryFolder)
{
    setObjectName(QStringLiteral("NoteEditor"));
    buildControls();

    connect(Command15, &QPushButton::clicked, this, &NoteEditor::newNote);
    connect(Command16, &QPushButton::clicked, this, &NoteEditor::openFile);
    connect(Command17, &QPushButton::clicked, this, &NoteEditor::saveNote);
    connect(Command19, &QPushButton::clicked, this, &NoteEditor::insertTime);
    connect(txtxf, &QPushButton::clicked, this, &NoteEditor::convertChinese);
    connect(Command13, &QPushButton::clicked, this, &NoteEditor::chooseFont);
    connect(Command14, &QPushButton::clicked, this, &NoteEditor::showColourMenu);
    // The action is looked up by the name buildControls gave it, so the two must stay the same.
    // The palette is read at the click, not now, so the dialog starts from the colour in force
    // then.
    connect(ys->findChild<QAction *>(QStringLiteral("wzys")), &QAction::triggered, this,
            [this] { chooseColour(m_textColour, Text3->palette().color(QPalette::Text)); });
    connect(ys->findChild<QAction *>(QStringLiteral("bgys")), &QAction::triggered, this,
            [this] { chooseColour(m_backgroundColour, Text3->palette().color(QPalette::Base)); });
    // Every change counts, the program's own loads included.
    connect(Text3, &QPlainTextEdit::textChanged, this, [this] { m_modified = true; });
}

void NoteEditor::buildControls()
{
    // The buttons fill this size: the rows end at 213 + 69 and 190 + 92, both 282, and the lower
    // one ends at 415 + 32 = 447.
    setFixedSize(282, 449);

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(0, 0, 282, 371);
    Label13 = new QLabel(QStringLiteral("标题"), Frame4);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(8, 20, 32, 24);
    Text4 = new QLineEdit(Frame4);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setGeometry(44, 20, 230, 24);
    Label14 = new QLabel(QStringLiteral("内容"), Frame4);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setGeometry(8, 50, 32, 20);
    Text3 = new QPlainTextEdit(Frame4);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(8, 72, 266, 291);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A scroll area receives drags and drops on its viewport, so a filter on Text3 itself would
    // not see them.
    Text3->viewport()->installEventFilter(this);

    // Two rows of buttons under the editor.
    Command15 =
        notebookButton(this, "Command15", "新建", "清空标题和内容，写一篇新记事", QRect(0, 377, 67, 32));
    Command16 = notebookButton(this, "Command16", "打开", "打开一个文本文件", QRect(71, 377, 67, 32));
    Command17 =
        notebookButton(this, "Command17", "保存", "按标题保存为记事（Ctrl+S）", QRect(142, 377, 67, 32));
    Command19 = notebookButton(this, "Command19", "插入时间", "在内容末尾插入当前的日期和时间",
                               QRect(213, 377, 69, 32));
    txtxf = notebookButton(this, "txtxf", "", "", QRect(0, 415, 91, 32)); // caption and tip: below
    setConversionCaption(ToSimplifiedCaption);
    Command14 =
        notebookButton(this, "Command14", "颜色设置", "设置内容的文字颜色或背景颜色", QRect(95, 415, 91, 32));
    Command13 = notebookButton(this, "Command13", "字体设置", "设置内容的字体", QRect(190, 415, 92, 32));

    ys = popupMenu(this, "ys", "颜色设置", {{"wzys", "文字颜色"}, {nullptr, "-"}, {"bgys", "背景颜色"}});
}

// Changes caption and tip together, so that the tip tells what the next click does.
void NoteEditor::setConversionCaption(const QString &caption)
{
    txtxf->setText(caption);
    txtxf->setToolTip(caption == ToSimplifiedCaption ? QStringLiteral("把内容转换为简体字")
                                                     : QStringLiteral("把内容转换为繁体字"));
}

QString NoteEditor::content() const
{
    // The box keeps line breaks as LF; the files keep them as CR LF.
    QString text = Text3->toPlainText();
    // The box gives LF alone, so no CR is doubled: "a", LF, "b" becomes four characters.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Replaces the whole text, which also empties the undo history, puts the cursor at the start and
// sets m_modified.
void NoteEditor::setContent(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text3->setPlainText(lines);
}

void NoteEditor::showNote(const QString &title, const QString &content)
{
    setContent(content);
    // Taken from the box, not from the parameter: readyToClose compares it with the box's text,
    // and a string with CR LF would never equal that.
    m_openedText = Text3->toPlainText();
    Text4->setText(title);
}

// Asks even when the box is empty, and offers no save. Clearing sets m_modified, but an empty box
// counts as nothing to keep.
void NoteEditor::newNote()
{
    if (!m_messages.askYesNo(QStringLiteral("确定要新建??")))
        return;
    Text4->clear();
    Text3->clear();
}

bool NoteEditor::readyToClose()
{
    // A note or file opened and left as it stands has nothing to lose.
    if (!modifiedContentToKeep() || Text3->toPlainText() == m_openedText)
        return true;
    switch (m_messages.askYesNoCancel(QStringLiteral("记事内容已修改，是否保存？"))) {
    case MessageBoxes::Answer::Yes:
        // A save that is refused or fails returns false, so the window stays open and the text is
        // not lost.
        return saveNote();
    case MessageBoxes::Answer::No:
        return true;
    case MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}

bool NoteEditor::saveNote()
{
    // Tested before the question about GBK, so that the user is not asked about a note that would
    // be refused anyway.
    if (const Notebook::Reply refusal = Notebook::saveRefusal(Text4->text(), Text3->toPlainText());
        refusal.kind != Notebook::Reply::Kind::None) {
        showNotebookReply(m_messages, refusal);
        return false;
    }
    const QString text = content();
    if (!gbkHoldsOrUserAccepts(text))
        return false;
    const Notebook::Saved saved = m_notebook.save(Text4->text(), text);
    if (saved.saved) {
        Text3->clear();
        Text4->clear();
        // Must follow the clearing of Text3, which sets the flag again through textChanged. When
        // the save fails, the text, the title and the flag stay for another try.
        m_modified = false;
    }
    showNotebookReply(m_messages, saved.reply);
    return saved.saved;
}

// The text is encoded and decoded again; a character GBK lacks does not come back as itself. An
// emoji returns as "?" and the texts differ, while a question mark the user typed returns
// unchanged and raises no question.
bool NoteEditor::gbkHoldsOrUserAccepts(const QString &text)
{
    if (GbkCodec::decode(GbkCodec::encode(text)) == text)
        return true;
    return m_messages.askYesNo(
        QStringLiteral("内容中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n仍然保存吗?"));
}

// Since loads set the flag too, a text just loaded counts as modified here; readyToClose makes the
// exception for it.
bool NoteEditor::modifiedContentToKeep() const
{
    return m_modified && !Text3->toPlainText().isEmpty();
}

void NoteEditor::openFile()
{
    QString filter = TextFilesFilter;
    if (modifiedContentToKeep()) {
        if (m_messages.askYesNo(ModifiedQuestion)) {
            // Yes saves and ends the command without opening anything. After a successful save the
            // flag is down, so the next click goes straight to the file dialog.
            saveContentToFile();
            return;
        }
        // Reached when the user declines to save: the file opened next replaces the text, and the
        // dialog then offers all files as well.
        filter = AnyFilesFilter;
    }
    const std::optional<QString> path = m_dialogs.openFile(QStringLiteral("打开"), dialogFolder(), filter);
    if (!path)
        return;
    rememberFolderOf(*path);
    loadFile(*path);
}

// Opening and saving share the folder last used; the notebook's own folder serves until there is
// one.
QString NoteEditor::dialogFolder() const
{
    // A folder removed meanwhile would leave the dialog wherever the process happens to be.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return m_notebook.folderPath();
}

void NoteEditor::rememberFolderOf(const QString &path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
}

// Unlike saveNote, this leaves the text and title in the editor after a save.
void NoteEditor::saveContentToFile()
{
    const QString text = content();
    if (!gbkHoldsOrUserAccepts(text))
        return;
    const std::optional<QString> path =
        m_dialogs.saveFile(QStringLiteral("保存"), dialogFolder(), AnyFilesFilter);
    if (!path)
        return;
    rememberFolderOf(*path);
    if (const WriteResult written = writeFileAtomically(*path, NoteStore::fileBytes(text)); !written) {
        m_messages.warning(
            QStringLiteral("文件“%1”没能保存（%2）。").arg(QFileInfo(*path).fileName(), written.cause()));
        return;
    }
    // Reached only once the file is written: after a cancelled dialog or a failed write the text
    // still counts as modified.
    m_modified = false;
    m_messages.information(QStringLiteral("保存成功!"));
}

// The box is touched only after the file was read, so a failure keeps the present text. The title
// is left as it is in either case.
void NoteEditor::loadFile(const QString &path)
{
    const FileRead file = readFile(path, FileKind::Note);
    if (file.outcome != FileRead::Outcome::Read) {
        const QString why =
            file.outcome == FileRead::Outcome::Missing ? QStringLiteral("文件不存在") : file.problem();
        m_messages.warning(QStringLiteral("无法读取文件“%1”!").arg(QFileInfo(path).fileName()) +
                           QStringLiteral("\n%1。").arg(why));
        return;
    }
    setContent(NoteStore::fileText(file.bytes));
    m_openedText = Text3->toPlainText();
}

// Returning true keeps an event from the text box, which would otherwise handle the drag itself
// and insert what is dropped as text.
bool NoteEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text3->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Enter and move are answered alike, and one cast serves both, as QDragEnterEvent derives from
    // QDragMoveEvent.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Only files are taken; dragged text changes nothing.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (firstDroppedFile(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        drop->acceptProposedAction();
        dropOnContent(*drop->mimeData());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void NoteEditor::dropOnContent(const QMimeData &data)
{
    // Only a list of files is taken, so other data does not even ask.
    const std::optional<QString> path = firstDroppedFile(data);
    if (!path)
        return;
    // As in openFile, Yes saves the present text and the dropped file is not loaded; No lets the
    // file replace the text.
    if (modifiedContentToKeep() && m_messages.askYesNo(ModifiedQuestion)) {
        saveContentToFile();
        return;
    }
    loadFile(*path);
}

void NoteEditor::insertTime()
{
    // The time goes to the end of the text, wherever the cursor is, with no blank or line break
    // before it. It follows the system's locale, not the Chinese one the program sets as its
    // default.
    setContent(content() + generalDateTimeText(m_clock.now(), QLocale::system()));
}

void NoteEditor::convertChinese()
{
    const bool toSimplified = txtxf->text() == ToSimplifiedCaption;
    const std::optional<QString> converted =
        m_convert.convert(content(), toSimplified ? ChineseConvert::Direction::ToSimplified
                                                  : ChineseConvert::Direction::ToTraditional);
    if (!converted) {
        m_messages.warning(QStringLiteral("简繁转换失败：无法载入简繁转换字表，内容保持不变。"));
        return;
    }
    // Swapped only after a success, so a failed conversion can be tried again in the same
    // direction. After 简繁转换 has made the text simplified, the button reads 繁简转换 and the next click
    // makes it traditional.
    setConversionCaption(toSimplified ? ToTraditionalCaption : ToSimplifiedCaption);
    setContent(*converted);
}

void NoteEditor::chooseFont()
{
    // Set only when it differs, so that the box keeps following the program's font until one is chosen.
    if (const std::optional<QFont> font = m_dialogs.font(Text3->font()); font && *font != Text3->font())
        Text3->setFont(*font);
}

// The editor must have a parent widget: its parent is used here without a test, and only the
// parent's own parent may be absent.
void NoteEditor::showColourMenu()
{
    // Where the designed window put it: left of the button and below its top, in the window's
    // coordinates, the pane's own left offset not added. The pane is the one that holds the
    // notebook, or the notebook itself when it stands alone.
    const QWidget *notebook = parentWidget();
    const QWidget *pane = notebook->parentWidget() ? notebook->parentWidget() : notebook;
    const QPoint inPane = Command14->mapTo(pane, QPoint(0, 0));
    const QPoint inWindow(inPane.x() - twips(200), pane->y() + inPane.y() + twips(500));
    ys->popup(window()->mapToGlobal(inWindow));
}

// colour is the member for the text or the background, changed in place. While it is empty the
// dialog starts from initial; a cancelled dialog leaves it as it was.
void NoteEditor::chooseColour(std::optional<QColor> &colour, const QColor &initial)
{
    const std::optional<QColor> chosen = m_dialogs.colour(colour.value_or(initial));
    if (!chosen)
        return;
    colour = chosen;
    applyContentColours();
}

void NoteEditor::applyContentColours()
{
    // The skin's style sheet colours every text box; the box's own sheet goes before it.
    QString sheet;
    // Both colours are written each time because setStyleSheet replaces the whole sheet. With only
    // red text chosen the rule is "QPlainTextEdit#Text3 { color: #ff0000; }", and the background
    // stays the skin's.
    if (m_textColour)
        sheet += QStringLiteral("color: %1;").arg(m_textColour->name());
    if (m_backgroundColour)
        sheet += QStringLiteral("background: %1;").arg(m_backgroundColour->name());
    // The selector names the box, so the colours do not spread to its scroll bar or other child
    // widgets.
    Text3->setStyleSheet(QStringLiteral("QPlainTextEdit#Text3 { %1 }").arg(sheet));
}
