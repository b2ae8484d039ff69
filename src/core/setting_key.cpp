#include "core/setting_key.h"

QString SettingKey::read(const QString &iniPath) const
{
    return GetFromINI(QString::fromUtf16(section), QString::fromUtf16(key), QString::fromUtf16(defaultValue),
                      iniPath);
}

ProfileEntry SettingKey::entry(const QString &value) const
{
    return {QString::fromUtf16(section), QString::fromUtf16(key), value};
}

bool SettingKeys::isUpdateCheckOn(const QString &value)
{
    return value.contains(QStringView(UpdateCheckOn));
}
