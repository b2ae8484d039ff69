/*
 * Turns left-button events into clicked(), at the press or at the release as the trigger says,
 * with m_pressed carrying the press over to its release.
 */
#include "platform/clickable_label.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent, Trigger trigger)
    : QLabel(text, parent), m_trigger(trigger)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT pointerMoved();
    event->accept();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Pressing another button during a left press clears this, so the left release then counts as
    // no click.
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed && m_trigger == Trigger::Press)
        Q_EMIT clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // As with a button, a click counts only when the button comes up over the label.
    const bool click = m_pressed && m_trigger == Trigger::Click && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}
