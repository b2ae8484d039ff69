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
    // Takes the three over as its children.
    ToolsDocumentsPane(SystemToolsFrame *frame, NotesPanel *notes, TranslationPanel *translator,
                       QWidget *parent);

    // Empties the note list and loads it again from the index.
    void reloadNoteList();
    // Before the program closes: false when unsaved note text keeps it open.
    bool readyToClose();
    // The start-up step of the translator: both lists filled, Chinese to English.
    void fillLanguageLists();
    // Gives up the translation that is out, so that no reply turns up once the window has closed.
    void abortTranslation();

private:
    SystemToolsFrame *const Frame3; // 其他工具
    NotesPanel *const Notes;
    TranslationPanel *const Frame2; // 在线翻译
};
