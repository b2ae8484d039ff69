#pragma once

#include "core/launch_command.h"

#include <optional>

enum class HostOs
{
    Windows,
    Linux
};

// The commands that hand things to the desktop, one table per platform. The table is plain data
// so that every platform's commands can be checked on any host.
class PlatformCommands
{
public:
    explicit PlatformCommands(HostOs os) : m_os(os) {}

    static HostOs currentOs();

    HostOs os() const { return m_os; }

    // Opens a web or mail address in the desktop's default program, the address as one argument.
    // Only http, https, ftp and mailto addresses are handed over, on every platform, so that an
    // address can never make the desktop run a local program; anything else gives std::nullopt.
    std::optional<LaunchCommand> openAddress(const QString &address) const;

    // Opens a text file in the desktop's plain-text editor, in a normal window, the path as one argument.
    LaunchCommand editTextFile(const QString &path) const;

    // Opens a folder in the desktop's file manager, in a normal window, the path as one argument.
    LaunchCommand openFolder(const QString &path) const;

    // Starts a program file again, as the restart after new settings does.
    LaunchCommand startProgram(const QString &executable) const;

private:
    // A file or folder given to a Windows program, or to the desktop's own opener elsewhere.
    LaunchCommand handToDesktop(const QString &windowsProgram, const QString &path) const;

    HostOs m_os;
};
