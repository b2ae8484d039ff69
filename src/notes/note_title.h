#pragma once

#include <QString>
#include <QStringView>

// A note's title names its file in the note folder, so it must be a plain file name there.
namespace NoteTitle {

// The title as the GBK index and file name keep it: characters GBK cannot hold become "?".
QString stored(QStringView title);

// True when title + ".txt" names a file inside the note folder on every platform: not "." or ".."
// (names of folders, never of a note), none of the characters Windows refuses in a file name (control
// characters and \ / : * ? " < > |), not a device name of Windows (CON, NUL, COM1 ...), and short enough.
// With no separator allowed, dots inside a title ("想法...") cannot lead out of the folder.
bool canBeFileName(QStringView title);

} // namespace NoteTitle
