// Start-up of the real main window with the shipped data: time from process start to the window
// shown, time until every local page has finished loading, and the peak memory of this process
// and of the web engine's helper processes. The vendor site is served from 127.0.0.1.
//   bench_startup [RUNS]   (each run is a fresh process; the figures of every run are printed)

#include "app/form1.h"
#include "core/system_clock.h"
#include "platform/browser.h"
#include "platform/chinese_translations.h"
#include "platform/palette_skin.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/web_engine_setup.h"
#include "platform/web_view.h"
#include "search/search_engines.h"
#include "support/local_http_server.h"
#include "support/recording_launcher.h"
#include "support/temp_app_dir.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Seconds since this process started, from the kernel's own record of its start.
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    return uptime.readAll().split(' ').value(0).toDouble() - started;
}

QList<int> descendantsOf(int pid)
{
    QList<int> found;
    QList<int> parents{pid};
    while (!parents.isEmpty()) {
        const int parent = parents.takeFirst();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (child.trimmed().isEmpty())
                continue;
            found.append(child.toInt());
            parents.append(child.toInt());
        }
    }
    return found;
}

// A "Name:   123 kB" figure of a /proc file, in KiB.
long procFigureKiB(const QString &file, const QByteArray &name)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

struct Memory
{
    long peakResidentKiB = 0; // VmHWM: counts the pages shared with other processes in each
    long proportionalKiB = 0; // Pss now: shared pages split between their users
};

Memory memoryOf(int pid)
{
    return {procFigureKiB(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM:"),
            procFigureKiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:")};
}

int runOnce(int argc, char *argv[])
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);

    TempAppDir dir(TempAppDir::Content::ShippedData);
    installChineseTranslations(app, dir.appDir().root());
    LocalHttpServer vendorSite;
    vendorSite.serve("/", "<html><body>vendor</body></html>");
    vendorSite.serve("/tj.html", "<html><body>count</body></html>");
    vendorSite.serve("/html/wz.html", "<html><body>sites</body></html>");
    vendorSite.serve("/music.html", "<html><body>music</body></html>");

    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    RecordingLauncher launcher;
    SystemClock clock;
    PaletteSkin skin;
    const PlatformCommands commands(PlatformCommands::currentOs());
    Browser browser(launcher, messages, commands);
    VendorSite vendor;
    vendor.VendorSiteBase = vendorSite.baseUrl();
    vendor.MusicPlayerUrl = vendorSite.baseUrl() + QStringLiteral("music.html");
    Services services{dir.appDir(), commands, messages, dialogs, launcher, browser, clock, skin};

    Form1 form(services, vendor, SearchEngineSettings{});
    QList<WebView *> localViews;
    for (const char *name : {"WebBrowser1(1)", "WebBrowser1(2)", "WebBrowser1(3)", "WebBrowser1(4)",
                             "WebBrowser1(5)", "WebBrowser1(6)", "WebBrowser4", "WebBrowser5"})
        localViews.append(form.findChild<WebView *>(QString::fromUtf8(name)));
    QSet<WebView *> finished;
    for (WebView *view : localViews)
        QObject::connect(view, &WebView::DocumentComplete, &form,
                         [&finished, view] { finished.insert(view); });

    form.load();
    waitUntil([&] { return form.isVisible() && form.windowHandle() && form.windowHandle()->isExposed(); });
    const double shown = secondsSinceProcessStart();
    const bool allLoaded = waitUntil([&] { return finished.size() == localViews.size(); }, 60000);
    const double loaded = secondsSinceProcessStart();

    const Memory own = memoryOf(int(getpid()));
    Memory helpers;
    const QList<int> helperPids = descendantsOf(int(getpid()));
    for (int pid : helperPids) {
        const Memory helper = memoryOf(pid);
        helpers.peakResidentKiB += helper.peakResidentKiB;
        helpers.proportionalKiB += helper.proportionalKiB;
    }
    std::printf("window shown after %.0f ms; %s local pages complete after %.0f ms; "
                "peak RSS %.0f MiB (program %.0f + %d web helpers %.0f); PSS after load %.0f MiB "
                "(program %.0f + helpers %.0f)\n",
                shown * 1000, allLoaded ? "all 8" : "NOT all", loaded * 1000,
                (own.peakResidentKiB + helpers.peakResidentKiB) / 1024.0, own.peakResidentKiB / 1024.0,
                int(helperPids.size()), helpers.peakResidentKiB / 1024.0,
                (own.proportionalKiB + helpers.proportionalKiB) / 1024.0, own.proportionalKiB / 1024.0,
                helpers.proportionalKiB / 1024.0);
    return allLoaded ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The parent only starts fresh processes, so that every run starts cold.
    if (qEnvironmentVariableIsSet("VELBRIN_BENCH_CHILD"))
        return runOnce(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %d: ", run);
        std::fflush(stdout);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELBRIN_BENCH_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        child.waitForFinished(120000);
        failures += child.exitCode() != 0;
    }
    return failures ? 1 : 0;
}
