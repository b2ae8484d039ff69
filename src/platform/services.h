#pragma once

#include "core/app_dir.h"
#include "platform/fixed_settings.h"

class Browser;
class Clock;
class FileDialogs;
class Launcher;
class MessageBoxes;
class Skin;

// Everything the program asks of the world outside it, built once by main() (or by a test with
// its own doubles) and handed to the main window.
struct Services
{
    AppDir appDir;
    FixedSettings fixed;
    MessageBoxes &messages;
    FileDialogs &dialogs;
    Launcher &launcher;
    Browser &browser;
    Clock &clock;
    Skin &skin;
};
