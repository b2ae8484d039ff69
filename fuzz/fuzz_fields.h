#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// The input cut at its first count - 1 NUL bytes into count fields, the last one holding all the
// rest, so that one input gives the fuzzer names and the bytes of a file. Missing fields are empty.
inline QList<QByteArray> fuzzFields(const uint8_t *data, size_t size, int count)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> fields;
    qsizetype start = 0;
    while (fields.size() < count - 1) {
        const qsizetype nul = input.indexOf('\0', start);
        if (nul < 0)
            break;
        fields.append(input.sliced(start, nul - start));
        start = nul + 1;
    }
    fields.append(input.sliced(start));
    while (fields.size() < count)
        fields.append(QByteArray());
    return fields;
}
