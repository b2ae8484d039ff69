#pragma once

#include <QLabel>

// A label that acts on the left button: on the press itself (a link of the link panel) or on a
// click, a press and release over it (a picture, a link of a dialog). It reports the pointer
// moving over it and keeps its pointer events from the widget below.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Trigger
    {
        Press,
        Click
    };

    explicit ClickableLabel(const QString &text = {}, QWidget *parent = nullptr,
                            Trigger trigger = Trigger::Click);

Q_SIGNALS:
    void clicked();
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Trigger m_trigger;
    bool m_pressed = false;
};
