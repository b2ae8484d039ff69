#pragma once

#include "core/vendor_site.h"
#include "downloads/download_service.h"
#include "platform/browser.h"
#include "platform/certificate_exceptions.h"
#include "platform/http_client.h"
#include "platform/services.h"
#include "platform/site_permissions.h"
#include "support/fake_clock.h"
#include "support/fake_tray_icon.h"
#include "support/recording_launcher.h"
#include "support/recording_skin.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_web_questions.h"
#include "support/temp_app_dir.h"

#include <QTemporaryDir>

// Every outside service of the program as a test double, over a program folder of its own.
// Fixtures derive from it, so that a test reaches the doubles as fixture.launcher and so on.
struct FakeServices
{
    explicit FakeServices(TempAppDir::Content content = TempAppDir::Content::Empty);

    // The command the launcher gets when the browser opens the address.
    LaunchCommand opening(const QString &address) const;
    // The services with these message boxes and file dialogs in the doubles' place, for a test that
    // watches the real ones or a kind of its own. They must outlive what is built from them.
    Services with(MessageBoxes &otherMessages, FileDialogs &otherDialogs);
    // The services with this browser in the double's place.
    Services with(Browser &otherBrowser);
    // The services on this clock instead of the fake one.
    Services with(Clock &otherClock);

    TempAppDir dir;
    // The only folder where the tools' programs are looked up: it holds none until a test puts one there.
    QTemporaryDir programs;
    // The host's table, as the program runs it.
    PlatformCommands commands{PlatformCommands::currentOs(), programs.path()};
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    RecordingLauncher launcher;
    FakeClock clock;
    RecordingSkin skin;
    FakeTrayIcon trayIcon;
    HttpClient http;
    ScriptedWebQuestions questions;
    SitePermissions permissions;
    CertificateExceptions certificateExceptions;
    Browser browser;
    // Watches no profile until a test hands it one.
    DownloadService downloads;
    VendorSite vendor;
    Services services;

private:
    Services servicesWith(const AppDir &appDir, MessageBoxes &someMessages, FileDialogs &someDialogs,
                          Browser &someBrowser, Clock &someClock);
};
