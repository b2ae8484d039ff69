#pragma once

#include "core/profile_file.h"
#include "core/profile_snapshot.h"

#include <QString>

// One key of a profile file: where it lives and what a missing key reads as.
struct SettingKey
{
    const char16_t *section;
    const char16_t *key;
    const char16_t *defaultValue;

    // What GetFromINI gives for this key with its default, from the file read once.
    QString read(const ProfileSnapshot &file) const;
    ProfileEntry entry(const QString &value) const;
};
