#include "platform/alpha_image.h"

#include <QPainter>

AlphaImage::AlphaImage(QWidget *parent) : ClickableLabel(QString(), parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool AlphaImage::loadPicture(const QString &path)
{
    QPixmap picture;
    if (!picture.load(path))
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
    painter.drawPixmap(rect(), m_picture);
}
