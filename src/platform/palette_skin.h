#pragma once

#include "platform/skin.h"
#include "platform/skin_file.h"

#include <optional>

// The skin as the application's palette and style sheet: every window, open or still to come,
// follows a change at once.
class PaletteSkin final : public Skin
{
public:
    void Skin_AttachEx(const QString &skinFile, const QString &password) override;
    void Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness) override;

private:
    void apply(int hue, int saturation, int brightness);

    std::optional<SkinFile> m_skin;
};
