#pragma once

#include <QPushButton>

// A push button whose caption wraps over as many lines as the button is tall, for a caption
// longer than one line.
class WrappingButton final : public QPushButton
{
    Q_OBJECT
public:
    WrappingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
