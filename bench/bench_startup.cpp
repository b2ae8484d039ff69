// Start-up of the real main window with the shipped data against its floor, a bare window of
// plain web views loading the same pages: time from process start to the window shown, time until
// every local page has finished loading, and the memory of the whole process tree. The two run
// alternately, each in a fresh process; the vendor site is served from 127.0.0.1.
//   bench_startup [ROUNDS]   (default 5 rounds of each; every run's figures, then the medians)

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
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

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

// The proportional set size now: pages shared with other processes are split between their users.
long proportionalKiBOf(int pid)
{
    return procFigureKiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

// The pages both kinds of run load: the eight local views whose completion is timed, and the
// vendor's pages.
const QStringList localPages = {u"\\Data\\Nav1\\DH1.htm"_s,    u"\\Data\\Nav1\\DH2.htm"_s,
                                u"\\Data\\Nav1\\DH3.htm"_s,    u"\\Data\\Nav1\\DH4.htm"_s,
                                u"\\Data\\Nav1\\DH5.htm"_s,    u"\\Data\\Nav1\\GW.htm"_s,
                                u"\\Data\\Games\\Game.html"_s, u"\\Data\\Apps\\Videos\\index.html"_s};
const QStringList vendorPages = {u""_s, u"music.html"_s, u"tj.html"_s, u"html/wz.html"_s};
// The program has thirteen views: the eight above, the four vendor pages and the TV view, which
// loads nothing until its category is chosen.
constexpr int ViewCount = 13;

struct Figures
{
    double shownMs = 0;
    double loadedMs = 0;
    double pssMiB = 0;
};

// Shows a window, waits until every local page is complete and measures; the window is built by
// `build`, which returns the views whose completion counts.
template <class Build> int measure(Build build)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    int argc = 1;
    char name[] = "bench_startup";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);

    TempAppDir dir(TempAppDir::Content::ShippedData);
    installChineseTranslations(app, dir.appDir().root());
    LocalHttpServer vendorSite;
    vendorSite.serve("/", "<html><body>vendor</body></html>");
    vendorSite.serve("/tj.html", "<html><body>count</body></html>");
    vendorSite.serve("/html/wz.html", "<html><body>sites</body></html>");
    vendorSite.serve("/music.html", "<html><body>music</body></html>");

    QSet<QWebEngineView *> finished;
    const auto [window, localViews] = build(dir, vendorSite.baseUrl());
    for (QWebEngineView *view : localViews)
        QObject::connect(view, &QWebEngineView::loadFinished, window,
                         [&finished, view] { finished.insert(view); });
    waitUntil(
        [&] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); });
    const double shown = secondsSinceProcessStart();
    const bool allLoaded = waitUntil([&] { return finished.size() == localViews.size(); }, 60000);
    const double loaded = secondsSinceProcessStart();

    long pssKiB = proportionalKiBOf(int(getpid()));
    const QList<int> helperPids = descendantsOf(int(getpid()));
    for (int pid : helperPids)
        pssKiB += proportionalKiBOf(pid);
    std::printf("shown %5.0f ms, %s local pages complete %5.0f ms, PSS %4.0f MiB (%d web helpers)\n",
                shown * 1000, allLoaded ? "all 8" : "NOT all", loaded * 1000, pssKiB / 1024.0,
                int(helperPids.size()));
    std::printf("FIGURES %f %f %f\n", shown * 1000, loaded * 1000, pssKiB / 1024.0);
    delete window;
    return allLoaded ? 0 : 1;
}

int runProgram()
{
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    RecordingLauncher launcher;
    SystemClock clock;
    PaletteSkin skin;
    const PlatformCommands commands(PlatformCommands::currentOs());
    return measure([&](const TempAppDir &dir, const QString &vendorBase) {
        static Browser browser(launcher, messages, commands);
        static Services services{dir.appDir(), commands, messages, dialogs, launcher, browser, clock, skin};
        VendorSite vendor;
        vendor.VendorSiteBase = vendorBase;
        vendor.MusicPlayerUrl = vendorBase + QStringLiteral("music.html");
        auto *form = new Form1(services, vendor, SearchEngineSettings{});
        QList<QWebEngineView *> localViews;
        for (const char *name : {"WebBrowser1(1)", "WebBrowser1(2)", "WebBrowser1(3)", "WebBrowser1(4)",
                                 "WebBrowser1(5)", "WebBrowser1(6)", "WebBrowser4", "WebBrowser5"})
            localViews.append(form->findChild<WebView *>(QString::fromUtf8(name)));
        form->load();
        return std::pair<QWidget *, QList<QWebEngineView *>>(form, localViews);
    });
}

// The floor: plain web views in a bare window of the same size, nothing of the program's own.
int runFloor()
{
    return measure([](const TempAppDir &dir, const QString &vendorBase) {
        auto *window = new QWidget;
        window->resize(719, 599);
        QList<QWebEngineView *> views;
        for (int n = 0; n < ViewCount; ++n) {
            auto *view = new QWebEngineView(window);
            view->setGeometry(0, 0, 719, 457);
            views.append(view);
        }
        QList<QWebEngineView *> localViews;
        for (int n = 0; n < localPages.size(); ++n) {
            views[n]->load(QUrl::fromLocalFile(dir.path(localPages[n])));
            localViews.append(views[n]);
        }
        for (int n = 0; n < vendorPages.size(); ++n)
            views[localPages.size() + n]->load(QUrl(vendorBase + vendorPages[n]));
        window->show();
        return std::pair<QWidget *, QList<QWebEngineView *>>(window, localViews);
    });
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // The parent only starts fresh processes, so that every run starts cold.
    const QByteArray child = qgetenv("VELBRIN_BENCH_CHILD");
    if (child == "program")
        return runProgram();
    if (child == "floor")
        return runFloor();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int failures = 0;
    QHash<QString, QList<Figures>> figures;
    for (int round = 1; round <= rounds; ++round) {
        for (const QString &kind : {u"program"_s, u"floor"_s}) {
            std::printf("round %d, %-7s: ", round, qPrintable(kind));
            std::fflush(stdout);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VELBRIN_BENCH_CHILD"), kind);
            QProcess run;
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::SeparateChannels);
            run.start(QCoreApplication::applicationFilePath(), {});
            run.waitForFinished(120000);
            failures += run.exitCode() != 0;
            for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
                if (line.startsWith("FIGURES ")) {
                    const QList<QByteArray> f = line.split(' ');
                    figures[kind].append({f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
                } else if (!line.isEmpty()) {
                    std::printf("%s\n", line.constData());
                }
            }
        }
    }
    const auto medianOf = [&](const QString &kind, double Figures::*figure) {
        QList<double> values;
        for (const Figures &f : figures[kind])
            values.append(f.*figure);
        return median(values);
    };
    std::printf("\nmedians of %d rounds   shown ms   loaded ms   PSS MiB\n", rounds);
    for (const QString &kind : {u"program"_s, u"floor"_s})
        std::printf("%-22s %8.0f %11.0f %9.0f\n", qPrintable(kind), medianOf(kind, &Figures::shownMs),
                    medianOf(kind, &Figures::loadedMs), medianOf(kind, &Figures::pssMiB));
    const auto ratio = [&](double Figures::*figure) {
        return medianOf(u"program"_s, figure) / std::max(1e-9, medianOf(u"floor"_s, figure));
    };
    std::printf("%-22s %8.2f %11.2f %9.2f\n", "program / floor", ratio(&Figures::shownMs),
                ratio(&Figures::loadedMs), ratio(&Figures::pssMiB));
    return failures ? 1 : 0;
}
