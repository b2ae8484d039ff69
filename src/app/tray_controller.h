#pragma once

#include "platform/muted_views.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TrayIcon;
struct Services;

// The boss key and the notification-area icon: F10, pressed in any window of the program, hides
// the main window and every other window of the program behind the icon, whose left button brings
// them all back and whose right button pops up the program menu 程序菜单, which this controller
// owns. The icon exists only while the window is hidden. The program's web views are silent while
// the windows are away.
class TrayController final : public QObject
{
    Q_OBJECT
public:
    // What the program menu does beyond this controller's own work.
    struct MenuActions
    {
        std::function<void()> openSettings;  // 程序设置, without blocking
        std::function<void()> closeSettings; // the dialog openSettings opened, if it is open
    };

    // The window and the services must outlive the controller.
    TrayController(QWidget &mainWindow, const Services &services, QString vendorSiteBase,
                   MenuActions actions);

    // Shows the icon with the window's icon and listens to its buttons; once only, however often
    // the window is hidden.
    void AddTrayIcon();
    void SetTrayTip(const QString &text);
    // Removes the icon and stops listening to it; nothing happens when there is none.
    void RemoveTrayIcon();
    // Shows the window and removes the icon, or hides the window behind the icon. The program's
    // other open windows go and come back with it; a modal dialog or message box stays modal and
    // keeps waiting for its answer. Where the desktop has no notification area, hiding minimises
    // instead, so that every window stays in reach. Hiding mutes every web view; the return gives
    // back the sound of those it muted.
    void ShowOrHideMain(bool show);
    // Brings the windows back from the icon or the taskbar and to the front.
    void bringBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggleFromMenu();
    void putAwayOtherWindows(bool minimise);
    void bringOtherWindowsBack();

    QWidget &m_window;
    TrayIcon &m_icon;
    MenuActions m_actions;
    QMenu *m_menu; // menu 程序菜单
    QAction *m_yx; // 隐藏程序 / 显示程序
    bool m_iconShown = false;
    // The program's other windows that went with the main window, in the order they were made.
    struct PutAway
    {
        QPointer<QWidget> window;
        bool minimised; // minimised rather than hidden, without a notification area
    };
    QList<PutAway> m_putAway;
    MutedViews m_mutedViews;
    QMetaObject::Connection m_leftRelease;
    QMetaObject::Connection m_rightRelease;
};
