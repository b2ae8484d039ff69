#include "core/platform_commands.h"

#include <QUrl>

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
    if (m_os == HostOs::Windows)
        return LaunchCommand{QStringLiteral("explorer.exe"), {address}, ShowMode::MinimizedWithFocus};

    // An address with its scheme goes over exactly as written (a search URL keeps every escape);
    // one without is read the way a browser's address bar would read it.
    const QString written = address.trimmed();
    const bool hasScheme = !QUrl(written).scheme().isEmpty();
    const QUrl url = hasScheme ? QUrl(written) : QUrl::fromUserInput(written);
    static const QStringList openable = {QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("ftp"), QStringLiteral("mailto")};
    if (!url.isValid() || !openable.contains(url.scheme().toLower()))
        return std::nullopt;
    return LaunchCommand{QStringLiteral("xdg-open"),
                         {hasScheme ? written : url.toString(QUrl::FullyEncoded)},
                         ShowMode::MinimizedWithFocus};
}

LaunchCommand PlatformCommands::startProgram(const QString &executable) const
{
    return LaunchCommand{executable, {}, ShowMode::Normal};
}
