#include "app/tools_documents_pane.h"

#include "app/system_tools_frame.h"
#include "notes/notes_panel.h"
#include "platform/pane_geometry.h"
#include "translate/translation_panel.h"

ToolsDocumentsPane::ToolsDocumentsPane(SystemToolsFrame *frame, NotesPanel *notes,
                                       TranslationPanel *translator, QWidget *parent)
    : QWidget(parent), Frame3(frame), Notes(notes), Frame2(translator)
{
    // Bottom right, leaving the rest of the pane to the notes and the translator.
    Frame3->setParent(this);
    Frame3->adjustSize();
    const QSize pane = PaneGeometry::PaneSize;
    Frame3->move(pane.width() - Frame3->width() - 12, pane.height() - Frame3->height() - 8);

    // The notebook takes the left of the pane, from top to bottom.
    Notes->setParent(this);
    Notes->move(12, 4);

    // The translator stands above the frame of system tools, as wide as it.
    Frame2->setParent(this);
    Frame2->setGeometry(Frame3->x(), 4, Frame3->width(), Frame3->y() - 4 - 6);
}

void ToolsDocumentsPane::reloadNoteList()
{
    Notes->dq();
}

bool ToolsDocumentsPane::readyToClose()
{
    return Notes->readyToClose();
}

void ToolsDocumentsPane::fillLanguageLists()
{
    Frame2->fillLanguageLists();
}

void ToolsDocumentsPane::abortTranslation()
{
    Frame2->abortTranslation();
}
