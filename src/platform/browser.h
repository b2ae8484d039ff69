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

    // An address the program itself was asked to open.
    bool open(const QString &address);

    // An address a web page asked for on the user's click. An address of another program's scheme
    // (tencent:, thunder:) is refused with a message naming it, since the user clicked for it and
    // would otherwise see nothing happen; a local file or a script's address is dropped without a
    // word: no page has any business handing those over.
    bool openFromPage(const QString &address);

private:
    bool start(const LaunchCommand &command, const QString &address);

    Launcher &m_launcher;
    MessageBoxes &m_messages;
    PlatformCommands m_commands;
};
