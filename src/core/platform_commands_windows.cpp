/*
 * Supplies the Windows data that PlatformCommands works from: the programs that open addresses,
 * text files and folders, and one command for each system tool. With AsWritten, toolCommand takes
 * the first candidate without a lookup, so the search path plays no part. The web browser entry
 * has no arguments here because toolCandidates appends the page to its own copy of the list.
 */
#include "core/platform_commands.h"

using namespace Qt::StringLiterals;

// The program's own command lines, each tool exactly one.
const PlatformCommands::Table &PlatformCommands::windowsTable()
{
    // Built on the first call and kept until the program ends, since PlatformCommands holds a
    // pointer to it.
    static const Table table{
        .addressOpener = u"explorer.exe"_s,
        .textEditor = u"notepad.exe"_s,
        .fileManager = u"explorer.exe"_s,
        .pathSeparator = u'\\',
        .toolLookup = ToolLookup::AsWritten,
        .tools =
            {
                {SystemTool::Computer,
                 {{u"EXPLORER.EXE"_s, {u"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"_s}, ShowMode::Normal}}},
                {SystemTool::WebBrowser, {{u"explorer.exe"_s, {}, ShowMode::MinimizedWithFocus}}},
                {SystemTool::RecycleBin,
                 {{u"Explorer"_s, {u"::{645FF040-5081-101B-9F08-00AA002F954E}"_s}, ShowMode::Normal}}},
                {SystemTool::Network,
                 {{u"Explorer"_s, {u"::{208D2C60-3AEA-1069-A2D7-08002B30309D}"_s}, ShowMode::Normal}}},
                {SystemTool::ControlPanel,
                 {{u"rundll32.exe"_s, {u"shell32.dll,Control_RunDLL"_s}, ShowMode::Restored}}},
                {SystemTool::DisplaySettings,
                 {{u"rundll32.exe"_s,
                   {u"shell32.dll,Control_RunDLL"_s, u"desk.cpl,,3"_s},
                   ShowMode::Restored}}},
                {SystemTool::Calculator, {{u"calc.exe"_s, {}, ShowMode::Normal}}},
                {SystemTool::Paint, {{u"mspaint.exe"_s, {}, ShowMode::Normal}}},
                {SystemTool::Terminal, {{u"cmd.exe"_s, {}, ShowMode::Normal}}},
            },
    };
    return table;
}
