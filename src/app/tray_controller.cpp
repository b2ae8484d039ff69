#include "app/tray_controller.h"

#include "platform/browser.h"
#include "platform/popup_menu.h"
#include "platform/tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

// The tray's tool tip holds at most this many characters.
constexpr qsizetype TipLength = 64;

} // namespace

TrayController::TrayController(QWidget &mainWindow, TrayIcon &icon, Browser &browser, QString vendorSiteBase,
                               MenuActions actions)
    : QObject(&mainWindow), m_window(mainWindow), m_icon(icon), m_actions(std::move(actions))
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
            [&browser, site = std::move(vendorSiteBase)] { browser.open(site); });
    connect(m_menu->findChild<QAction *>(QStringLiteral("endd")), &QAction::triggered, &m_window,
            &QWidget::close);
    // Seen by the whole program before any control: F10 works whichever control has the focus,
    // a web view's too, which would otherwise take the key for itself.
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
        RemoveTrayIcon();
        return;
    }
    if (!m_icon.isAvailable()) {
        m_window.showMinimized();
        return;
    }
    m_window.hide();
    AddTrayIcon();
    SetTrayTip(m_window.windowTitle());
}

void TrayController::bringBack()
{
    ShowOrHideMain(true);
    m_window.raise();
    m_window.activateWindow();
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
    // The key reaches the window's platform window first, then the control; only the control
    // counts, so that one press hides once.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_F10 ||
        static_cast<QWidget *>(watched)->window() != &m_window)
        return false;
    ShowOrHideMain(false);
    return true;
}
