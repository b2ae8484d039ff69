/*
 * Keeps one picture and paints it stretched over the whole widget. A successful load replaces
 * picture and path together and then requests a repaint; a failed one touches neither.
 */
#include "platform/alpha_image.h"

#include "platform/shipped_picture.h"

#include <QPainter>

AlphaImage::AlphaImage(QWidget *parent) : ClickableLabel(QString(), parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool AlphaImage::loadPicture(const QString &path)
{
    const QPixmap picture = shippedPicture(path, *this);
    if (picture.isNull())
        return false;
    m_picture = picture;
    m_path = path;
    update();
    return true;
}

void AlphaImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaled to the widget's rectangle, so a widget of other proportions distorts the picture.
    painter.drawPixmap(rect(), m_picture);
}
