#include "platform/browser.h"

#include "platform/launcher.h"
#include "platform/message_boxes.h"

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
    const std::optional<LaunchCommand> command = m_commands.openAddress(address);
    return command && start(*command, address);
}

bool Browser::start(const LaunchCommand &command, const QString &address)
{
    if (m_launcher.start(command))
        return true;
    m_messages.warning(QStringLiteral("无法启动浏览器打开“%1”，请检查系统的默认浏览器设置。").arg(address));
    return false;
}
