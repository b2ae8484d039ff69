#pragma once

#include "core/app_dir.h"
#include "core/platform_commands.h"

class Browser;
class CertificateExceptions;
class Clock;
class DownloadService;
class FileDialogs;
class HttpClient;
class Launcher;
class MessageBoxes;
class SitePermissions;
class Skin;
class TrayIcon;
class WebQuestions;

// Everything the program asks of the world outside it, built once by main() (or by a test with
// its own doubles) and outliving every window, and what the user allowed the sites in this run.
// Every pane and dialog takes it whole, beside the values that are its own.
struct Services
{
    AppDir appDir;
    PlatformCommands commands;
    MessageBoxes &messages;
    FileDialogs &dialogs;
    Launcher &launcher;
    Browser &browser;
    Clock &clock;
    Skin &skin;
    TrayIcon &trayIcon;
    HttpClient &http;
    WebQuestions &questions;
    SitePermissions &permissions;
    CertificateExceptions &certificateExceptions;
    DownloadService &downloads;
};
