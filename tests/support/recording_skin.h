#pragma once

#include "platform/skin.h"

#include <QList>
#include <QString>

#include <array>

// Records the skin calls in order.
class RecordingSkin final : public Skin
{
public:
    using Adjustment = std::array<qint16, 3>;

    QString Skin_AttachEx(const QString &skinFile, const QString &password) override;
    void Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness) override;

    // "attach <file>" and "adjust h,s,b", in call order.
    QStringList calls;
    QList<Adjustment> adjustments;
};
