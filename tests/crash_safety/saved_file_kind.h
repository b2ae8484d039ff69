#pragma once

#include "core/app_dir.h"
#include "favorites/favorites_file.h"
#include "notes/note_store.h"
#include "reminders/reminder_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One kind of file the program saves, with three contents that saves go through in turn, written
// and read back through the program's own storage classes, as the panes and dialogs do. Three, so
// that a file left as it was two saves ago is told from one left as the last save meant it.
class SavedFileKind
{
public:
    static constexpr int ContentCount = 3;

    enum class Kind
    {
        Settings,  // vlbr.ini, as the settings dialog saves it
        Favorites, // numlist.cfg
        Reminders, // ABC.ini
        NoteIndex, // Txt.ini
        Note,      // one note in Data/Txt
    };

    SavedFileKind(Kind kind, const AppDir &appDir);

    // The name on the helper's command line: "settings", "favorites", "reminders", "note-index",
    // "note".
    static QString nameOf(Kind kind);
    static std::optional<Kind> fromName(QStringView name);
    // The kind that saves the declared file (or a file of the declared folder), if any.
    static std::optional<Kind> savingFile(const UserFile &file);

    QString path() const;
    QString folder() const;

    // Reads the file as the program does at start, and tells which of the contents it holds;
    // nothing when it holds none (no file, a torn or unreadable one). A writer that refuses to
    // save over an unreadable file learns it here, as the program's does.
    std::optional<int> load();

    // Saves content 0, 1 or 2 through the program's writer; true when the writer reports success.
    bool save(int content);

private:
    Kind m_kind;
    AppDir m_appDir;
    FavoritesFile m_favorites;
    ReminderFile m_reminders;
    NoteStore m_notes;
};
