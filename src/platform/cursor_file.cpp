#include "platform/cursor_file.h"

#include "core/file_read.h"

#include <QPixmap>
#include <QtEndian>

std::optional<QCursor> loadCursorFile(const QString &path)
{
    const QByteArray bytes = readFile(path, FileKind::Cursor).bytes;
    QPixmap picture;
    if (bytes.size() < 22 || !picture.loadFromData(bytes, "CUR"))
        return std::nullopt;
    // The image reader keeps no hot spot; it is in the first directory entry, after the
    // six-byte header: width, height, colours, reserved, then x and y as 16-bit values.
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int hotX = qFromLittleEndian<quint16>(data + 10);
    const int hotY = qFromLittleEndian<quint16>(data + 12);
    return QCursor(picture, hotX, hotY);
}
