#pragma once

#include <QObject>

class QIcon;

// The program's icon in the desktop's notification area, and the button releases on it.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // False where the desktop has no notification area to put an icon in.
    virtual bool isAvailable() const = 0;
    virtual void showIcon(const QIcon &icon) = 0;
    virtual void setTip(const QString &tip) = 0;
    virtual void hideIcon() = 0;

Q_SIGNALS:
    void leftButtonReleased();
    void rightButtonReleased();
};
