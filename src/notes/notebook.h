#pragma once

#include "core/app_dir.h"
#include "notes/note_store.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The notebook's rules without its widgets: the titles the note list shows, in the order of the
// index, what opening, saving and deleting a note do with the index and the note files, and what
// the user is told or asked on the way. The list follows the titles through the signals.
class Notebook final : public QObject
{
    Q_OBJECT
public:
    explicit Notebook(const AppDir &appDir, QObject *parent = nullptr);

    QString indexPath() const;
    // The folder of the note files, without a trailing separator.
    QString folderPath() const;
    const QStringList &titles() const;

    // What a step has to tell the user, or to ask them (Yes/No) before the next step.
    struct Reply
    {
        enum class Kind
        {
            None,
            Information,
            Warning,
            Question
        } kind = Kind::None;
        QString text;
    };

    // Loads the titles from the index again.
    void reload();

    struct Opening
    {
        QString title;
        std::optional<QString> content; // the note's text as it was saved, when it could be read
        Reply reply; // otherwise: a question offering to delete the entry (remove), or nothing
    };
    // A click on the title of this row; -1 and an empty title open nothing.
    Opening open(int row) const;

    // A double-click on this row (-1: none selected): the question before remove, or why not.
    Reply deletionQuestion(int row) const;
    // Deletes the note of this row and the row, unless the index changed meanwhile.
    Reply remove(int row);

    // What stops 保存 before anything is written: no text, no title, a title that cannot be a
    // file name; None when the note can go on to save.
    static Reply saveRefusal(const QString &title, const QString &text);

    struct Saved
    {
        bool saved = false;
        Reply reply; // the success, or why the note was not saved
    };
    // Writes the note of this title as typed (saveRefusal passed) and lists a title not listed yet.
    Saved save(const QString &title, const QString &text);

Q_SIGNALS:
    void reloaded();
    void titleAdded(const QString &title);
    void titleRemoved(int row);

private:
    // Why an index that exists but cannot be read is not written over (what: the step given up).
    static Reply unreadableIndex(const QString &what);
    // Writes the index from the titles; a warning when it failed.
    Reply writeIndex();

    NoteStore m_store;
    QStringList m_titles;
};
