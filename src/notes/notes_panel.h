#pragma once

#include "notes/notebook.h"

#include <QWidget>

class NoteEditor;
class NoteList;
struct Services;

// The notebook of the tools and documents pane: the note list and the editor beside it, over the
// one notebook they share. A click in the list opens the note in the editor; a save lists it.
class NotesPanel final : public QWidget
{
    Q_OBJECT
public:
    // dictionaryFolder: where OpenCC's tables are; empty: the system's.
    NotesPanel(const Services &services, QWidget *parent, const QString &dictionaryFolder = {});

    // Loads the note list from the index.
    void dq();

    // Before the program closes: modified content is offered for saving as 保存 does. False when
    // the program must stay open, because the user cancelled or the note was not saved.
    bool readyToClose();

private:
    Notebook m_notebook;
    NoteList *m_list;
    NoteEditor *m_editor;
};
