#pragma once

#include "platform/tray_icon.h"

#include <QSystemTrayIcon>

// The notification-area icon of the desktop Qt runs on.
class QtTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent);

    bool isAvailable() const override;
    void showIcon(const QIcon &icon) override;
    void setTip(const QString &tip) override;
    void hideIcon() override;

private:
    QSystemTrayIcon m_icon;
};
