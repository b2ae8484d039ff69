#include "app/tools_documents_pane.h"

#include "app/system_tools_frame.h"
#include "platform/pane_geometry.h"

ToolsDocumentsPane::ToolsDocumentsPane(SystemToolsFrame *frame, QWidget *parent)
    : QWidget(parent), Frame3(frame)
{
    // Bottom right, leaving the rest of the pane to the notes and the translator.
    Frame3->setParent(this);
    Frame3->adjustSize();
    const QSize pane = PaneGeometry::PaneSize;
    Frame3->move(pane.width() - Frame3->width() - 12, pane.height() - Frame3->height() - 8);
}
