#include "settings/startup_settings.h"

#include "core/number_conversions.h"
#include "core/setting_key.h"
#include "platform/skin.h"

#include <QSlider>

#include <algorithm>

StartupSettings readStartupSettings(const QString &iniPath)
{
    const ProfileSnapshot file(iniPath, FileKind::Settings);
    StartupSettings settings;
    settings.problem = file.read().problem();
    settings.updateCheck = SettingKeys::isUpdateCheckOn(SettingKeys::UpdateCheck.read(file));
    settings.hue = leadingNumber(SettingKeys::Hue.read(file));
    if (!settings.hue)
        return settings;
    settings.saturation = leadingNumber(SettingKeys::Saturation.read(file));
    if (!settings.saturation)
        return settings;
    if (const std::optional<double> brightness = leadingNumber(SettingKeys::Brightness.read(file)))
        settings.brightness = toInt16(*brightness).value_or(0);
    return settings;
}

void applyStartupColours(const StartupSettings &settings, Skin &skin, QSlider &hueLimiter)
{
    if (!settings.hue || !settings.saturation)
        return;
    double hue = *settings.hue;
    if (hue < 0) {
        // The slider takes whole positions; a hue below its range would not fit an int.
        hueLimiter.setValue(int(nearestInteger(std::max(hue, double(hueLimiter.minimum())))));
        hue = hueLimiter.value();
    }
    const std::optional<qint16> hue16 = toInt16(hue);
    const std::optional<qint16> saturation16 = toInt16(*settings.saturation);
    if (hue16 && saturation16)
        skin.Skin_AdjustHSV(*hue16, *saturation16, settings.brightness);
}
