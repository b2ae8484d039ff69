#pragma once

#include "core/file_error.h"

#include <QByteArray>
#include <QString>

#include <system_error>

// Whole-file writes for the program's own files, so that a failed save never leaves half a file
// and says why it failed.

// A save's outcome: true when the file holds what was saved, otherwise the cause of the failure.
class WriteResult
{
public:
    WriteResult() = default;
    WriteResult(std::error_code error) : m_error(error) {}
    WriteResult(FileProblem problem) : m_error(problem) {}

    explicit operator bool() const { return !m_error; }
    std::error_code error() const { return m_error; }
    // The cause in the user's words (saveFailureCause); empty after a save that worked.
    QString cause() const { return m_error ? saveFailureCause(m_error) : QString(); }

private:
    std::error_code m_error;
};

// Replaces the file with bytes, creating it when it does not exist (its folder must): the bytes go
// to a temporary of the program's own beside it, are synced to disk and renamed over the file,
// then the folder is synced so that the rename outlasts a power cut. A link is followed: the file
// it points at is replaced. Fails when the folder is missing, the disk is full or failing, the
// file is read-only or no regular file; the old file then keeps every byte. A file that nobody
// may write is refused even to an administrator.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// Removes the file; a missing one is no failure. A read-only file is refused, as a save is.
WriteResult removeFile(const QString &path);

// Removes from the folder the temporaries that saves cut short by a crash or a kill left there.
// They carry a name no other file has: ".velbrin-save-", the saved file's name, "-", six letters
// or digits, ".tmp" (".velbrin-save-vlbr.ini-3kQz8a.tmp"). Nothing else is touched.
void removeStaleSaveTemporaries(const QString &folder);
