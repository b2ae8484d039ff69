/*
 * Turns an address into a launch command and starts it, with a message box when that fails. open()
 * and openFromPage() share start() and differ only for an address that yields no command: the
 * first always warns, the second only for another program's scheme.
 */
#include "platform/browser.h"

#include "platform/launcher.h"
#include "platform/message_boxes.h"

#include <QUrl>

namespace {

// A scheme that names another program rather than something a page shows or runs; a single letter
// is a Windows drive.
bool isAnotherProgramsScheme(const QString &address)
{
    static const QStringList pageSchemes = {QStringLiteral("file"),  QStringLiteral("javascript"),
                                            QStringLiteral("about"), QStringLiteral("data"),
                                            QStringLiteral("blob"),  QStringLiteral("qrc")};
    const QString scheme = QUrl(address).scheme().toLower();
    // "C:/a.txt" has the one-letter scheme "c" and gives false, as does an address with no scheme;
    // "thunder:x" gives true.
    return scheme.size() > 1 && !pageSchemes.contains(scheme);
}

} // namespace

Browser::Browser(Launcher &launcher, MessageBoxes &messages, PlatformCommands commands)
    : m_launcher(launcher), m_messages(messages), m_commands(commands)
{
}

bool Browser::open(const QString &address)
{
    const std::optional<LaunchCommand> command = m_commands.openAddress(address);
    if (!command) {
        m_messages.warning(QStringLiteral("无法打开“%1”：这不是一个网页或邮件地址。").arg(address));
        return false;
    }
    return start(*command, address);
}

bool Browser::openFromPage(const QString &address)
{
    if (const std::optional<LaunchCommand> command = m_commands.openAddress(address))
        return start(*command, address);
    if (isAnotherProgramsScheme(address))
        m_messages.warning(QStringLiteral("无法打开“%1”：Velbrin 只能打开网页地址和邮件地址。").arg(address));
    // Page schemes such as "javascript" end here without a message; an "http" address that yields
    // no command has been warned about, as "http" is not in the list.
    return false;
}

bool Browser::start(const LaunchCommand &command, const QString &address)
{
    if (m_launcher.start(command))
        return true;
    m_messages.warning(QStringLiteral("无法启动浏览器打开“%1”，请检查系统的默认浏览器设置。").arg(address));
    return false;
}
