#include "notes/notes_panel.h"

#include "core/atomic_file.h"
#include "core/clock.h"
#include "core/file_read.h"
#include "core/file_text.h"
#include "core/gbk_codec.h"
#include "notes/date_time_text.h"
#include "notes/note_title.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/popup_menu.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString ToSimplifiedCaption = QStringLiteral("简繁转换");
const QString ToTraditionalCaption = QStringLiteral("繁简转换");
const QString ModifiedQuestion = QStringLiteral("文本内容已做修改,是否进行保存??");

// A twip is 1/15 of a pixel at 96 dpi.
constexpr int twips(int value)
{
    return value / 15;
}

// The first local file of the dropped data, if it holds a list of files.
std::optional<QString> firstDroppedFile(const QMimeData &data)
{
    if (!data.hasUrls() || data.urls().isEmpty() || !data.urls().first().isLocalFile())
        return std::nullopt;
    return data.urls().first().toLocalFile();
}

} // namespace

NotesPanel::NotesPanel(const Uses &uses, QWidget *parent, const QString &dictionaryFolder)
    : QWidget(parent), m_appDir(uses.appDir), m_commands(uses.commands), m_messages(uses.messages),
      m_dialogs(uses.dialogs), m_launcher(uses.launcher), m_clock(uses.clock), m_store(uses.appDir),
      m_convert(dictionaryFolder)
{
    setObjectName(QStringLiteral("NotesPanel"));
    buildControls();

    connect(List1, &QListWidget::itemClicked, this, &NotesPanel::openSelectedNote);
    connect(List1, &QListWidget::itemDoubleClicked, this, &NotesPanel::deleteSelectedNote);
    connect(Command36, &QPushButton::clicked, this, &NotesPanel::dq);
    connect(Command18, &QPushButton::clicked, this, &NotesPanel::editIndex);
    connect(Command15, &QPushButton::clicked, this, &NotesPanel::newNote);
    connect(Command16, &QPushButton::clicked, this, &NotesPanel::openFile);
    connect(Command17, &QPushButton::clicked, this, &NotesPanel::saveNote);
    connect(Command19, &QPushButton::clicked, this, &NotesPanel::insertTime);
    connect(txtxf, &QPushButton::clicked, this, &NotesPanel::convertChinese);
    connect(Command13, &QPushButton::clicked, this, &NotesPanel::chooseFont);
    connect(Command14, &QPushButton::clicked, this, &NotesPanel::showColourMenu);
    // Wherever the focus is in the notebook, so that the translator's boxes keep the key.
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, Command17, &QPushButton::click);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { jscd->popup(List1->viewport()->mapToGlobal(at)); });
    connect(jscd->findChild<QAction *>(QStringLiteral("dkjswjj")), &QAction::triggered, this,
            &NotesPanel::openNotesFolder);
    connect(ys->findChild<QAction *>(QStringLiteral("wzys")), &QAction::triggered, this,
            [this] { chooseColour(m_textColour, Text3->palette().color(QPalette::Text)); });
    connect(ys->findChild<QAction *>(QStringLiteral("bgys")), &QAction::triggered, this,
            [this] { chooseColour(m_backgroundColour, Text3->palette().color(QPalette::Base)); });
    // Every change counts, the program's own loads included.
    connect(Text3, &QPlainTextEdit::textChanged, this, [this] { m_modified = true; });
}

QString NotesPanel::textFilesFilter()
{
    return QStringLiteral("文档文件(*.txt)");
}

QString NotesPanel::anyFilesFilter()
{
    return QStringLiteral("文档文件(*.txt);;所有文件(*.*)");
}

void NotesPanel::buildControls()
{
    setFixedSize(412, 449);

    Frame5 = new QGroupBox(QStringLiteral("记事列表"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(0, 0, 124, 449);
    List1 = new QListWidget(Frame5);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(8, 24, 108, 378);
    Command36 = addButton(Frame5, "Command36", "刷新", "从记事列表文件重新读取列表", QRect(8, 410, 52, 30));
    Command18 =
        addButton(Frame5, "Command18", "编辑", "用文本编辑器编辑记事列表文件", QRect(64, 410, 52, 30));

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(130, 0, 282, 371);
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
    Text3->viewport()->installEventFilter(this);

    // Two rows of buttons under the editor.
    Command15 = addButton(this, "Command15", "新建", "清空标题和内容，写一篇新记事", QRect(130, 377, 67, 32));
    Command16 = addButton(this, "Command16", "打开", "打开一个文本文件", QRect(201, 377, 67, 32));
    Command17 = addButton(this, "Command17", "保存", "按标题保存为记事（Ctrl+S）", QRect(272, 377, 67, 32));
    Command19 =
        addButton(this, "Command19", "插入时间", "在内容末尾插入当前的日期和时间", QRect(343, 377, 69, 32));
    txtxf = addButton(this, "txtxf", "", "", QRect(130, 415, 91, 32)); // caption and tip: below
    setConversionCaption(ToSimplifiedCaption);
    Command14 =
        addButton(this, "Command14", "颜色设置", "设置内容的文字颜色或背景颜色", QRect(225, 415, 91, 32));
    Command13 = addButton(this, "Command13", "字体设置", "设置内容的字体", QRect(320, 415, 92, 32));

    ys = popupMenu(this, "ys", "颜色设置", {{"wzys", "文字颜色"}, {nullptr, "-"}, {"bgys", "背景颜色"}});
    jscd = popupMenu(this, "jscd", "记事菜单", {{"dkjswjj", "打开记事文件夹"}});
}

QPushButton *NotesPanel::addButton(QWidget *parent, const char *name, const char *caption, const char *tip,
                                   const QRect &place)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setGeometry(place);
    return button;
}

void NotesPanel::setConversionCaption(const QString &caption)
{
    txtxf->setText(caption);
    txtxf->setToolTip(caption == ToSimplifiedCaption ? QStringLiteral("把内容转换为简体字")
                                                     : QStringLiteral("把内容转换为繁体字"));
}

void NotesPanel::dq()
{
    List1->clear();
    List1->addItems(m_store.loadIndex());
}

QString NotesPanel::content() const
{
    // The box keeps line breaks as LF; the files keep them as CR LF.
    QString text = Text3->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void NotesPanel::setContent(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text3->setPlainText(lines);
}

void NotesPanel::openSelectedNote()
{
    const int row = List1->currentRow();
    const QString title = row < 0 ? QString() : List1->item(row)->text();
    if (title.isEmpty())
        return;
    const NoteStore::OpenedNote note = m_store.openNote(title);
    // The box of this click takes the second click of a double-click, so it offers the deletion
    // itself: otherwise such an entry could never leave the list.
    const auto offerDeletion = [&](const QString &why) {
        if (m_messages.askYesNo(why + QStringLiteral("\n要删除[") + title + QStringLiteral("]此记事吗?")))
            deleteEntry(row);
    };
    switch (note.outcome) {
    case NoteStore::OpenedNote::Outcome::Missing:
        offerDeletion(QStringLiteral("记事不存在!"));
        return;
    case NoteStore::OpenedNote::Outcome::Unreadable:
        offerDeletion(QStringLiteral("记事文件无法读取!") + QStringLiteral("\n%1。").arg(note.problem));
        return;
    case NoteStore::OpenedNote::Outcome::Opened:
        break;
    }
    setContent(note.content);
    m_openedText = Text3->toPlainText();
    Text4->setText(title);
}

void NotesPanel::deleteSelectedNote()
{
    const int row = List1->currentRow();
    if (row < 0) {
        m_messages.information(QStringLiteral("请先选择要删除的记事!"));
        return;
    }
    const QString title = List1->item(row)->text();
    // A blank line of the index is an entry too, and can go as well.
    const QString question = title.isEmpty()
                                 ? QStringLiteral("确定要从记事列表中删除这一空行吗?")
                                 : QStringLiteral("确定要删除[") + title + QStringLiteral("]此记事吗?");
    if (m_messages.askYesNo(question))
        deleteEntry(row);
}

void NotesPanel::deleteEntry(int row)
{
    switch (m_store.indexState()) {
    case NoteStore::IndexState::Unreadable:
        m_messages.warning(
            QStringLiteral("记事列表文件 Txt.ini 无法读取，为免丢失其中的标题，这次没有删除记事。"));
        return;
    case NoteStore::IndexState::Changed:
        // The list on the screen is not the index any more: its rows may name other notes now.
        dq();
        m_messages.information(
            QStringLiteral("记事列表已在别处修改过，现已重新载入。\n请重新选择要删除的记事。"));
        return;
    case NoteStore::IndexState::AsLastSeen:
        break;
    }
    m_store.removeNote(List1->item(row)->text());
    delete List1->takeItem(row);
    writeIndexOrTell();
}

void NotesPanel::editIndex()
{
    if (!QFileInfo::exists(m_store.indexPath())) {
        m_messages.warning(QStringLiteral("当前没有列表!"));
        return;
    }
    if (!m_launcher.start(m_commands.editTextFile(m_store.indexPath())))
        m_messages.warning(QStringLiteral("无法启动文本编辑器!"));
}

void NotesPanel::openNotesFolder()
{
    const QString folder = m_store.folderPath();
    if (!QFileInfo(folder).isDir()) {
        m_messages.warning(QStringLiteral("记事文件夹“%1”不存在!").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!m_launcher.start(m_commands.openFolder(folder)))
        m_messages.warning(QStringLiteral("无法打开记事文件夹!"));
}

void NotesPanel::newNote()
{
    if (!m_messages.askYesNo(QStringLiteral("确定要新建??")))
        return;
    Text4->clear();
    Text3->clear();
}

bool NotesPanel::readyToClose()
{
    // A note or file opened and left as it stands has nothing to lose.
    if (!modifiedContentToKeep() || Text3->toPlainText() == m_openedText)
        return true;
    switch (m_messages.askYesNoCancel(QStringLiteral("记事内容已修改，是否保存？"))) {
    case MessageBoxes::Answer::Yes:
        return saveNote();
    case MessageBoxes::Answer::No:
        return true;
    case MessageBoxes::Answer::Cancel:
        break;
    }
    return false;
}

bool NotesPanel::saveNote()
{
    if (Text3->toPlainText().isEmpty()) {
        m_messages.warning(QStringLiteral("没有可保存的内容!"));
        return false;
    }
    if (Text4->text().isEmpty()) {
        m_messages.information(QStringLiteral("请输入标题!"));
        return false;
    }
    // The index and the file name keep the title as GBK does.
    const QString title = NoteTitle::stored(Text4->text());
    if (!NoteTitle::canBeFileName(title)) {
        m_messages.warning(
            QStringLiteral(
                "标题“%1”不能用作记事的文件名，记事没有保存。\n"
                "标题中不能有 \\ / : * ? \" < > | 这些字符或 GBK 无法表示的字符，"
                "不能只是“.”或“..”，不能是 CON、NUL 之类的设备名，也不能太长。请修改标题后再保存。")
                .arg(Text4->text()));
        return false;
    }
    const QString text = content();
    if (!gbkHoldsOrUserAccepts(text) || !indexReadyForWrite())
        return false;
    if (const WriteResult written = m_store.writeNote(title, text); !written) {
        m_messages.warning(QStringLiteral("记事没能保存：无法写入记事文件（%1）。").arg(written.cause()));
        return false;
    }
    // A title stands once in the index: saving a listed note again only replaces its file.
    if (!listedTitles().contains(title)) {
        List1->addItem(title);
        if (!writeIndexOrTell())
            return false;
    }
    Text3->clear();
    Text4->clear();
    m_modified = false;
    m_messages.information(QStringLiteral("保存成功!"));
    return true;
}

bool NotesPanel::indexReadyForWrite()
{
    switch (m_store.indexState()) {
    case NoteStore::IndexState::Unreadable:
        m_messages.warning(
            QStringLiteral("记事列表文件 Txt.ini 无法读取，为免丢失其中的标题，这次没有保存记事。"));
        return false;
    case NoteStore::IndexState::Changed:
        // Edited by hand since it was read: the new title goes after what it holds now.
        dq();
        return true;
    case NoteStore::IndexState::AsLastSeen:
        return true;
    }
    return false;
}

QStringList NotesPanel::listedTitles() const
{
    QStringList titles;
    for (int i = 0; i < List1->count(); ++i)
        titles.append(List1->item(i)->text());
    return titles;
}

bool NotesPanel::writeIndexOrTell()
{
    const WriteResult written = m_store.writeIndex(listedTitles());
    if (written)
        return true;
    m_messages.warning(
        QStringLiteral("记事列表没能写入 Txt.ini（%1），它仍是改动以前的样子。").arg(written.cause()));
    return false;
}

bool NotesPanel::gbkHoldsOrUserAccepts(const QString &text)
{
    if (GbkCodec::decode(GbkCodec::encode(text)) == text)
        return true;
    return m_messages.askYesNo(
        QStringLiteral("内容中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n仍然保存吗?"));
}

bool NotesPanel::modifiedContentToKeep() const
{
    return m_modified && !Text3->toPlainText().isEmpty();
}

void NotesPanel::openFile()
{
    QString filter = textFilesFilter();
    if (modifiedContentToKeep()) {
        if (m_messages.askYesNo(ModifiedQuestion)) {
            saveContentToFile();
            return;
        }
        filter = anyFilesFilter();
    }
    const std::optional<QString> path = m_dialogs.openFile(QStringLiteral("打开"), dialogFolder(), filter);
    if (!path)
        return;
    rememberFolderOf(*path);
    loadFile(*path);
}

QString NotesPanel::dialogFolder() const
{
    // A folder removed meanwhile would leave the dialog wherever the process happens to be.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return m_store.folderPath();
}

void NotesPanel::rememberFolderOf(const QString &path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
}

void NotesPanel::saveContentToFile()
{
    const QString text = content();
    if (!gbkHoldsOrUserAccepts(text))
        return;
    const std::optional<QString> path =
        m_dialogs.saveFile(QStringLiteral("保存"), dialogFolder(), anyFilesFilter());
    if (!path)
        return;
    rememberFolderOf(*path);
    if (const WriteResult written = writeFileAtomically(*path, NoteStore::fileBytes(text)); !written) {
        m_messages.warning(
            QStringLiteral("文件“%1”没能保存（%2）。").arg(QFileInfo(*path).fileName(), written.cause()));
        return;
    }
    m_modified = false;
    m_messages.information(QStringLiteral("保存成功!"));
}

void NotesPanel::loadFile(const QString &path)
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

bool NotesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text3->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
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

void NotesPanel::dropOnContent(const QMimeData &data)
{
    // Only a list of files is taken, so other data does not even ask.
    const std::optional<QString> path = firstDroppedFile(data);
    if (!path)
        return;
    if (modifiedContentToKeep() && m_messages.askYesNo(ModifiedQuestion)) {
        saveContentToFile();
        return;
    }
    loadFile(*path);
}

void NotesPanel::insertTime()
{
    setContent(content() + generalDateTimeText(m_clock.now(), QLocale::system()));
}

void NotesPanel::convertChinese()
{
    const bool toSimplified = txtxf->text() == ToSimplifiedCaption;
    const std::optional<QString> converted =
        m_convert.convert(content(), toSimplified ? ChineseConvert::Direction::ToSimplified
                                                  : ChineseConvert::Direction::ToTraditional);
    if (!converted) {
        m_messages.warning(QStringLiteral("简繁转换失败：无法载入简繁转换字表，内容保持不变。"));
        return;
    }
    setConversionCaption(toSimplified ? ToTraditionalCaption : ToSimplifiedCaption);
    setContent(*converted);
}

void NotesPanel::chooseFont()
{
    // Set only when it differs, so that the box keeps following the program's font until one is chosen.
    if (const std::optional<QFont> font = m_dialogs.font(Text3->font()); font && *font != Text3->font())
        Text3->setFont(*font);
}

void NotesPanel::showColourMenu()
{
    // Where the designed window put it: left of the button and below its top, in the window's
    // coordinates, the pane's own left offset not added.
    const QWidget *pane = parentWidget() ? parentWidget() : this;
    const QPoint inPane = Command14->mapTo(pane, QPoint(0, 0));
    const QPoint inWindow(inPane.x() - twips(200), pane->y() + inPane.y() + twips(500));
    ys->popup(window()->mapToGlobal(inWindow));
}

void NotesPanel::chooseColour(std::optional<QColor> &colour, const QColor &initial)
{
    const std::optional<QColor> chosen = m_dialogs.colour(colour.value_or(initial));
    if (!chosen)
        return;
    colour = chosen;
    applyContentColours();
}

void NotesPanel::applyContentColours()
{
    // The skin's style sheet colours every text box; the box's own sheet goes before it.
    QString sheet;
    if (m_textColour)
        sheet += QStringLiteral("color: %1;").arg(m_textColour->name());
    if (m_backgroundColour)
        sheet += QStringLiteral("background: %1;").arg(m_backgroundColour->name());
    Text3->setStyleSheet(QStringLiteral("QPlainTextEdit#Text3 { %1 }").arg(sheet));
}
