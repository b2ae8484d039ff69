#include "app/tools_documents_pane.h"

#include "app/system_tools_frame.h"
#include "notes/notes_panel.h"
#include "platform/pane_geometry.h"
#include "translate/translation_panel.h"

ToolsDocumentsPane::ToolsDocumentsPane(SystemToolsFrame *frame, QWidget *parent)
    : QWidget(parent), Frame3(frame)
{
    // Bottom right, leaving the rest of the pane to the notes and the translator.
    Frame3->setParent(this);
    Frame3->adjustSize();
    const QSize pane = PaneGeometry::PaneSize;
    Frame3->move(pane.width() - Frame3->width() - 12, pane.height() - Frame3->height() - 8);
}

void ToolsDocumentsPane::placeNotes(NotesPanel *notes)
{
    Notes = notes;
    Notes->setParent(this);
    Notes->move(12, 4);
}

void ToolsDocumentsPane::reloadNoteList()
{
    Notes->dq();
}

void ToolsDocumentsPane::placeTranslator(TranslationPanel *translator)
{
    Frame2 = translator;
    Frame2->setParent(this);
    Frame2->setGeometry(Frame3->x(), 4, Frame3->width(), Frame3->y() - 4 - 6);
}
