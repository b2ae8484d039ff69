#pragma once

#include "core/system_clock.h"
#include "downloads/download_service.h"
#include "platform/browser.h"
#include "platform/certificate_exceptions.h"
#include "platform/http_client.h"
#include "platform/palette_skin.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_tray_icon.h"
#include "platform/qt_web_questions.h"
#include "platform/services.h"
#include "platform/site_permissions.h"

class QWidget;

// The real adapters of the program, built once in the order they need each other and outliving
// every window made from services(). Made after the application object and the web engine's start:
// the tray icon needs the one, and the downloads watch the engine's default profile. The launcher
// is the caller's, so that a benchmark can start the real window without starting programs.
class ProgramServices
{
public:
    ProgramServices(const AppDir &appDir, Launcher &launcher);
    ProgramServices(const ProgramServices &) = delete;
    ProgramServices &operator=(const ProgramServices &) = delete;

    const Services &services() const { return m_services; }

    // Message boxes, file dialogs and the downloads' window and question are shown over this window.
    void setParentWindow(QWidget *window);

private:
    QtMessageBoxes m_messages;
    QtFileDialogs m_dialogs;
    SystemClock m_clock;
    PaletteSkin m_skin;
    QtTrayIcon m_trayIcon{nullptr};
    HttpClient m_http;
    QtWebQuestions m_questions;
    SitePermissions m_permissions;
    CertificateExceptions m_certificateExceptions;
    const PlatformCommands m_commands{PlatformCommands::currentOs()};
    Browser m_browser;
    DownloadService m_downloads;
    const Services m_services;
};
