#pragma once

#include "core/launch_command.h"

#include <QList>

#include <optional>

enum class HostOs
{
    Windows,
    Linux
};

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

// The commands that hand things to the desktop and start its tools, one table per platform. Every
// platform's table is built on every host, as plain data, so that each can be checked anywhere;
// the program runs the table of currentOs().
class PlatformCommands
{
public:
    // How a platform picks the command of a tool among its candidates.
    enum class ToolLookup
    {
        AsWritten,     // the system's own command line, run as it stands and never looked up
        FirstInstalled // the first candidate whose program is found in the search path
    };

    struct Tool
    {
        SystemTool tool;
        QList<LaunchCommand> candidates; // in order of preference
    };

    // One platform's commands. The candidates of the web browser tool get the vendor's page as
    // their last argument.
    struct Table
    {
        QString addressOpener;
        QString textEditor;
        QString fileManager;
        QChar pathSeparator; // of the paths handed to the text editor and the file manager
        ToolLookup toolLookup;
        QList<Tool> tools;
    };

    // The programs of the tools are looked up in searchPath, a list of folders in the form of
    // PATH; empty means the system's own PATH.
    explicit PlatformCommands(HostOs os, const QString &searchPath = {});

    static HostOs currentOs();

    const Table &table() const { return *m_table; }

    // Opens a web or mail address in the desktop's default program, the address as one argument.
    // Only http, https, ftp and mailto addresses are handed over, on every platform, so that an
    // address can never make the desktop run a local program; anything else gives std::nullopt.
    std::optional<LaunchCommand> openAddress(const QString &address) const;

    // Opens a text file in the desktop's plain-text editor, in a normal window, the path as one argument.
    LaunchCommand editTextFile(const QString &path) const;

    // Opens a folder in the desktop's file manager, in a normal window, the path as one argument.
    LaunchCommand openFolder(const QString &path) const;

    // Opens a file in the program the desktop has for its kind, the path as one argument.
    LaunchCommand openFile(const QString &path) const;

    // Starts a program file again, as the restart after new settings does.
    LaunchCommand startProgram(const QString &executable) const;

    // Every command that may start the tool, in order of preference. The web browser tool opens
    // the vendor's page "index.htm".
    QList<LaunchCommand> toolCandidates(SystemTool tool, const QString &vendorSiteBase) const;

    // The command that starts the tool by the platform's rule, or std::nullopt when none of its
    // programs is installed.
    std::optional<LaunchCommand> toolCommand(SystemTool tool, const QString &vendorSiteBase) const;

private:
    // Each in the source of its platform.
    static const Table &windowsTable();
    static const Table &linuxTable();

    LaunchCommand handTo(const QString &program, const QString &path) const;

    const Table *m_table;
    QString m_searchPath;
};
