#pragma once

#include <QString>

// The look of every window of the program: a skin file attached once, whose colours can then be
// shifted at once by hue, saturation and brightness.
class Skin
{
public:
    virtual ~Skin() = default;

    // From now on every window is drawn in the skin of this file; a missing or unreadable file
    // leaves the plain look. The password is part of the call for files that carry one. Returns
    // why a file that is there was not read (FileRead::problem: no regular file, too large, a
    // read error), empty otherwise.
    virtual QString Skin_AttachEx(const QString &skinFile, const QString &password) = 0;

    // Shifts the colours relative to the skin's own: hue in degrees (-180..180), saturation and
    // brightness in percent (-100..100); 0, 0, 0 restores the skin's own colours.
    virtual void Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness) = 0;
};
