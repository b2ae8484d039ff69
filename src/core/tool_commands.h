#pragma once

#include "core/launch_command.h"
#include "core/platform_commands.h"

#include <QList>

#include <optional>

// The system tools that the tools pane starts.
enum class SystemTool
{
    Computer,
    WebBrowser,
    RecycleBin,
    Network,
    ControlPanel,
    DisplaySettings,
    Calculator,
    Paint,
    Terminal
};

// The commands that start a tool: on Windows exactly one, the system's own command line; on Linux
// the nearest equivalents of the common desktops, in order of preference. The web browser tool
// opens the vendor's page "index.htm".
QList<LaunchCommand> toolCommandCandidates(HostOs os, SystemTool tool, const QString &vendorSiteBase);

// The first candidate whose program is installed. The search path is a list of folders in the
// form of PATH; empty means the system's own PATH.
std::optional<LaunchCommand> firstAvailable(const QList<LaunchCommand> &candidates,
                                            const QString &searchPath = {});
