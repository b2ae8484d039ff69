#pragma once

#include "core/platform_commands.h"

class Launcher;
class MessageBoxes;

// Opens addresses in the user's default browser (and "mailto:" addresses in the mail program).
// When that cannot be done the user is told, instead of a click that does nothing.
class Browser
{
public:
    Browser(Launcher &launcher, MessageBoxes &messages, PlatformCommands commands);

    bool open(const QString &address);

private:
    Launcher &m_launcher;
    MessageBoxes &m_messages;
    PlatformCommands m_commands;
};
