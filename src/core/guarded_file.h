#pragma once

#include "core/atomic_file.h"

#include <QString>

#include <utility>

// One of the user's files that is read once at start and saved over later. After a start that
// could not read it, or found it damaged, it is withheld: never written, replaced or removed in
// this run, so that what it may still hold survives. The cause of the last failed save is kept
// for the message that tells of it.
class GuardedFile
{
public:
    enum class Saved
    {
        Yes,
        Failed,   // the file keeps what it held before
        Withheld, // not touched, since it could not be read or is damaged
    };

    explicit GuardedFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Leaves the file as it is for the rest of the run.
    void withhold() { m_withheld = true; }
    // Why the last save Failed, in the user's words (saveFailureCause).
    QString failureCause() const { return m_lastSave.cause(); }

protected:
    // Runs write, which replaces or removes the file, unless the file is withheld.
    template <typename Write> Saved saveUnlessWithheld(Write write)
    {
        if (m_withheld)
            return Saved::Withheld;
        m_lastSave = write();
        return m_lastSave ? Saved::Yes : Saved::Failed;
    }

private:
    QString m_path;
    WriteResult m_lastSave;
    bool m_withheld = false;
};
