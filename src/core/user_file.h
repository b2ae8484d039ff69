#pragma once

#include "core/file_read.h"

#include <QStringView>

// A file the program writes for the user, declared once by the subsystem that keeps it: the
// program folder's literal of it and what it is read as. A folder of such files (the notes)
// names the ending its files' names share. Every literal not declared names something shipped.
struct UserFile
{
    QStringView literal;     // "\vlbr.ini"; a folder's without a trailing backslash: "\Data\Txt"
    FileKind kind;           // and so the size cap of what is read of it
    QStringView suffix = {}; // a folder's files end in it: ".txt"; empty for a file

    bool isFolder() const { return !suffix.isEmpty(); }
};
