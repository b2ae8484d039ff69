/*
 * Shows the notebook's titles as rows and turns clicks into steps of the notebook. The row number
 * is the only link: row n of List1 is entry n of Notebook::titles(), and the notebook's signals
 * keep the two in step. Opening and deleting pass the notebook's reply to showNotebookReply, whose
 * result decides whether remove follows. The index and the notes folder are handed to outside
 * programs through the launcher.
 */
#include "notes/note_list.h"

#include "notes/notebook.h"
#include "notes/notebook_button.h"
#include "notes/notebook_reply_box.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/popup_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

NoteList::NoteList(Notebook &notebook, const PlatformCommands &commands, MessageBoxes &messages,
                   Launcher &launcher, QWidget *parent)
    : QWidget(parent), m_notebook(notebook), m_commands(commands), m_messages(messages), m_launcher(launcher)
{
    setObjectName(QStringLiteral("NoteList"));
    buildControls();
    // The list starts empty: neither constructor reads the index, so rows come with the first
    // reloaded signal.
    followTheNotebook();

    // The first click of a double-click arrives here too, so the note is opened before its
    // deletion is asked about.
    connect(List1, &QListWidget::itemClicked, this, &NoteList::openSelectedNote);
    connect(List1, &QListWidget::itemDoubleClicked, this, &NoteList::deleteSelectedNote);
    connect(Command36, &QPushButton::clicked, &m_notebook, &Notebook::reload);
    connect(Command18, &QPushButton::clicked, this, &NoteList::editIndex);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the viewport's coordinates, not those of List1, so the viewport maps
    // it.
    connect(List1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { jscd->popup(List1->viewport()->mapToGlobal(at)); });
    // Found by the name given in buildControls, which must run first; the two strings must change
    // together.
    connect(jscd->findChild<QAction *>(QStringLiteral("dkjswjj")), &QAction::triggered, this,
            &NoteList::openNotesFolder);
}

void NoteList::buildControls()
{
    setFixedSize(124, 449);
    Frame5 = new QGroupBox(QStringLiteral("记事列表"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(0, 0, 124, 449);
    List1 = new QListWidget(Frame5);
    List1->setObjectName(QStringLiteral("List1"));
    // The list spans x 8 to 116, and the buttons below fill the same width: 8 to 60 and 64 to 116.
    List1->setGeometry(8, 24, 108, 378);
    Command36 =
        notebookButton(Frame5, "Command36", "刷新", "从记事列表文件重新读取列表", QRect(8, 410, 52, 30));
    Command18 =
        notebookButton(Frame5, "Command18", "编辑", "用文本编辑器编辑记事列表文件", QRect(64, 410, 52, 30));
    jscd = popupMenu(this, "jscd", "记事菜单", {{"dkjswjj", "打开记事文件夹"}});
}

void NoteList::followTheNotebook()
{
    // Row by row, so that the current row stays where the user left it.
    connect(&m_notebook, &Notebook::reloaded, this, [this] {
        List1->clear();
        List1->addItems(m_notebook.titles());
    });
    connect(&m_notebook, &Notebook::titleAdded, List1,
            [this](const QString &title) { List1->addItem(title); });
    // takeItem hands the item over to the caller, so it is deleted here.
    connect(&m_notebook, &Notebook::titleRemoved, List1, [this](int row) { delete List1->takeItem(row); });
}

void NoteList::openSelectedNote()
{
    const int row = List1->currentRow();
    const Notebook::Opening opening = m_notebook.open(row);
    if (opening.content) {
        Q_EMIT noteOpened(opening.title, *opening.content);
        return;
    }
    // A blank title, or no row, comes back with neither content nor question. For a missing note
    // in row 2, agreeing leads to remove(2), and its own reply is then shown.
    if (showNotebookReply(m_messages, opening.reply))
        showNotebookReply(m_messages, m_notebook.remove(row));
}

void NoteList::deleteSelectedNote()
{
    const int row = List1->currentRow();
    if (showNotebookReply(m_messages, m_notebook.deletionQuestion(row)))
        showNotebookReply(m_messages, m_notebook.remove(row));
}

void NoteList::editIndex()
{
    // The list does not watch the editor: changes appear after 刷新, or when the next save or
    // removal finds the index changed.
    if (!QFileInfo::exists(m_notebook.indexPath())) {
        m_messages.warning(QStringLiteral("当前没有列表!"));
        return;
    }
    if (!m_launcher.start(m_commands.editTextFile(m_notebook.indexPath())))
        m_messages.warning(QStringLiteral("无法启动文本编辑器!"));
}

void NoteList::openNotesFolder()
{
    const QString folder = m_notebook.folderPath();
    // Also false when a plain file has the folder's name.
    if (!QFileInfo(folder).isDir()) {
        m_messages.warning(QStringLiteral("记事文件夹“%1”不存在!").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!m_launcher.start(m_commands.openFolder(folder)))
        m_messages.warning(QStringLiteral("无法打开记事文件夹!"));
}
