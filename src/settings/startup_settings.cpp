/*
 * Reads the start-up values in one go and later shifts the skin by the stored colours. An unset
 * hue or saturation is the signal between the two functions: reading stops there, and
 * applyStartupColours() then leaves the skin alone.
 */
#include "settings/startup_settings.h"

#include "core/number_conversions.h"
#include "platform/skin.h"
#include "settings/settings_file.h"

#include <algorithm>

StartupSettings readStartupSettings(const QString &iniPath)
{
    using Colour = SettingsFile::Colour;
    const SettingsFile::Loaded file = SettingsFile(iniPath).load();
    StartupSettings settings;
    settings.problem = file.read.problem();
    settings.mayWrite = file.read.isUsable();
    settings.searchEngine = chosenEngineIndex(file.searchEngine);
    settings.updateCheck = file.updateCheck;
    settings.missedReminders = file.missedReminders;
    settings.hue = leadingNumber(file.colour(Colour::Hue));
    if (!settings.hue)
        return settings;
    settings.saturation = leadingNumber(file.colour(Colour::Saturation));
    if (!settings.saturation)
        return settings;
    // Brightness has no such signal: if it does not fit, it stays 0 and the other two still apply.
    if (const std::optional<double> brightness = leadingNumber(file.colour(Colour::Brightness)))
        settings.brightness = toInt16(*brightness).value_or(0);
    return settings;
}

void applyStartupColours(const StartupSettings &settings, Skin &skin, int hueMinimum)
{
    if (!settings.hue || !settings.saturation)
        return;
    // Only negative hues are limited: with a minimum of -180, -250 becomes -180, while 250 passes
    // unchanged.
    double hue = *settings.hue;
    // Limited as the hidden slider limits it, to a whole position.
    if (hue < 0)
        hue = nearestInteger(std::max(hue, double(hueMinimum)));
    const std::optional<qint16> hue16 = toInt16(hue);
    const std::optional<qint16> saturation16 = toInt16(*settings.saturation);
    if (hue16 && saturation16)
        skin.Skin_AdjustHSV(*hue16, *saturation16, settings.brightness);
}
