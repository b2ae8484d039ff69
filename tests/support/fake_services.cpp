#include "support/fake_services.h"

FakeServices::FakeServices(TempAppDir::Content content, HostOs os, FixedSettings fixed)
    : dir(content),
      browser(launcher, messages, PlatformCommands(os)), services{dir.appDir(), std::move(fixed),
                                                                  messages,     dialogs,
                                                                  launcher,     browser,
                                                                  clock,        skin}
{
}
