#pragma once

#include "core/file_read.h"
#include "core/profile_text.h"

#include <QString>

#include <limits>

// One profile file read once, answering any number of reads as ProfileRead would have answered
// them at that moment, key by key, without reading the file again for each key.
class ProfileSnapshot
{
public:
    // Read as readGbkFile reads a file of this kind.
    ProfileSnapshot(const QString &path, FileKind kind);

    // False when the file exists but was not read (no regular file, too large, a read error);
    // every read then gives its default, as ProfileRead does for such a file.
    bool isReadable() const { return m_read.isUsable(); }
    // How the reading went, without the bytes: its outcome, problem() in words, and whether the
    // file held characters that GBK cannot represent (lostCharacters), which a save would lose.
    const FileRead &read() const { return m_read; }

    // What ProfileRead would copy into a buffer of this capacity, as text: the key's value or the
    // default, cut to at most capacity - 1 bytes of whole GBK characters. The default capacity
    // keeps the whole value.
    QString value(const QString &section, const QString &key, const QString &defaultValue = {},
                  qint32 capacity = std::numeric_limits<qint32>::max()) const;

private:
    explicit ProfileSnapshot(FileRead read);

    FileRead m_read;
    ProfileText m_text;
};
