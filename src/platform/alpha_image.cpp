#include "platform/alpha_image.h"

#include <QMouseEvent>
#include <QPainter>

AlphaImage::AlphaImage(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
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

void AlphaImage::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void AlphaImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void AlphaImage::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release over the picture, as with a button.
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    m_pressed = false;
}
