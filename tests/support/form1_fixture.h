#pragma once

#include "browser.h"
#include "fake_clock.h"
#include "form1.h"
#include "local_http_server.h"
#include "recording_launcher.h"
#include "recording_skin.h"
#include "scripted_file_dialogs.h"
#include "scripted_message_boxes.h"
#include "temp_app_dir.h"

#include <memory>

// A main window over test doubles, in its own program folder holding the shipped data, with the
// vendor site served from 127.0.0.1.
struct Form1Fixture
{
    explicit Form1Fixture(TempAppDir::Content content = TempAppDir::Content::ShippedData);

    TempAppDir dir;
    LocalHttpServer vendorSite;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    RecordingLauncher launcher;
    FakeClock clock;
    RecordingSkin skin;
    Browser browser{launcher, messages, PlatformCommands(HostOs::Windows)};
    std::unique_ptr<Services> services;
    std::unique_ptr<Form1> form;

    // Builds the window; the start-up sequence is left to the test.
    Form1 &build();
};
