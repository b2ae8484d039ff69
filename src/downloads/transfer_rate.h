#pragma once

#include <QDateTime>
#include <QList>

// The speed of a transfer over its last few seconds, from the bytes received so far noted at the
// clock's times; a pause shows at once instead of being averaged away over the whole download.
class TransferRate
{
public:
    void note(const QDateTime &at, qint64 receivedBytes);
    // 0 until two notes are at least a moment apart.
    double bytesPerSecond() const;

private:
    struct Note
    {
        QDateTime at;
        qint64 bytes;
    };
    QList<Note> m_notes;
};
