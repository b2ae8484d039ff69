#pragma once

#include "core/profile_file.h"
#include "core/profile_snapshot.h"

#include <QString>

// One setting of vlbr.ini: where it lives and what a missing key reads as.
struct SettingKey
{
    const char16_t *section;
    const char16_t *key;
    const char16_t *defaultValue;

    // What GetFromINI gives for this key with its default, from the file read once.
    QString read(const ProfileSnapshot &file) const;
    ProfileEntry entry(const QString &value) const;
};

// The settings file, shared by the start-up reading and the settings dialog.
namespace SettingKeys {

inline constexpr char16_t FileLiteral[] = u"\\vlbr.ini";
inline constexpr char16_t SkinSection[] = u"自定皮肤";

inline constexpr SettingKey UpdateCheck{u"Information", u"检测更新", u""};
inline constexpr SettingKey Hue{SkinSection, u"颜色", u"0"};
inline constexpr SettingKey Saturation{SkinSection, u"色调", u"0"};
inline constexpr SettingKey Brightness{SkinSection, u"亮度", u"0"};

// The values the dialog writes for the update check; any value holding UpdateCheckOn turns it on.
inline constexpr char16_t UpdateCheckOn[] = u"是";
inline constexpr char16_t UpdateCheckOff[] = u"否";

bool isUpdateCheckOn(const QString &value);

} // namespace SettingKeys
