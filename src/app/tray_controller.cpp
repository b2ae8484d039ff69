#include "app/tray_controller.h"

#include "platform/bring_to_front.h"
#include "platform/browser.h"
#include "platform/popup_menu.h"
#include "platform/services.h"
#include "platform/tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// The tray's tool tip holds at most this many characters.
constexpr qsizetype TipLength = 64;

} // namespace

TrayController::TrayController(QWidget &mainWindow, const Services &services, QString vendorSiteBase,
                               MenuActions actions)
    : QObject(&mainWindow), m_window(mainWindow), m_icon(services.trayIcon), m_actions(std::move(actions))
{
    m_menu = popupMenu(&mainWindow, "menu", "程序菜单",
                       {{"yx", "隐藏程序"},
                        {nullptr, "-"},
                        {"cxsz", "程序设置"},
                        {nullptr, "-"},
                        {"fwgw", "访问官网"},
                        {nullptr, "-"},
                        {"endd", "退出程序"}});
    m_yx = m_menu->findChild<QAction *>(QStringLiteral("yx"));
    connect(m_yx, &QAction::triggered, this, &TrayController::toggleFromMenu);
    connect(m_menu->findChild<QAction *>(QStringLiteral("cxsz")), &QAction::triggered, this,
            [this] { m_actions.openSettings(); });
    connect(m_menu->findChild<QAction *>(QStringLiteral("fwgw")), &QAction::triggered, this,
            [&browser = services.browser, site = std::move(vendorSiteBase)] { browser.open(site); });
    connect(m_menu->findChild<QAction *>(QStringLiteral("endd")), &QAction::triggered, &m_window,
            &QWidget::close);
    // Seen by the whole program before any control: F10 works in every window and whichever control
    // has the focus, a web view's too, which would otherwise take the key for itself.
    qApp->installEventFilter(this);
}

void TrayController::AddTrayIcon()
{
    if (m_iconShown)
        return;
    m_iconShown = true;
    m_leftRelease = connect(&m_icon, &TrayIcon::leftButtonReleased, this, [this] { ShowOrHideMain(true); });
    m_rightRelease =
        connect(&m_icon, &TrayIcon::rightButtonReleased, this, [this] { m_menu->popup(QCursor::pos()); });
    m_icon.showIcon(m_window.windowIcon());
}

void TrayController::SetTrayTip(const QString &text)
{
    m_icon.setTip(text.left(TipLength));
}

void TrayController::RemoveTrayIcon()
{
    if (!m_iconShown)
        return;
    m_iconShown = false;
    disconnect(m_leftRelease);
    disconnect(m_rightRelease);
    m_icon.hideIcon();
}

void TrayController::ShowOrHideMain(bool show)
{
    if (show) {
        // Minimised where no notification area took the window.
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
        m_window.show();
        bringOtherWindowsBack();
        RemoveTrayIcon();
        m_mutedViews.restore();
        return;
    }
    m_mutedViews.muteAll();
    if (!m_icon.isAvailable()) {
        putAwayOtherWindows(true);
        m_window.showMinimized();
        return;
    }
    putAwayOtherWindows(false);
    m_window.hide();
    AddTrayIcon();
    SetTrayTip(m_window.windowTitle());
}

void TrayController::bringBack()
{
    ShowOrHideMain(true);
    // A dialog still waiting for its answer stays in front of the window it blocks.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = &m_window;
    bringToFront(*front);
}

void TrayController::putAwayOtherWindows(bool minimise)
{
    // A menu or a list that is open is dropped, as a click elsewhere would drop it.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QToolTip::hideText();
    // Hidden at the level of the platform window, since hiding a dialog itself would end its
    // exec(). The modal ones go from the top, so that they come back in the order they were opened
    // and each is again modal over the one below it; hidden, they block nothing meanwhile, so the
    // program menu still works.
    QList<PutAway> modal;
    if (!minimise) {
        while (QWidget *window = QApplication::activeModalWidget()) {
            if (window == &m_window || !window->windowHandle())
                break;
            window->windowHandle()->hide();
            modal.prepend({window, false});
        }
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Neither a pop-up or tip nor the notification icon's own window, where the desktop embeds
        // one.
        if (window == &m_window || !window->isVisible() || !window->windowHandle() ||
            window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
            window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            continue;
        if (!minimise) {
            window->windowHandle()->hide();
            m_putAway.append({window, false});
        } else if (!window->isMinimized()) {
            window->showMinimized();
            m_putAway.append({window, true});
        }
    }
    m_putAway.append(modal);
}

void TrayController::bringOtherWindowsBack()
{
    const QList<PutAway> windows = std::exchange(m_putAway, {});
    for (const PutAway &putAway : windows) {
        if (!putAway.window)
            continue;
        if (putAway.minimised)
            putAway.window->setWindowState(putAway.window->windowState() & ~Qt::WindowMinimized);
        else if (QWindow *handle = putAway.window->windowHandle())
            handle->show();
    }
}

void TrayController::toggleFromMenu()
{
    if (m_yx->text() == QStringLiteral("隐藏程序")) {
        ShowOrHideMain(false);
        m_yx->setText(QStringLiteral("显示程序"));
        return;
    }
    m_yx->setText(QStringLiteral("隐藏程序"));
    ShowOrHideMain(true);
    m_actions.closeSettings();
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // Minimised without a notification area, the windows come back with the main window, also
    // when the desktop's taskbar brings it back: a dialog left minimised would block it unseen.
    if (watched == &m_window && event->type() == QEvent::WindowStateChange && !m_window.isMinimized()) {
        if (!m_putAway.isEmpty())
            bringOtherWindowsBack();
        m_mutedViews.restore();
    }
    // The key reaches a window's platform window first, then the control; only the control
    // counts, so that one press hides once.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_F10)
        return false;
    ShowOrHideMain(false);
    return true;
}
