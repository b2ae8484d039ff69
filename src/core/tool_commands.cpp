/*
 * Picks the command lines that open a desktop tool. toolCommandCandidates builds the vendor page
 * address and hands over to one of two tables: windowsCommand gives a single command,
 * linuxCandidates a list. firstAvailable walks such a list and returns the first entry whose
 * program can be found, so preference lives in the order of the entries alone. Nothing here starts
 * a process or keeps state.
 */
#include "core/tool_commands.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

LaunchCommand windowsCommand(SystemTool tool, const QString &vendorPage)
{
    switch (tool) {
    case SystemTool::Computer:
        // Explorer opens folders that have no path on disk, like this one, by their class id
        // written after "::".
        return {u"EXPLORER.EXE"_s, {u"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"_s}, ShowMode::Normal};
    case SystemTool::WebBrowser:
        // Given a web address, Explorer passes it on to the user's default browser, so no browser
        // has to be named.
        return {u"explorer.exe"_s, {vendorPage}, ShowMode::MinimizedWithFocus};
    case SystemTool::RecycleBin:
        return {u"Explorer"_s, {u"::{645FF040-5081-101B-9F08-00AA002F954E}"_s}, ShowMode::Normal};
    case SystemTool::Network:
        return {u"Explorer"_s, {u"::{208D2C60-3AEA-1069-A2D7-08002B30309D}"_s}, ShowMode::Normal};
    case SystemTool::ControlPanel:
        return {u"rundll32.exe"_s, {u"shell32.dll,Control_RunDLL"_s}, ShowMode::Restored};
    case SystemTool::DisplaySettings:
        return {u"rundll32.exe"_s, {u"shell32.dll,Control_RunDLL"_s, u"desk.cpl,,3"_s}, ShowMode::Restored};
    case SystemTool::Calculator:
        return {u"calc.exe"_s, {}, ShowMode::Normal};
    case SystemTool::Paint:
        return {u"mspaint.exe"_s, {}, ShowMode::Normal};
    case SystemTool::Terminal:
        return {u"cmd.exe"_s, {}, ShowMode::Normal};
    }
    // Each SystemTool value returns above. A new one needs a case here and in linuxCandidates,
    // because arriving at this point is undefined behaviour.
    Q_UNREACHABLE();
}

// The first one installed wins, so each list runs GNOME, KDE, Xfce, MATE, Cinnamon, LXQt, with the
// generic openers last (they start, but may find nothing to open on a bare system); the terminal
// list starts with Debian's choice of the user's default.
QList<LaunchCommand> linuxCandidates(SystemTool tool, const QString &vendorPage)
{
    switch (tool) {
    case SystemTool::Computer:
        return {{u"nautilus"_s, {u"/"_s}},        {u"dolphin"_s, {u"/"_s}},
                {u"thunar"_s, {u"/"_s}},          {u"caja"_s, {u"computer:///"_s}},
                {u"nemo"_s, {u"computer:///"_s}}, {u"pcmanfm-qt"_s, {u"computer:///"_s}},
                {u"xdg-open"_s, {u"/"_s}}};
    case SystemTool::WebBrowser:
        return {{u"xdg-open"_s, {vendorPage}}};
    case SystemTool::RecycleBin:
        return {{u"nautilus"_s, {u"trash:///"_s}},      {u"dolphin"_s, {u"trash:/"_s}},
                {u"thunar"_s, {u"trash:///"_s}},        {u"caja"_s, {u"trash:///"_s}},
                {u"nemo"_s, {u"trash:///"_s}},          {u"pcmanfm-qt"_s, {u"trash:///"_s}},
                {u"gio"_s, {u"open"_s, u"trash:///"_s}}};
    case SystemTool::Network:
        return {{u"nautilus"_s, {u"network:///"_s}},      {u"dolphin"_s, {u"remote:/"_s}},
                {u"thunar"_s, {u"network:///"_s}},        {u"caja"_s, {u"network:///"_s}},
                {u"nemo"_s, {u"network:///"_s}},          {u"pcmanfm-qt"_s, {u"network:///"_s}},
                {u"gio"_s, {u"open"_s, u"network:///"_s}}};
    case SystemTool::ControlPanel:
        return {{u"gnome-control-center"_s, {}}, {u"systemsettings"_s, {}},
                {u"systemsettings5"_s, {}},      {u"xfce4-settings-manager"_s, {}},
                {u"mate-control-center"_s, {}},  {u"cinnamon-settings"_s, {}},
                {u"lxqt-config"_s, {}}};
    case SystemTool::DisplaySettings:
        // KDE's display module is loaded by a helper named after its major version, so both names
        // are listed, the newer first.
        return {{u"gnome-control-center"_s, {u"display"_s}},
                {u"kcmshell6"_s, {u"kcm_kscreen"_s}},
                {u"kcmshell5"_s, {u"kcm_kscreen"_s}},
                {u"xfce4-display-settings"_s, {}},
                {u"mate-display-properties"_s, {}},
                {u"cinnamon-settings"_s, {u"display"_s}},
                {u"lxqt-config-monitor"_s, {}}};
    case SystemTool::Calculator:
        return {{u"gnome-calculator"_s, {}}, {u"kcalc"_s, {}},         {u"galculator"_s, {}},
                {u"mate-calc"_s, {}},        {u"qalculate-gtk"_s, {}}, {u"xcalc"_s, {}}};
    case SystemTool::Paint:
        return {{u"kolourpaint"_s, {}},
                {u"pinta"_s, {}},
                {u"mtpaint"_s, {}},
                {u"gpaint"_s, {}},
                {u"drawing"_s, {}}};
    case SystemTool::Terminal:
        return {{u"x-terminal-emulator"_s, {}}, {u"gnome-terminal"_s, {}}, {u"konsole"_s, {}},
                {u"xfce4-terminal"_s, {}},      {u"mate-terminal"_s, {}},  {u"lxterminal"_s, {}},
                {u"qterminal"_s, {}},           {u"xterm"_s, {}}};
    }
    Q_UNREACHABLE();
}

} // namespace

QList<LaunchCommand> toolCommandCandidates(HostOs os, SystemTool tool, const QString &vendorSiteBase)
{
    // Plain concatenation: without the slash that ends the base, the file name would run into
    // whatever comes before it.
    const QString vendorPage = vendorSiteBase + u"index.htm"_s;
    if (os == HostOs::Windows)
        return {windowsCommand(tool, vendorPage)};
    return linuxCandidates(tool, vendorPage);
}

std::optional<LaunchCommand> firstAvailable(const QList<LaunchCommand> &candidates, const QString &searchPath)
{
    // An empty search path splits into no folders at all, which makes findExecutable fall back to
    // PATH. Keeping empty parts would hand it one empty folder name instead.
    const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const LaunchCommand &candidate : candidates) {
        // The path found serves only as proof; the candidate goes back unchanged, with its bare
        // program name.
        if (!QStandardPaths::findExecutable(candidate.program, folders).isEmpty())
            return candidate;
    }
    return std::nullopt;
}
