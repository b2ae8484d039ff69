#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Whole-file reads and writes for the program's own files, so that a failing disk is reported
// instead of being taken for an empty or shorter file, and a failed save never leaves half a file.

// The file's bytes, read to its end. A file that does not exist, or whose folder does not, reads
// as no bytes, as an empty file does (QFileInfo::exists tells the two apart). Nothing
// (std::nullopt) when the file exists but cannot be read to its end: no access, a folder, or a
// read error part-way.
std::optional<QByteArray> readWholeFile(const QString &path);

// Replaces the file with bytes, creating it when it does not exist (its folder must): the bytes go
// to a temporary beside it, are synced to disk and renamed over the file, then the folder is
// synced (not on Windows) so that the rename outlasts a power cut. True when the file holds the new bytes.
// False when the folder is missing, the disk is full or failing, or the file is read-only; the old file then
// keeps every byte. A file that nobody may write is refused even to an administrator.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// Removes the temporaries that a save cut short by a crash or a kill leaves in folder beside the
// files whose names match one of namePatterns ("vlbr.ini", "*.txt"; * and ? are wildcards). A
// temporary is named as QSaveFile names it: the file name, a dot and six ASCII letters
// ("vlbr.ini.tFDHTT"). Nothing else is touched ("a.txt.backup1", "a.txt.bak123"), but a file of
// the user's named exactly like a temporary ("a.txt.backup") cannot be told from one.
void removeStaleSaveTemporaries(const QString &folder, const QStringList &namePatterns);
