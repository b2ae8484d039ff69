#include "support/fake_services.h"

FakeServices::FakeServices(TempAppDir::Content content, HostOs os)
    : dir(content),
      browser(launcher, messages, PlatformCommands(os)), services{dir.appDir(), PlatformCommands(os),
                                                                  messages,     dialogs,
                                                                  launcher,     browser,
                                                                  clock,        skin}
{
}
