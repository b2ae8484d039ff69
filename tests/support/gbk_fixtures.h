#pragma once

#include <QByteArray>

// Byte-exact GBK pieces of the settings file vlbr.ini, shared by every test that writes one.
namespace GbkFixtures {

// [Information] 检测更新=value.
inline QByteArray updateSection(const QByteArray &value)
{
    return "[Information]\r\n\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=" + value + "\r\n";
}

// [自定皮肤] with 颜色, 色调 and 亮度.
inline QByteArray skinSection(const QByteArray &hue, const QByteArray &saturation,
                              const QByteArray &brightness)
{
    return "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
           "\xD1\xD5\xC9\xAB=" +
           hue +
           "\r\n"
           "\xC9\xAB\xB5\xF7=" +
           saturation +
           "\r\n"
           "\xC1\xC1\xB6\xC8=" +
           brightness + "\r\n";
}

// The whole settings file: the update switch, then the three colour shifts.
inline QByteArray settingsFile(const QByteArray &update, const QByteArray &hue, const QByteArray &saturation,
                               const QByteArray &brightness)
{
    return updateSection(update) + skinSection(hue, saturation, brightness);
}

// 搜索引擎=index, the line that keeps the engine chosen last (under [Information]).
inline QByteArray searchEngineLine(const QByteArray &index)
{
    return "\xCB\xD1\xCB\xF7\xD2\xFD\xC7\xE6=" + index + "\r\n";
}

// 是, the value that turns the update check on.
inline const QByteArray Yes = "\xCA\xC7";

} // namespace GbkFixtures
