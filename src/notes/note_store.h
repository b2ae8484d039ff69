#pragma once

#include "core/app_dir.h"
#include "core/atomic_file.h"
#include "core/user_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The notebook's files: the index Txt.ini, one title per line, and one GBK file per note in
// Data\Txt named after its title. Titles that cannot be a file name there (NoteTitle) never
// reach a path.
class NoteStore
{
public:
    // Files of the user's: listed in userFiles() (app/user_files.h), so that they live in the user
    // folder.
    static constexpr UserFile Index{u"\\Txt.ini", FileKind::NoteIndex};
    static constexpr UserFile Folder{u"\\Data\\Txt", FileKind::Note, u".txt"};

    explicit NoteStore(const AppDir &appDir);

    QString indexPath() const;
    // The folder of the note files, without a trailing separator.
    QString folderPath() const;

    // The titles of the index, blank lines included; a missing or unreadable index gives none.
    // What was read is remembered for indexState().
    QStringList loadIndex();

    enum class IndexState
    {
        AsLastSeen, // as last read or written (no index yet counts as an empty one)
        Changed,    // changed since, by hand in a text editor for instance
        Unreadable  // it exists but cannot be read: writing it would lose its titles
    };
    IndexState indexState() const;

    // Replaces the index with these titles, each in GBK ended by CR LF; when it failed, the old
    // index stays whole.
    WriteResult writeIndex(const QStringList &titles);

    struct OpenedNote
    {
        enum class Outcome
        {
            Opened,
            Missing,   // no such note, or a title that cannot be a file name
            Unreadable // the file exists but cannot be read
        } outcome;
        QString content;
        QString problem; // Unreadable: why, in the user's words (FileRead::problem)
    };
    // The content is the text as it was saved (fileText).
    OpenedNote openNote(const QString &title) const;

    // Replaces the note of this title with fileBytes of the text; fails when the title cannot be a
    // file name or the file could not be written.
    WriteResult writeNote(const QString &title, const QString &text) const;

    // A note's file holds its text in GBK and one CR LF after it. The text read back is what was
    // saved, without that CR LF, so that a note opened and saved again keeps every byte.
    static QByteArray fileBytes(const QString &text);
    static QString fileText(const QByteArray &bytes);

    // Removes the note file of this title; a missing one, or a title that cannot be a file name,
    // leaves nothing to remove.
    void removeNote(const QString &title) const;

    // The index text cut into titles: at every CR LF pair only, the empty piece after a final
    // CR LF dropped.
    static QStringList splitIndex(const QString &text);

private:
    std::optional<QString> notePath(const QString &title) const;
    std::optional<QByteArray> currentIndexBytes() const;

    AppDir m_appDir;
    QByteArray m_lastSeenIndex;
};
