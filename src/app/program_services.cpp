#include "app/program_services.h"

#include <QWebEngineProfile>

ProgramServices::ProgramServices(const AppDir &appDir, Launcher &launcher)
    : m_browser(launcher, m_messages, m_commands),
      m_downloads(appDir, m_messages, m_dialogs, launcher, m_commands, m_clock),
      m_services(appDir, m_commands, m_messages, m_dialogs, launcher, m_browser, m_clock, m_skin, m_trayIcon,
                 m_http, m_questions, m_permissions, m_certificateExceptions, m_downloads)
{
    // Every view and every window a page opens shares the default profile, and so its downloads.
    m_downloads.watch(*QWebEngineProfile::defaultProfile());
}

void ProgramServices::setParentWindow(QWidget *window)
{
    m_messages.setParentWindow(window);
    m_dialogs.setParentWindow(window);
    m_downloads.setParentWindow(window);
}
