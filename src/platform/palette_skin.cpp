#include "platform/palette_skin.h"

#include <QApplication>
#include <QStyleFactory>

void PaletteSkin::Skin_AttachEx(const QString &skinFile, const QString &)
{
    m_skin = SkinFile::load(skinFile);
    if (!m_skin)
        return;
    // Fusion draws from the palette on every platform; native styles ignore parts of it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    apply(0, 0, 0);
}

void PaletteSkin::Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness)
{
    if (m_skin)
        apply(hue, saturation, brightness);
}

void PaletteSkin::apply(int hue, int saturation, int brightness)
{
    QApplication::setPalette(m_skin->palette(hue, saturation, brightness));
    qApp->setStyleSheet(m_skin->styleSheet(hue, saturation, brightness));
}
