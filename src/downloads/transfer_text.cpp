/*
 * Formats byte counts, speeds and remaining times as Chinese text; speed() builds on size(), and
 * left() divides bytes by the rate.
 */
#include "downloads/transfer_text.h"

#include <cmath>

namespace TransferText {

QString size(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("大小未知");
    if (bytes < 1024)
        return QStringLiteral("%1 字节").arg(bytes);
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(bytes) / 1024;
    int unit = 0;
    // Stops at the last unit, so the index stays inside the array: 1536 bytes give "1.5 KB", and
    // 2048 TB stays "2048.0 TB".
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

QString speed(double bytesPerSecond)
{
    return size(qint64(bytesPerSecond)) + QStringLiteral("/秒");
}

QString left(qint64 bytesLeft, double bytesPerSecond)
{
    if (bytesLeft < 0 || bytesPerSecond <= 0)
        return QStringLiteral("剩余时间未知");
    // Rounded up, so that 0.3 seconds shows as 1 and not 0. 7500 seconds become 2 hours and 300 /
    // 60 = 5 minutes.
    const qint64 seconds = qint64(std::ceil(double(bytesLeft) / bytesPerSecond));
    if (seconds < 60)
        return QStringLiteral("剩余 %1 秒").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("剩余 %1 分 %2 秒").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("剩余 %1 小时 %2 分").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

} // namespace TransferText
