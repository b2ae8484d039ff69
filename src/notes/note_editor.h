#pragma once

#include "core/chinese_convert.h"

#include <QColor>
#include <QWidget>

#include <optional>

class Clock;
class FileDialogs;
class MessageBoxes;
class Notebook;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

// The editor of the notebook: the title and content boxes and their buttons. It saves notes into
// the notebook, and also opens and saves any text file, converts between Simplified and
// Traditional characters and appends the time.
class NoteEditor final : public QWidget
{
    Q_OBJECT
public:
    // The notebook and the services must outlive the editor. dictionaryFolder: where OpenCC's
    // tables are; empty: the system's.
    NoteEditor(Notebook &notebook, MessageBoxes &messages, FileDialogs &dialogs, Clock &clock,
               const QString &dictionaryFolder, QWidget *parent);

    // A note opened from the list; whatever the boxes held is replaced without a question.
    void showNote(const QString &title, const QString &content);
    // 保存; true when the note was saved.
    bool saveNote();
    // Before the program closes: modified content is offered for saving as 保存 does. False when
    // the program must stay open, because the user cancelled or the note was not saved.
    bool readyToClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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

    void buildControls();
    // The caption of txtxf names the opposite of what its click does; the tip says what it does.
    void setConversionCaption(const QString &caption);

    void newNote();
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
    // Loads a text file into the content box; the user is told when it cannot be read.
    void loadFile(const QString &path);
    bool modifiedContentToKeep() const;
    // True when GBK holds every character, or the user agrees to keep "?" in their place.
    bool gbkHoldsOrUserAccepts(const QString &text);

    QString content() const;
    void setContent(const QString &text);
    void applyContentColours();

    Notebook &m_notebook;
    MessageBoxes &m_messages;
    FileDialogs &m_dialogs;
    Clock &m_clock;
    ChineseConvert m_convert;
    bool m_modified = false;
    QString m_openedText; // the content as the last note or file opened put it in the box
    QString m_lastFolder; // of the file last chosen in a dialog; not kept across starts
    std::optional<QColor> m_textColour;
    std::optional<QColor> m_backgroundColour;
};
