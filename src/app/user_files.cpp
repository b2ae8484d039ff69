#include "app/user_files.h"

#include "favorites/favorites_file.h"
#include "notes/note_store.h"
#include "reminders/reminder_file.h"
#include "settings/settings_file.h"

QList<UserFile> userFiles()
{
    // In this order they are copied, and counted in the message that tells of the copy.
    return {SettingsFile::File, FavoritesFile::File, ReminderFile::File, NoteStore::Index, NoteStore::Folder};
}
