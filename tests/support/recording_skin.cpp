/*
 * Every call adds a line to calls, and adjustments are also kept as numbers; the password is not
 * recorded.
 */
#include "support/recording_skin.h"

QString RecordingSkin::Skin_AttachEx(const QString &skinFile, const QString &)
{
    calls.append(QStringLiteral("attach ") + skinFile);
    return {};
}

void RecordingSkin::Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness)
{
    calls.append(QStringLiteral("adjust %1,%2,%3").arg(hue).arg(saturation).arg(brightness));
    adjustments.append({hue, saturation, brightness});
}
