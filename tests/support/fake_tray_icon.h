#pragma once

#include "platform/tray_icon.h"

#include <QIcon>
#include <QTest>

// A notification area that records what the program did with its icon, and clicks on request.
class FakeTrayIcon final : public TrayIcon
{
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;

    bool available = true;
    bool shown = false;
    int timesShown = 0;
    QString tip;

    bool isAvailable() const override { return available; }
    void showIcon(const QIcon &icon) override
    {
        QVERIFY(!icon.isNull());
        shown = true;
        ++timesShown;
    }
    void setTip(const QString &text) override { tip = text; }
    void hideIcon() override { shown = false; }

    // Parts of the program that listen to the left button.
    int leftButtonListeners() const { return receivers(SIGNAL(leftButtonReleased())); }
    void releaseLeft() { Q_EMIT leftButtonReleased(); }
    void releaseRight() { Q_EMIT rightButtonReleased(); }
};
