/*
 * Wires the test doubles together and bundles them into the Services that the code under test
 * receives. Each with() builds a fresh bundle in which only the named services differ and the rest
 * are the fixture's own objects.
 */
#include "support/fake_services.h"

FakeServices::FakeServices(TempAppDir::Content content)
    : dir(content), browser(launcher, messages, commands),
      downloads(dir.appDir(), messages, dialogs, launcher, commands, clock),
      services(servicesWith(dir.appDir(), messages, dialogs, browser, clock))
{
    // As on the test platform, which has no notification area: hiding the window minimises it.
    trayIcon.available = false;
}

// The values fill Services by position, so their order has to follow its fields.
Services FakeServices::servicesWith(const AppDir &appDir, MessageBoxes &someMessages,
                                    FileDialogs &someDialogs, Browser &someBrowser, Clock &someClock)
{
    return {appDir, commands, someMessages, someDialogs, launcher,    someBrowser,           someClock,
            skin,   trayIcon, http,         questions,   permissions, certificateExceptions, downloads};
}

// Only the bundle's entries change: the browser and the download service in it were built over the
// fixture's own message boxes.
Services FakeServices::with(MessageBoxes &otherMessages, FileDialogs &otherDialogs)
{
    return servicesWith(services.appDir, otherMessages, otherDialogs, browser, clock);
}

Services FakeServices::with(Browser &otherBrowser)
{
    return servicesWith(services.appDir, messages, dialogs, otherBrowser, clock);
}

Services FakeServices::with(Clock &otherClock)
{
    return servicesWith(services.appDir, messages, dialogs, browser, otherClock);
}

LaunchCommand FakeServices::opening(const QString &address) const
{
    return commands.openAddress(address).value();
}
