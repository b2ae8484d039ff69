// Start-up of the real main window with the shipped data against two floors of plain web views in
// a bare window, drawn as a bare engine draws them: the same work (as many views as the program
// has, loading the addresses the program loads at start, only the start pane's view shown) and all
// views shown at once. Figures: time from the start of the process to the first paint of the
// window, time until every local page has finished loading, and the memory of the whole process
// tree 6 s after the start and again once every pane has been shown, with each process's share.
// The kinds run alternately, each in a fresh process; the vendor site is served from 127.0.0.1.
// Offscreen unless DISPLAY is set (xvfb-run -a runs it under X).
//   bench_startup [ROUNDS]   (default 5 rounds of each; every run's figures, then the medians)

#include "app/form1.h"
#include "app/program_services.h"
#include "platform/chinese_translations.h"
#include "platform/program_font.h"
#include "platform/web_engine_setup.h"
#include "platform/web_view.h"
#include "process_memory.h"
#include "search/search_engines.h"
#include "support/local_http_server.h"
#include "support/recording_launcher.h"
#include "support/temp_app_dir.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QShortcut>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The parent notes the monotonic clock just before it starts a run; the kernel's own record of a
// process's start counts in ticks of 10 ms, too coarse for these figures.
constexpr char StartedAtVariable[] = "VELBRIN_BENCH_STARTED_NS";
// The program's start addresses, handed by the parent to the same-work floor: a line a view, its
// shown flag, a space and its address, with the folder and vendor site of the run as placeholders.
constexpr char AddressesVariable[] = "VELBRIN_BENCH_ADDRESSES";
constexpr QStringView FolderMark = u"{folder}";
constexpr QStringView VendorMark = u"{vendor}";
constexpr double MemoryMeasuredAtMs = 6000;

qint64 monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds since the parent started this run.
double msSinceStart()
{
    return double(monotonicNs() - qgetenv(StartedAtVariable).toLongLong()) / 1e6;
}

// Notes when a window is first painted: that is when the user first sees it.
class FirstPaintWatch final : public QObject
{
public:
    std::optional<double> paintedAtMs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!paintedAtMs && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            paintedAtMs = msSinceStart();
        return false;
    }
};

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
    double pssAfterPanesMiB = 0;
};

enum class Engine
{
    AsTheProgramSetsItUp,
    Bare
};

// The application of a run: made as the program makes its own, or for a bare engine that has only
// the program's renderer setting and draws as the engine does by default. What needs it (the tray
// icon) is built after it.
std::unique_ptr<QApplication> startApplication(Engine engine)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (engine == Engine::AsTheProgramSetsItUp)
        prepareWebEngine();
    else
        shareRenderersBySite();
    static int argc = 1;
    static char name[] = "bench_startup";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// Shows a window, waits until every local page is complete and measures; the window is built by
// `build`, which returns the views whose completion counts. Then `visitPanes` shows what the
// window has to show, and after the pages have settled the memory is measured again.
template <class Build, class Visit> int measure(Build build, Visit visitPanes)
{
    FirstPaintWatch firstPaint;
    qApp->installEventFilter(&firstPaint);

    TempAppDir dir(TempAppDir::Content::ShippedData);
    installChineseTranslations(*qApp, dir.appDir().root());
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
    waitUntil([&] { return firstPaint.paintedAtMs.has_value(); });
    const double shown = firstPaint.paintedAtMs.value_or(-1);
    const bool allLoaded = waitUntil([&] { return finished.size() == localViews.size(); }, 60000);
    const double loaded = msSinceStart();

    waitUntil([] { return msSinceStart() >= MemoryMeasuredAtMs; }, 60000);
    const long pssKiB = ProcessMemory::processTreeKiB();
    const QString startBreakdown = ProcessMemory::treeBreakdown();
    visitPanes(window);
    waitUntil([] { return false; }, 3000);
    const long afterPanesKiB = ProcessMemory::processTreeKiB();
    std::printf("  MiB at 6 s: %s\n  MiB after every pane: %s\n", qPrintable(startBreakdown),
                qPrintable(ProcessMemory::treeBreakdown()));
    std::printf(
        "shown %5.0f ms, %s %d local pages complete %5.0f ms, PSS %4.0f MiB, after every pane %4.0f MiB "
        "(%d web helpers)\n",
        shown, allLoaded ? "all" : "NOT all", int(localViews.size()), loaded, pssKiB / 1024.0,
        afterPanesKiB / 1024.0, int(ProcessMemory::descendantsOf(int(getpid())).size()));
    std::printf("FIGURES %f %f %f %f\n", shown, loaded, pssKiB / 1024.0, afterPanesKiB / 1024.0);
    delete window;
    return allLoaded ? 0 : 1;
}

// Shows the eight categories in turn, as Ctrl+1 ... Ctrl+8 do, a second each, and returns to the first.
void showEveryCategory(QWidget *window)
{
    const QList<QShortcut *> keys = window->findChildren<QShortcut *>();
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 1}) {
        const QKeySequence wanted(Qt::CTRL | Qt::Key(Qt::Key_0 + k));
        for (QShortcut *key : keys) {
            if (key->key() == wanted)
                Q_EMIT key->activated();
        }
        waitUntil([] { return false; }, 1000);
    }
}

// A view's address that is a file of the program's (a path, or a drive letter's "scheme").
bool isLocalPage(const QString &address)
{
    const QUrl url(address);
    return !address.isEmpty() && (url.scheme().size() <= 1 || url.isLocalFile());
}

// Starts the real main window and measures it, or, with listAddresses, only prints the addresses
// its start sends its views to.
int runProgram(bool listAddresses)
{
    const std::unique_ptr<QApplication> app = startApplication(Engine::AsTheProgramSetsItUp);
    RecordingLauncher launcher;
    std::optional<ProgramServices> program;
    const auto startProgram = [&](const TempAppDir &dir, const QString &vendorBase) {
        // As the program's own start sets them.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QApplication::setFont(programFont());
        startWebEngine();
        program.emplace(dir.appDir(), launcher);
        VendorSite vendor;
        vendor.VendorSiteBase = vendorBase;
        vendor.MusicPlayerUrl = vendorBase + QStringLiteral("music.html");
        auto *form = new Form1(program->services(), vendor, SearchEngineSettings{});
        program->setParentWindow(form);
        form->load();
        return form;
    };
    if (!listAddresses)
        return measure(
            [&](const TempAppDir &dir, const QString &vendorBase) {
                Form1 *form = startProgram(dir, vendorBase);
                QList<QWebEngineView *> localViews;
                for (WebView *view : form->findChildren<WebView *>()) {
                    if (isLocalPage(view->requestedAddress()))
                        localViews.append(view);
                }
                return std::pair<QWidget *, QList<QWebEngineView *>>(form, localViews);
            },
            showEveryCategory);
    // The addresses the start sent every view to, and which view the user sees.
    TempAppDir dir(TempAppDir::Content::ShippedData);
    const QString vendorBase = QStringLiteral("http://127.0.0.1:1/");
    std::unique_ptr<Form1> form(startProgram(dir, vendorBase));
    for (WebView *view : form->findChildren<WebView *>()) {
        QString address = view->requestedAddress();
        address.replace(dir.appDir().root(), FolderMark.toString())
            .replace(vendorBase, VendorMark.toString());
        std::printf("VIEW %d %s\n", view->isInSight() ? 1 : 0, address.toUtf8().constData());
    }
    return 0;
}

// A floor: plain web views of a bare engine in a bare window of the program's size, nothing of the
// program's own.
// The same-work floor loads the program's start addresses in as many views and shows only the view
// the program shows; the other shows all its views at once, over each other.
int runFloor(bool sameWork)
{
    const std::unique_ptr<QApplication> app = startApplication(Engine::Bare);
    return measure(
        [sameWork](const TempAppDir &dir, const QString &vendorBase) {
            QStringList lines;
            if (sameWork) {
                lines = qEnvironmentVariable(AddressesVariable).split(u'\n', Qt::SkipEmptyParts);
            } else {
                for (const QString &page : localPages)
                    lines.append(u"1 "_s + dir.path(page));
                for (const QString &page : vendorPages)
                    lines.append(u"1 "_s + vendorBase + page);
                while (lines.size() < ViewCount)
                    lines.append(u"1 "_s);
            }
            auto *window = new QWidget;
            window->resize(719, 599);
            QList<QWebEngineView *> localViews;
            for (const QString &line : lines) {
                QString address = line.mid(2);
                address.replace(FolderMark.toString(), dir.appDir().root())
                    .replace(VendorMark.toString(), vendorBase);
                auto *view = new QWebEngineView(window);
                view->setGeometry(0, 0, 719, 457);
                view->setVisible(line.startsWith(u'1'));
                if (isLocalPage(address)) {
                    view->load(QUrl::fromLocalFile(address));
                    localViews.append(view);
                } else if (!address.isEmpty()) {
                    view->load(QUrl(address));
                }
            }
            window->show();
            return std::pair<QWidget *, QList<QWebEngineView *>>(window, localViews);
        },
        [](QWidget *) {});
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// Runs one kind in a fresh process and returns what it printed.
QByteArray runChild(const QString &kind, const QString &addresses = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELBRIN_BENCH_CHILD"), kind);
    environment.insert(QString::fromLatin1(AddressesVariable), addresses);
    environment.insert(QString::fromLatin1(StartedAtVariable), QString::number(monotonicNs()));
    QProcess run;
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    run.waitForFinished(120000);
    return run.exitCode() == 0 ? run.readAllStandardOutput() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    // The parent only starts fresh processes, so that every run starts cold.
    const QByteArray child = qgetenv("VELBRIN_BENCH_CHILD");
    if (child == "program")
        return runProgram(false);
    if (child == "addresses")
        return runProgram(true);
    if (child == "floor")
        return runFloor(true);
    if (child == "floor-all")
        return runFloor(false);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QStringList addresses;
    for (const QByteArray &line : runChild(u"addresses"_s).split('\n')) {
        if (line.startsWith("VIEW "))
            addresses.append(QString::fromUtf8(line.mid(5)));
    }
    std::printf("the program's start: %d views, %d shown, %d with an address\n", int(addresses.size()),
                int(std::count_if(addresses.begin(), addresses.end(),
                                  [](const QString &a) { return a.startsWith(u'1'); })),
                int(std::count_if(addresses.begin(), addresses.end(),
                                  [](const QString &a) { return a.size() > 2; })));
    if (addresses.isEmpty())
        return 1;

    const QStringList kinds = {u"program"_s, u"floor"_s, u"floor-all"_s};
    int failures = 0;
    QHash<QString, QList<Figures>> figures;
    for (int round = 1; round <= rounds; ++round) {
        for (const QString &kind : kinds) {
            std::printf("round %d, %-9s: ", round, qPrintable(kind));
            std::fflush(stdout);
            const QByteArray output = runChild(kind, addresses.join(u'\n'));
            failures += output.isEmpty();
            for (const QByteArray &line : output.split('\n')) {
                if (line.startsWith("FIGURES ")) {
                    const QList<QByteArray> f = line.split(' ');
                    figures[kind].append(
                        {f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()});
                } else if (!line.isEmpty()) {
                    std::printf("%s\n", line.constData());
                }
            }
            if (output.isEmpty())
                std::printf("failed\n");
        }
    }
    const auto medianOf = [&](const QString &kind, double Figures::*figure) {
        QList<double> values;
        for (const Figures &f : figures[kind])
            values.append(f.*figure);
        return median(values);
    };
    std::printf("\nmedians of %d rounds        shown ms   loaded ms   PSS at 6 s MiB   after panes MiB\n",
                rounds);
    for (const QString &kind : kinds)
        std::printf("%-27s %8.0f %11.0f %16.0f %17.0f\n", qPrintable(kind), medianOf(kind, &Figures::shownMs),
                    medianOf(kind, &Figures::loadedMs), medianOf(kind, &Figures::pssMiB),
                    medianOf(kind, &Figures::pssAfterPanesMiB));
    for (const QString &floor : {u"floor"_s, u"floor-all"_s}) {
        const auto ratio = [&](double Figures::*figure) {
            return medianOf(u"program"_s, figure) / std::max(1e-9, medianOf(floor, figure));
        };
        std::printf("%-27s %8.2f %11.2f %16.2f %17.2f\n", qPrintable(u"program / "_s + floor),
                    ratio(&Figures::shownMs), ratio(&Figures::loadedMs), ratio(&Figures::pssMiB),
                    ratio(&Figures::pssAfterPanesMiB));
    }
    // Against the same-work floor's memory at rest after its start, once every pane has been shown.
    std::printf("%-27s %47.2f\n", "after panes / floor at 6 s",
                medianOf(u"program"_s, &Figures::pssAfterPanesMiB) /
                    std::max(1e-9, medianOf(u"floor"_s, &Figures::pssMiB)));
    return failures ? 1 : 0;
}
