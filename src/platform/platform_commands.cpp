/*
 * Builds the commands that open an address or start a program but runs nothing itself; openAddress
 * goes by m_os, not by the platform compiled for.
 */
#include "platform_commands.h"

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

    // fromUserInput supplies a missing scheme: a bare host name becomes an http address and passes
    // the list below, while an absolute file path becomes a file address and gives std::nullopt.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    static const QStringList openable = {QStringLiteral("http"), QStringLiteral("https"),
                                         QStringLiteral("ftp"), QStringLiteral("mailto")};
    if (!url.isValid() || !openable.contains(url.scheme().toLower()))
        return std::nullopt;
    return LaunchCommand{QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)},
                         ShowMode::MinimizedWithFocus};
}

LaunchCommand PlatformCommands::startProgram(const QString &executable) const
{
    return LaunchCommand{executable, {}, ShowMode::Normal};
}
