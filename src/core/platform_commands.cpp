#include "core/platform_commands.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// The address as the desktop gets it, or nothing when it is not a web or mail address, so that
// an address can never make the desktop run a local program. An address with its scheme goes over
// exactly as written (a search URL keeps every escape); one without is read the way a browser's
// address bar would read it.
std::optional<QString> webOrMailAddress(const QString &address)
{
    const QString written = address.trimmed();
    const bool hasScheme = !QUrl(written).scheme().isEmpty();
    const QUrl url = hasScheme ? QUrl(written) : QUrl::fromUserInput(written);
    static const QStringList openable = {QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("ftp"), QStringLiteral("mailto")};
    if (!url.isValid() || !openable.contains(url.scheme().toLower()))
        return std::nullopt;
    return hasScheme ? written : url.toString(QUrl::FullyEncoded);
}

std::optional<LaunchCommand> firstInstalled(const QList<LaunchCommand> &candidates, const QString &searchPath)
{
    const QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const LaunchCommand &candidate : candidates) {
        if (!QStandardPaths::findExecutable(candidate.program, folders).isEmpty())
            return candidate;
    }
    return std::nullopt;
}

} // namespace

PlatformCommands::PlatformCommands(HostOs os, const QString &searchPath)
    : m_table(os == HostOs::Windows ? &windowsTable() : &linuxTable()), m_searchPath(searchPath)
{
}

HostOs PlatformCommands::currentOs()
{
#ifdef Q_OS_WIN
    return HostOs::Windows;
#else
    return HostOs::Linux;
#endif
}

std::optional<LaunchCommand> PlatformCommands::openAddress(const QString &address) const
{
    const std::optional<QString> argument = webOrMailAddress(address);
    if (!argument)
        return std::nullopt;
    return LaunchCommand{m_table->addressOpener, {*argument}, ShowMode::MinimizedWithFocus};
}

LaunchCommand PlatformCommands::editTextFile(const QString &path) const
{
    return handTo(m_table->textEditor, path);
}

LaunchCommand PlatformCommands::openFolder(const QString &path) const
{
    return handTo(m_table->fileManager, path);
}

LaunchCommand PlatformCommands::openFile(const QString &path) const
{
    // The file manager of both platforms opens a file as a double click on it would.
    return handTo(m_table->fileManager, path);
}

LaunchCommand PlatformCommands::handTo(const QString &program, const QString &path) const
{
    QString nativePath = path;
    nativePath.replace(u'/', m_table->pathSeparator);
    return LaunchCommand{program, {nativePath}, ShowMode::Normal};
}

LaunchCommand PlatformCommands::startProgram(const QString &executable) const
{
    return LaunchCommand{executable, {}, ShowMode::Normal};
}

QList<LaunchCommand> PlatformCommands::toolCandidates(SystemTool tool, const QString &vendorSiteBase) const
{
    const auto row = std::ranges::find(m_table->tools, tool, &Tool::tool);
    if (row == m_table->tools.end())
        return {};
    QList<LaunchCommand> candidates = row->candidates;
    if (tool == SystemTool::WebBrowser) {
        for (LaunchCommand &candidate : candidates)
            candidate.arguments.append(vendorSiteBase + QStringLiteral("index.htm"));
    }
    return candidates;
}

std::optional<LaunchCommand> PlatformCommands::toolCommand(SystemTool tool,
                                                           const QString &vendorSiteBase) const
{
    const QList<LaunchCommand> candidates = toolCandidates(tool, vendorSiteBase);
    if (m_table->toolLookup == ToolLookup::FirstInstalled)
        return firstInstalled(candidates, m_searchPath);
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.first();
}
