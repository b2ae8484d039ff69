#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

// Every file the program reads goes through here, so that only a regular file within a size
// sane for its kind is read: a pipe or a device named like one of the program's files would
// block the start or read without end, and a file far larger than the program writes would
// freeze the window while it is read.

// The kinds of file the program reads, each with its own size cap.
enum class FileKind
{
    Settings,    // vlbr.ini
    Skin,        // velbrin.skin
    LinkList,    // Data\Nav1\sycx.txt
    Cursor,      // hand0.cur
    OfflinePage, // Data\Offline\offline.html
    Favorites,   // numlist.cfg
    Reminders,   // ABC.ini
    NoteIndex,   // Txt.ini
    Note,        // a note of Data\Txt, or a text file opened or dropped onto the note box
    Bookmarks,   // a bookmark file or a browser's Bookmarks read for an import of favourites
};

// The largest file of the kind that is read: 1 MB (MiB) for the settings and the shipped files,
// 64 MB for the favourites, the reminders, the note index, a note and a bookmark file.
qint64 maxFileSize(FileKind kind);

struct FileRead
{
    enum class Outcome
    {
        Read,       // bytes holds every byte of the file
        Missing,    // no such file (or folder); bytes is empty, as for an empty file
        NotRegular, // a folder, pipe, device or socket, or a link to one: left alone, never opened
        TooLarge,   // larger than maxFileSize(kind): not read
        Unreadable, // exists but could not be read to its end: no access, or a read error part-way
    };

    Outcome outcome = Outcome::Missing;
    FileKind kind = FileKind::Settings;
    QByteArray bytes;
    // Only from readGbkFile: the file held characters that GBK cannot represent, and bytes holds "?"
    // for each; a save from these bytes would lose them.
    bool lostCharacters = false;
    std::error_code error; // Unreadable: the system's reason

    // Read or Missing: the program may write the file. Otherwise it holds what the program could
    // not read, and it must not be written, replaced or removed in this run.
    bool isUsable() const { return outcome == Outcome::Read || outcome == Outcome::Missing; }

    // Why a file that exists was not read, in words for the user ("它不是普通文件…"); empty when
    // it is usable.
    QString problem() const;
    // The cause a save over a file that is not usable is refused with; none when it is usable.
    std::error_code saveRefusal() const;
};

// The file's bytes as they are stored.
FileRead readFile(const QString &path, FileKind kind);

// The file's bytes as GBK, for the profile files, whose rules work on GBK bytes: a file an editor
// saved with a UTF-8 or UTF-16 byte-order mark reads as the text it holds, converted to GBK.
FileRead readGbkFile(const QString &path, FileKind kind);
