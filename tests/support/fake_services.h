#pragma once

#include "browser.h"
#include "fake_clock.h"
#include "recording_launcher.h"
#include "recording_skin.h"
#include "scripted_file_dialogs.h"
#include "scripted_message_boxes.h"
#include "services.h"
#include "temp_app_dir.h"

// Every outside service of the program as a test double, over a program folder of its own.
// Fixtures derive from it, so that a test reaches the doubles as fixture.launcher and so on.
struct FakeServices
{
    explicit FakeServices(TempAppDir::Content content = TempAppDir::Content::Empty,
                          HostOs os = HostOs::Windows, FixedSettings fixed = {});

    TempAppDir dir;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    RecordingLauncher launcher;
    FakeClock clock;
    RecordingSkin skin;
    Browser browser;
    Services services;
};
