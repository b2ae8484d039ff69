#pragma once

#include <QString>
#include <QStringList>

// How the window of a started program first appears (the Windows show codes; other desktops
// leave the choice to the window manager).
enum class ShowMode
{
    Normal = 1,
    MinimizedWithFocus = 2,
    Restored = 9
};

// A program and its arguments, each argument handed over as it stands: nothing goes through a
// shell, so no character of an argument can start another command.
struct LaunchCommand
{
    QString program;
    QStringList arguments;
    ShowMode show = ShowMode::Normal;

    bool operator==(const LaunchCommand &) const = default;
};
