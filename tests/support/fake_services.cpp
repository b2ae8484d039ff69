#include "support/fake_services.h"

FakeServices::FakeServices(TempAppDir::Content content, HostOs os)
    : dir(content), browser(launcher, messages, PlatformCommands(os, programs.path())),
      services{dir.appDir(), PlatformCommands(os, programs.path()),
               messages,     dialogs,
               launcher,     browser,
               clock,        skin,
               trayIcon,     http}
{
    // As on the test platform, which has no notification area: hiding the window minimises it.
    trayIcon.available = false;
}

LaunchCommand FakeServices::opening(const QString &address) const
{
    return services.commands.openAddress(address).value();
}
