#include "support/fake_services.h"

FakeServices::FakeServices(TempAppDir::Content content)
    : dir(content), browser(launcher, messages, commands),
      downloads(dir.appDir(), messages, dialogs, launcher, commands, clock), services{dir.appDir(),
                                                                                      commands,
                                                                                      messages,
                                                                                      dialogs,
                                                                                      launcher,
                                                                                      browser,
                                                                                      clock,
                                                                                      skin,
                                                                                      trayIcon,
                                                                                      http,
                                                                                      questions,
                                                                                      permissions,
                                                                                      certificateExceptions,
                                                                                      downloads}
{
    // As on the test platform, which has no notification area: hiding the window minimises it.
    trayIcon.available = false;
}

Services FakeServices::with(MessageBoxes &otherMessages, FileDialogs &otherDialogs)
{
    return {services.appDir,
            commands,
            otherMessages,
            otherDialogs,
            launcher,
            browser,
            clock,
            skin,
            trayIcon,
            http,
            questions,
            permissions,
            certificateExceptions,
            downloads};
}

Services FakeServices::with(Browser &otherBrowser)
{
    return {services.appDir,
            commands,
            messages,
            dialogs,
            launcher,
            otherBrowser,
            clock,
            skin,
            trayIcon,
            http,
            questions,
            permissions,
            certificateExceptions,
            downloads};
}

Services FakeServices::with(Clock &otherClock)
{
    return {services.appDir,
            commands,
            messages,
            dialogs,
            launcher,
            browser,
            otherClock,
            skin,
            trayIcon,
            http,
            questions,
            permissions,
            certificateExceptions,
            downloads};
}

LaunchCommand FakeServices::opening(const QString &address) const
{
    return commands.openAddress(address).value();
}
