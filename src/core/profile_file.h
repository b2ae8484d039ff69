#pragma once

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QList>
#include <QString>

// Reading and writing keys of the program's INI-style profile files (GBK, CR LF). Every call
// opens, scans and closes the file; nothing is cached, so a value written is seen by the next
// read. The rules of the text are those of ProfileText. The file is read as readGbkFile reads a
// file of its kind (a byte-order mark honoured, only a regular file within the kind's size cap);
// ProfileRead, GetFromINI and ProfileWrite serve the settings file unless told another kind.

// Copies the key's value, or the default when the file, section or key is missing or the file
// cannot be read, as GBK into buffer: at most capacity - 1 bytes, never half a double-byte
// character, then one NUL. The bytes after the NUL keep what they held. Returns the number of
// value bytes copied; a capacity below 1 copies nothing and returns 0.
qint32 ProfileRead(const QString &section, const QString &key, const QString &defaultValue, char *buffer,
                   qint32 capacity, const QString &path, FileKind kind = FileKind::Settings);

// The key's value as text through a 255-byte buffer, so at most its first 254 bytes; the default
// whenever it cannot be read.
QString GetFromINI(const QString &section, const QString &key, const QString &defaultValue,
                   const QString &path, FileKind kind = FileKind::Settings);

// Sets the key: replaces its line, adds it to its section, or appends the section, creating the
// file when it does not exist (its folder must). The file is replaced whole, so a failure leaves
// the old one as it was. Fails, writing nothing, when the folder is missing, the file is
// read-only or was not read (FileRead::saveRefusal), the disk is full, or the names cannot be
// stored (a line break in any of them, "]" in the section, an empty key or one holding "=" or
// starting with "["). A character outside GBK is stored as "?", also one the file held already.
WriteResult ProfileWrite(const QString &section, const QString &key, const QString &value,
                         const QString &path, FileKind kind = FileKind::Settings);

struct ProfileEntry
{
    QString section;
    QString key;
    QString value;
};

// The file the ProfileWrite calls would leave, one after the other, read once and written once; all
// or nothing: when any entry cannot be stored (as ProfileWrite would refuse it), nothing is written
// and the result is FileProblem::NotStorable. An empty list leaves the file alone and succeeds.
WriteResult ProfileWriteMany(const QList<ProfileEntry> &entries, const QString &path, FileKind kind);

// The same over the file as the caller has just read it with readGbkFile, for a caller that had to
// look at it first: the file is then read once in all.
WriteResult ProfileWriteMany(const QList<ProfileEntry> &entries, const FileRead &old, const QString &path);
