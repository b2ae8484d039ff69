/*
 * Joins a note list and a note editor over one notebook that the panel holds by value. Opening a
 * note runs from the list's signal straight to the editor, while saving and the check before
 * closing are passed on to the editor.
 */
#include "notes/notes_panel.h"

#include "notes/note_editor.h"
#include "notes/note_list.h"
#include "platform/services.h"

#include <QShortcut>

// m_notebook is declared before the two widgets, so it is already built when their constructors
// receive it.
NotesPanel::NotesPanel(const Services &services, QWidget *parent, const QString &dictionaryFolder)
    : QWidget(parent), m_notebook(services.appDir),
      m_list(new NoteList(m_notebook, services.commands, services.messages, services.launcher, this)),
      m_editor(new NoteEditor(m_notebook, services.messages, services.dialogs, services.clock,
                              dictionaryFolder, this))
{
    setObjectName(QStringLiteral("NotesPanel"));
    setFixedSize(412, 449);
    m_list->move(0, 0);
    // The editor starts at x = 130, which leaves it 412 - 130 = 282 pixels of the fixed width.
    m_editor->move(130, 0);

    connect(m_list, &NoteList::noteOpened, m_editor, &NoteEditor::showNote);
    // Wherever the focus is in the notebook, the list included, so that the translator's boxes
    // keep the key.
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, m_editor, &NoteEditor::saveNote);
}

void NotesPanel::dq()
{
    m_notebook.reload();
}

bool NotesPanel::readyToClose()
{
    return m_editor->readyToClose();
}
