// Colour shifts of the shipped skin over the settings dialog, on its skin page: the time of 100
// shifts, each with its own values and painted before the next, as the dialog's preview does them.
//   bench_skin [SKIN_FILE]   (the shipped data/velbrin.skin by default)

#include "app/program_services.h"
#include "core/vendor_site.h"
#include "platform/process_launcher.h"
#include "platform/program_font.h"
#include "platform/web_engine_setup.h"
#include "settings/form6.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int Shifts = 100;
constexpr int SkinPage = 1;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialog holds a web view, whose engine refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareWebEngine();
    QApplication app(argc, argv);
    // In the program's font, as the program shows the dialog.
    QApplication::setFont(programFont());
    startWebEngine();
    const QString skinFile =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin");

    // A program folder without vlbr.ini: the dialog opens on the defaults, whatever the user keeps.
    const QTemporaryDir programFolder;
    ProcessLauncher launcher;
    const ProgramServices program(AppDir(programFolder.path()), launcher);
    Skin &skin = program.services().skin;
    Form6 dialog(program.services(), VendorSite{}, [] {});
    dialog.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(SkinPage);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        std::printf("the window was never shown\n");
        return 1;
    }
    skin.Skin_AttachEx(skinFile, QString());
    if (qApp->styleSheet().isEmpty()) {
        std::printf("no skin in %s\n", qPrintable(skinFile));
        return 1;
    }
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    for (int shift = 0; shift < Shifts; ++shift) {
        skin.Skin_AdjustHSV(qint16(-180 + shift * 3), qint16(shift * 7 % 201 - 100),
                            qint16(shift * 13 % 201 - 100));
        // Painted at once, then whatever else the shift left to the event loop.
        dialog.repaint();
        QApplication::processEvents();
    }
    const double totalMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%lld widgets, %d shifts: %.1f ms in all, %.2f ms a shift\n",
                static_cast<long long>(QApplication::allWidgets().size()), Shifts, totalMs, totalMs / Shifts);
    return 0;
}
