#pragma once

#include "core/app_dir.h"
#include "core/chinese_convert.h"
#include "core/platform_commands.h"
#include "notes/note_store.h"

#include <QColor>
#include <QWidget>

#include <optional>

class Clock;
class FileDialogs;
class Launcher;
class MessageBoxes;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

// The notebook of the tools and documents pane: the list of note titles and the editor beside
// it, which also opens and saves any text file, converts between Simplified and Traditional
// characters and appends the time.
class NotesPanel final : public QWidget
{
    Q_OBJECT
public:
    // The outside services the notebook uses; they must outlive it.
    struct Uses
    {
        AppDir appDir;
        PlatformCommands commands;
        MessageBoxes &messages;
        FileDialogs &dialogs;
        Launcher &launcher;
        Clock &clock;
    };

    // dictionaryFolder: where OpenCC's tables are; empty: the system's.
    NotesPanel(const Uses &uses, QWidget *parent, const QString &dictionaryFolder = {});

    // Loads the note list from the index.
    void dq();

    // Before the program closes: modified content is offered for saving as 保存 does. False when
    // the program must stay open, because the user cancelled or the note was not saved.
    bool readyToClose();

    static QString textFilesFilter(); // 文档文件(*.txt)
    static QString anyFilesFilter();  // 文档文件(*.txt) and 所有文件(*.*)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *Frame5;      // 记事列表
    QListWidget *List1;     // note titles
    QPushButton *Command36; // 刷新
    QPushButton *Command18; // 编辑
    QGroupBox *Frame4;      // the title and content boxes
    QLabel *Label13;        // 标题
    QLineEdit *Text4;       // the note title
    QLabel *Label14;        // 内容
    QPlainTextEdit *Text3;  // the note content
    QPushButton *Command15; // 新建
    QPushButton *Command16; // 打开
    QPushButton *Command17; // 保存
    QPushButton *Command19; // 插入时间
    QPushButton *txtxf;     // 简繁转换 / 繁简转换
    QPushButton *Command14; // 颜色设置
    QPushButton *Command13; // 字体设置
    QMenu *ys;              // 颜色设置: 文字颜色, 背景颜色
    QMenu *jscd;            // the note list's menu: 打开记事文件夹

    void buildControls();
    QPushButton *addButton(QWidget *parent, const char *name, const char *caption, const char *tip,
                           const QRect &place);
    // The caption of txtxf names the opposite of what its click does; the tip says what it does.
    void setConversionCaption(const QString &caption);

    void openSelectedNote();
    void deleteSelectedNote();
    // Deletes the note of this entry and the entry, unless the index changed meanwhile.
    void deleteEntry(int row);
    void editIndex();
    void openNotesFolder();
    void newNote();
    // 保存; true when the note was saved.
    bool saveNote();
    void openFile();
    void dropOnContent(const QMimeData &data);
    void insertTime();
    void convertChinese();
    void chooseFont();
    void showColourMenu();
    void chooseColour(std::optional<QColor> &colour, const QColor &initial);

    // Where the open and save dialogs start: the folder of the file chosen last in this run, at
    // first the notes folder.
    QString dialogFolder() const;
    void rememberFolderOf(const QString &path);

    // The save path of 打开 and of a drop: the content into a file the user chooses.
    void saveContentToFile();
    // Loads a text file into the content box; false, the user told, when it cannot be read.
    void loadFile(const QString &path);
    bool modifiedContentToKeep() const;
    // True when GBK holds every character, or the user agrees to keep "?" in their place.
    bool gbkHoldsOrUserAccepts(const QString &text);
    // Before the index is written: false, the user told, when writing it would lose titles.
    bool indexReadyForWrite();
    QStringList listedTitles() const;
    bool writeIndexOrTell();

    QString content() const;
    void setContent(const QString &text);
    void applyContentColours();

    AppDir m_appDir;
    PlatformCommands m_commands;
    MessageBoxes &m_messages;
    FileDialogs &m_dialogs;
    Launcher &m_launcher;
    Clock &m_clock;
    NoteStore m_store;
    ChineseConvert m_convert;
    bool m_modified = false;
    QString m_openedText; // the content as the last note or file opened put it in the box
    QString m_lastFolder; // of the file last chosen in a dialog; not kept across starts
    std::optional<QColor> m_textColour;
    std::optional<QColor> m_backgroundColour;
};
