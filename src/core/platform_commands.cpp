#include "core/platform_commands.h"

#include <QUrl>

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

} // namespace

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
    const QString program =
        m_os == HostOs::Windows ? QStringLiteral("explorer.exe") : QStringLiteral("xdg-open");
    return LaunchCommand{program, {*argument}, ShowMode::MinimizedWithFocus};
}

LaunchCommand PlatformCommands::editTextFile(const QString &path) const
{
    return handToDesktop(QStringLiteral("notepad.exe"), path);
}

LaunchCommand PlatformCommands::openFolder(const QString &path) const
{
    return handToDesktop(QStringLiteral("explorer.exe"), path);
}

LaunchCommand PlatformCommands::handToDesktop(const QString &windowsProgram, const QString &path) const
{
    if (m_os == HostOs::Windows) {
        QString nativePath = path;
        nativePath.replace(u'/', u'\\');
        return LaunchCommand{windowsProgram, {nativePath}, ShowMode::Normal};
    }
    return LaunchCommand{QStringLiteral("xdg-open"), {path}, ShowMode::Normal};
}

LaunchCommand PlatformCommands::startProgram(const QString &executable) const
{
    return LaunchCommand{executable, {}, ShowMode::Normal};
}
