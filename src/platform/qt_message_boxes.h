#pragma once

#include "platform/message_boxes.h"

#include <QPointer>
#include <QWidget>

// Message boxes as Qt's modal QMessageBox, centred on the given window.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void setParentWindow(QWidget *window) { m_parent = window; }

protected:
    Answer show(Form form, const QString &text, const QString &title) override;

private:
    QPointer<QWidget> m_parent;
};
