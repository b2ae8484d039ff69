#pragma once

#include "core/platform_commands.h"

#include <QWidget>

class Launcher;
class MessageBoxes;
class Notebook;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;

// The note list of the notebook, 记事列表: the titles of the index, a click opens a note, a
// double-click deletes one; 刷新 reads the index again and 编辑 hands it to the text editor.
class NoteList final : public QWidget
{
    Q_OBJECT
public:
    // The notebook and the services must outlive the list.
    NoteList(Notebook &notebook, const PlatformCommands &commands, MessageBoxes &messages, Launcher &launcher,
             QWidget *parent);

Q_SIGNALS:
    // A click opened this note: the editor shows it.
    void noteOpened(const QString &title, const QString &content);

private:
    QGroupBox *Frame5;      // 记事列表
    QListWidget *List1;     // note titles
    QPushButton *Command36; // 刷新
    QPushButton *Command18; // 编辑
    QMenu *jscd;            // the note list's menu: 打开记事文件夹

    void buildControls();
    void followTheNotebook();
    void openSelectedNote();
    void deleteSelectedNote();
    void editIndex();
    void openNotesFolder();

    Notebook &m_notebook;
    PlatformCommands m_commands;
    MessageBoxes &m_messages;
    Launcher &m_launcher;
};
