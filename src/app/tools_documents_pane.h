#pragma once

#include <QWidget>

class NotesPanel;
class SystemToolsFrame;
class TranslationPanel;

// The pane of 工具文档: the notebook, the translator and the frame of system tools.
class ToolsDocumentsPane final : public QWidget
{
    Q_OBJECT
public:
    ToolsDocumentsPane(SystemToolsFrame *frame, QWidget *parent);

    SystemToolsFrame *const Frame3; // 其他工具

    // The notebook takes the left of the pane, from top to bottom.
    void placeNotes(NotesPanel *notes);
    // Empties the note list and loads it again from the index.
    void reloadNoteList();
    NotesPanel *Notes = nullptr;

    // The translator stands above the frame of system tools, as wide as it.
    void placeTranslator(TranslationPanel *translator);
    TranslationPanel *Frame2 = nullptr; // 在线翻译
};
