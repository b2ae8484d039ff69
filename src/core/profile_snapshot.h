#pragma once

#include "core/profile_text.h"

#include <QString>

#include <limits>
#include <optional>

// One profile file read once, answering any number of reads as ProfileRead would have answered
// them at that moment, key by key, without reading the file again for each key.
class ProfileSnapshot
{
public:
    explicit ProfileSnapshot(const QString &path);

    // False when the file exists but could not be read to its end; every read then gives its
    // default, as ProfileRead does for such a file.
    bool isReadable() const { return m_readable; }

    // What ProfileRead would copy into a buffer of this capacity, as text: the key's value or the
    // default, cut to at most capacity - 1 bytes of whole GBK characters. The default capacity
    // keeps the whole value.
    QString value(const QString &section, const QString &key, const QString &defaultValue = {},
                  qint32 capacity = std::numeric_limits<qint32>::max()) const;

private:
    explicit ProfileSnapshot(const std::optional<QByteArray> &bytes);

    bool m_readable;
    ProfileText m_text;
};
