#pragma once

#include "platform/skin.h"
#include "platform/skin_file.h"

#include <QObject>
#include <QPalette>
#include <QSet>

#include <optional>

// The skin as the application's palette and style sheet: every window, open or still to come,
// follows a change at once. The style sheet is set once and reads its colours from the
// application palette, so that a shift only changes palettes and polishes the styled widgets
// that show, the others when they are next shown.
class PaletteSkin final : public QObject, public Skin
{
    Q_OBJECT
public:
    QString Skin_AttachEx(const QString &skinFile, const QString &password) override;
    void Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(int hue, int saturation, int brightness);

    std::optional<SkinFile> m_skin;
    std::optional<QPalette> m_plainPalette; // the application's own, for the roles no skin sets
    QSet<const QObject *> m_hiddenAtShift;  // only compared with, never followed: some are gone
};
