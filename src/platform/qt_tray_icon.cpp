#include "platform/qt_tray_icon.h"

QtTrayIcon::QtTrayIcon(QObject *parent) : TrayIcon(parent)
{
    // Qt reports a left click as Trigger and a right one as Context, on the release where the
    // desktop tells releases apart; a double click brings a Trigger first, which is all it needs.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT leftButtonReleased();
        else if (reason == QSystemTrayIcon::Context)
            Q_EMIT rightButtonReleased();
    });
}

bool QtTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::showIcon(const QIcon &icon)
{
    m_icon.setIcon(icon);
    m_icon.show();
}

void QtTrayIcon::setTip(const QString &tip)
{
    m_icon.setToolTip(tip);
}

void QtTrayIcon::hideIcon()
{
    m_icon.hide();
}
