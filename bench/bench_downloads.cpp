// The memory of the process tree before any download, after the first (the list window is made
// then) and after 20 finished downloads of 1 MiB each: what stays is the list's rows.

#include "downloads/download_service.h"
#include "platform/web_engine_setup.h"
#include "platform/web_view.h"
#include "support/download_server.h"
#include "support/fake_services.h"
#include "support/wait_until.h"

#include "process_memory.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QWebEngineProfile>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Downloads = 20;

// Lets the engine's helpers settle before a figure is taken: the lowest of some samples a second
// apart, since a helper's memory swings while it tidies up, most of all after the engine's start.
double settledMiB(int samples = 5)
{
    double lowest = 0;
    for (int sample = 0; sample < samples; ++sample) {
        waitUntil([] { return false; }, 1000);
        const double now = double(ProcessMemory::processTreeKiB()) / 1024;
        lowest = sample == 0 ? now : std::min(lowest, now);
    }
    return lowest;
}

int finishedRows()
{
    int finished = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        for (const QLabel *status : widget->findChildren<QLabel *>(QStringLiteral("downloadStatus")))
            finished += status->text().startsWith(QStringLiteral("已完成")) ? 1 : 0;
    return finished;
}

} // namespace

int main(int argc, char **argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);
    startWebEngine();

    FakeServices fixture;
    fixture.downloads.watch(*QWebEngineProfile::defaultProfile());
    DownloadServer server;
    DownloadServer::Reply reply;
    reply.body = QByteArray(1024 * 1024, 'v');
    reply.extraHeaders =
        "Content-Disposition: attachment; filename=\"file.bin\"\r\nCache-Control: no-store\r\n";
    server.serve(QStringLiteral("/file"), reply);
    DownloadServer::Reply page;
    page.body = "<p>a page</p>";
    page.contentType = "text/html";
    server.serve(QStringLiteral("/page.html"), page);
    QTemporaryDir folder;
    for (int n = 0; n < Downloads; ++n)
        fixture.dialogs.saveAnswers.append(QDir(folder.path()).filePath(QStringLiteral("file%1.bin").arg(n)));

    WebView view(fixture.services);
    view.resize(640, 480);
    view.show();
    view.Navigate(server.baseUrl() + QStringLiteral("page.html"));
    waitUntil([&] { return view.url().path() == QStringLiteral("/page.html"); });
    const double before = settledMiB(15);

    const auto download = [&](int upTo) {
        for (int n = finishedRows(); n < upTo; ++n) {
            view.Navigate(server.baseUrl() + QStringLiteral("file"));
            if (!waitUntil([&] { return finishedRows() == n + 1; }, 60000)) {
                std::fprintf(stderr, "download %d did not finish\n", n + 1);
                return false;
            }
        }
        return true;
    };
    std::printf("process tree PSS before any download: %8.1f MiB, this process %.1f MiB\n", before,
                double(ProcessMemory::proportionalKiBOf(int(getpid()))) / 1024);
    // The first download makes the list window and wakes the engine's download machinery; what
    // comes after it is the downloads' own.
    double afterFifth = 0;
    for (int upTo : {1, 5, 10, 15, Downloads}) {
        if (!download(upTo))
            return 1;
        const double now = settledMiB();
        afterFifth = upTo == 5 ? now : afterFifth;
        std::printf("after %2d finished downloads:         %8.1f MiB (%+.1f), this process %.1f MiB\n", upTo,
                    now, now - before, double(ProcessMemory::proportionalKiBOf(int(getpid()))) / 1024);
        if (upTo == Downloads)
            std::printf("each download from the 5th to the %dth: %+8.1f KiB\n", Downloads,
                        (now - afterFifth) * 1024 / (Downloads - 5));
    }
    return 0;
}
