/*
 * Looks a key up in a snapshot, cut to at most 254 GBK bytes, and pairs its names with a given
 * value.
 */
#include "core/setting_key.h"

QString SettingKey::read(const ProfileSnapshot &file) const
{
    // GetFromINI's buffer of 255 bytes.
    return file.value(QString::fromUtf16(section), QString::fromUtf16(key), QString::fromUtf16(defaultValue),
                      255);
}

ProfileEntry SettingKey::entry(const QString &value) const
{
    return {QString::fromUtf16(section), QString::fromUtf16(key), value};
}
