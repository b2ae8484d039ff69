#pragma once

#include "core/file_read.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <limits>
#include <utility>

// One profile file read once, answering any number of reads as ProfileRead would have answered
// them at that moment, key by key, without reading the file again for each key. It keeps the
// values of the sections it was asked for and nothing else of the file.
class ProfileSnapshot
{
public:
    // Every section of the file, read as readGbkFile reads a file of this kind.
    ProfileSnapshot(const QString &path, FileKind kind);

    // The sections of a file's bytes that wanted accepts, given their names as
    // ProfileText::comparableName gives them; a read of any other section gives its default.
    ProfileSnapshot(QByteArrayView bytes, const std::function<bool(QByteArrayView section)> &wanted);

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

    void keepValues(QByteArrayView bytes, const std::function<bool(QByteArrayView section)> &wanted);

    FileRead m_read;
    // The first value of each key, by its section's and its own comparable name.
    QHash<std::pair<QByteArray, QByteArray>, QByteArray> m_values;
};
