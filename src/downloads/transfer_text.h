#pragma once

#include <QString>

// How the download list writes sizes, speeds and the time left.
namespace TransferText {

// "512 字节", "1.5 KB", "20.0 MB", "1.2 GB"; a negative size is "大小未知".
QString size(qint64 bytes);
// size() + "/秒".
QString speed(double bytesPerSecond);
// "剩余 8 秒", "剩余 3 分 20 秒", "剩余 2 小时 5 分"; "剩余时间未知" without a size or a speed.
QString left(qint64 bytesLeft, double bytesPerSecond);

} // namespace TransferText
