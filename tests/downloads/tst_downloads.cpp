/*
 * Runs real downloads from a test server through a web view and checks what the user sees, what
 * lands on disk and what gets launched. Each test builds its own Fixture, serves its replies and
 * then navigates, after which the download service opens the save dialog and adds a row to the
 * download window. Test doubles stand in for the dialogs, message boxes and launcher: they hold
 * the answers and record the questions, so a save answer has to be queued before the navigation
 * that needs it. The engine works asynchronously, so results are polled with waitUntil before
 * exact values are compared.
 */
#include "downloads/download_service.h"
#include "platform/web_view.h"
#include "settings/settings_file.h"
#include "support/download_server.h"
#include "support/fake_services.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"
#include "support/read_only_mount.h"
#include "support/small_tmpfs.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineProfile>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 MB = 1024 * 1024;

// Fills size bytes with the alphabet over and over: byte 0 is 'a', byte 25 'z', byte 26 'a' again.
// Lost or shifted data therefore shows up when a saved file is compared with the body.
QByteArray bytesOf(qint64 size)
{
    // The array starts with undefined contents, so the loop below has to write every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// A reply the engine downloads instead of showing. The file name goes between the quotes
// unescaped, so it must not contain a quote itself, and the header line has to bring its own line
// end.
DownloadServer::Reply attachment(const QByteArray &body, const QByteArray &fileName)
{
    DownloadServer::Reply reply;
    reply.body = body;
    reply.extraHeaders = "Content-Disposition: attachment; filename=\"" + fileName + "\"\r\n";
    return reply;
}

DownloadServer::Reply page(const QByteArray &html)
{
    DownloadServer::Reply reply;
    reply.body = html;
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

// Hidden files are listed too, so a leftover part with a leading dot would be noticed. Subfolders
// are not listed, and a folder that doesn't exist gives an empty list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// One view of the program's over the test's doubles, its downloads in the service's hands.
struct Fixture : FakeServices
{
    // Runs after the base and all members are built, and before a test can navigate, so the
    // service is already watching when the first download starts.
    Fixture() { downloads.watch(*QWebEngineProfile::defaultProfile()); }

    // Searches the top-level widgets afresh on each call, because the window does not exist until
    // a download has been accepted. Returns null until then.
    QWidget *window() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"downloadWindow")
                return widget;
        return nullptr;
    }
    // Empty while there is no window, so callers can poll it from the start.
    QList<QWidget *> rows() const
    {
        return window() ? window()->findChildren<QWidget *>(u"downloadRow"_s) : QList<QWidget *>();
    }
    // The row of the newest download, once there is one.
    QWidget *newestRow() const
    {
        if (!waitUntil([this] { return rows().size() > rowsBefore; }))
            return nullptr;
        // Relies on findChildren returning the rows in the order they were created.
        return rows().constLast();
    }
    static QString text(QWidget *row, const QString &label)
    {
        return namedChild<QLabel>(*row, label)->text();
    }
    // Polls, because the status changes as the engine reports. On a timeout it returns false, and
    // the row must not be null.
    static bool statusStarts(QWidget *row, const QString &start)
    {
        return waitUntil([&] { return text(row, u"downloadStatus"_s).startsWith(start); });
    }

    DownloadServer server;
    // Uses services from the base, which is built before any member. Members are destroyed in
    // reverse order, so the view goes before the server it loads from.
    WebView view{services};
    QTemporaryDir folder;
    // Rows that newestRow() should not count as new. A test that starts a second download sets it
    // to 1 first, or it would get the finished first row at once.
    qsizetype rowsBefore = 0;
};

} // namespace

class TestDownloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesWhereTheUserChose_data();
    void savesWhereTheUserChose();
    void startsInTheFolderUsedLastAndNeverOverwrites();
    void cancelledDialogSavesNothing();
    void trickledDownloadShowsProgressAndCancelRemovesThePart();
    void cutReplyFailsAndSaysSo();
    void diskFailuresSaySo_data();
    void diskFailuresSaySo();
    void opensOnlyWhenAskedAndProgramsAfterAQuestion_data();
    void opensOnlyWhenAskedAndProgramsAfterAQuestion();
    void closingWhileDownloadingAsks();
    void savesThePageAsOneFile();
};

// Covers the sources of a suggested name: a header, the last part of the address, and a link's
// download attribute.
void TestDownloads::savesWhereTheUserChose_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<bool>("linkWithDownload");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("attachment") << u"/get?id=7"_s
                                << QByteArray("Content-Disposition: attachment; filename=\"report.zip\"\r\n")
                                << false << u"report.zip"_s;
    QTest::newRow("a .exe link") << u"/files/setup.exe"_s << QByteArray() << false << u"setup.exe"_s;
    QTest::newRow("<a download>") << u"/data"_s << QByteArray() << true << u"notes.txt"_s;
    // The encoded name decodes to ../../.bashrc, a control byte and 报告.txt. In the expected
    // suggestion the slashes and the control byte have become underscores and the two leading dots
    // are gone, so it is neither a path nor a hidden file.
    QTest::newRow("../ and a control character")
        << u"/get?id=8"_s
        << QByteArray("Content-Disposition: attachment; "
                      "filename*=UTF-8''..%2F..%2F.bashrc%01%E6%8A%A5%E5%91%8A.txt\r\n")
        << false << u"_.._.bashrc_报告.txt"_s;
}

void TestDownloads::savesWhereTheUserChose()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, headers);
    QFETCH(bool, linkWithDownload);
    QFETCH(QString, suggested);
    Fixture f;
    const QByteArray body = bytesOf(300 * 1024);
    DownloadServer::Reply reply;
    reply.body = body;
    reply.extraHeaders = headers;
    f.server.serve(path, reply);
    f.server.serve(u"/links.html"_s, page("<a id=d download='notes.txt' href='/data'>notes</a>"));
    const QString saved = f.folder.filePath(u"mine.bin"_s);
    f.dialogs.saveAnswers = {saved};

    if (linkWithDownload) {
        f.view.Navigate(f.server.baseUrl() + u"links.html"_s);
        // Clicked once, as soon as the page holds the link.
        QVERIFY(waitUntil([&] {
            f.view.page()->runJavaScript(
                u"var d=document.getElementById('d');if(d&&!window.clicked){window.clicked=1;d.click();}"_s);
            // Ends the polling once the save dialog has been asked for. Until then the script runs
            // again on each round, and window.clicked keeps it from clicking twice.
            return !f.dialogs.suggestedSavePaths.isEmpty();
        }));
    } else {
        // The leading slash is dropped because the base address is joined with paths that have
        // none, as with links.html above.
        f.view.Navigate(f.server.baseUrl() + path.mid(1));
    }
    QWidget *row = f.newestRow();
    QVERIFY(row);

    const QString downloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // No folder has been saved in the settings here, so the dialog starts in the system's download
    // folder.
    QCOMPARE(f.dialogs.suggestedSavePaths, QStringList{QDir(downloadFolder).filePath(suggested)});
    QVERIFY(Fixture::statusStarts(row, u"已完成"_s));
    QCOMPARE(Fixture::text(row, u"downloadStatus"_s), u"已完成，保存在 "_s + saved);
    // The row shows the name the user chose, not the suggested one.
    QCOMPARE(Fixture::text(row, u"downloadName"_s), u"mine.bin"_s);
    QCOMPARE(Fixture::text(row, u"downloadSize"_s), u"300.0 KB / 300.0 KB"_s);
    // The bar counts in thousandths, so 1000 is a complete download.
    QCOMPARE(namedChild<QProgressBar>(*row, u"downloadProgress"_s)->value(), 1000);
    QVERIFY(namedChild<QPushButton>(*row, u"downloadOpen"_s)->isEnabled());
    QVERIFY(!namedChild<QPushButton>(*row, u"downloadCancel"_s)->isEnabled());
    QVERIFY(f.window()->isVisible());
    QCOMPARE(f.window()->windowTitle(), u"下载"_s);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    // The finished file is alone in the folder, so no part file was left beside it.
    QCOMPARE(filesIn(f.folder.path()), QStringList{u"mine.bin"_s});
    // Finishing a download must not open anything by itself.
    QVERIFY(f.launcher.started.isEmpty());
}

void TestDownloads::startsInTheFolderUsedLastAndNeverOverwrites()
{
    Fixture f;
    const QByteArray old = "the user's own file";
    QFile existing(f.folder.filePath(u"report.zip"_s));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(old);
    existing.close();
    SettingsFile settings(f.services.appDir.path(SettingsFile::File));
    // Has to be stored before the first download, whose dialog is expected to start in this
    // folder.
    QCOMPARE(settings.saveDownloadFolder(f.folder.path()), SettingsFile::Saved::Yes);
    f.server.serve(u"/a"_s, attachment("new", "report.zip"));
    f.server.serve(u"/b"_s, attachment("other", "other.zip"));
    const QString elsewhere = f.folder.filePath(u"sub"_s);
    QVERIFY(QDir().mkpath(elsewhere));
    // One answer for each dialog, in order. The second goes to another folder, so the remembered
    // folder has to change.
    f.dialogs.saveAnswers = {f.folder.filePath(u"report (1).zip"_s),
                             QDir(elsewhere).filePath(u"other.zip"_s)};

    f.view.Navigate(f.server.baseUrl() + u"a"_s);
    QVERIFY(Fixture::statusStarts(f.newestRow(), u"已完成"_s));
    f.rowsBefore = 1;
    f.view.Navigate(f.server.baseUrl() + u"b"_s);
    QVERIFY(Fixture::statusStarts(f.newestRow(), u"已完成"_s));

    // The first name is numbered because report.zip already exists. The second suggestion is still
    // in the first folder, since the move to sub happens only with that dialog's answer.
    QCOMPARE(f.dialogs.suggestedSavePaths,
             (QStringList{f.folder.filePath(u"report (1).zip"_s), f.folder.filePath(u"other.zip"_s)}));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), old);
    // Reads the file through a new SettingsFile, so the folder must really have been written to
    // disk.
    QCOMPARE(SettingsFile(f.services.appDir.path(SettingsFile::File)).load().downloadFolder, elsewhere);
}

void TestDownloads::cancelledDialogSavesNothing()
{
    Fixture f;
    f.server.serve(u"/a"_s, attachment("x", "a.zip"));
    f.view.Navigate(f.server.baseUrl() + u"a"_s);
    // Without this wait the next check could pass simply because the download had not arrived yet.
    QVERIFY(waitUntil([&] { return !f.dialogs.suggestedSavePaths.isEmpty(); }));
    // No answer was queued, so the dialog counts as cancelled. A passing run waits out the full
    // 500, as it is looking for a window that must not appear.
    QVERIFY(!waitUntil([&] { return f.window() != nullptr; }, 500));
}

void TestDownloads::trickledDownloadShowsProgressAndCancelRemovesThePart()
{
    Fixture f;
    DownloadServer::Reply reply = attachment(bytesOf(20 * MB), "big.iso");
    // 12 MB in parts of 128 KB makes 96 parts, and 20 ms between them spreads the transfer over
    // about two seconds, long enough to see the bar move.
    reply.partSize = 128 * 1024;
    reply.pauseMs = 20;
    // The server stops here with the connection open, which keeps the download unfinished and its
    // numbers steady for the checks below.
    reply.holdAfter = 12 * MB;
    f.server.serve(u"/big"_s, reply);
    f.dialogs.saveAnswers = {f.folder.filePath(u"big.iso"_s)};

    f.view.Navigate(f.server.baseUrl() + u"big"_s);
    QWidget *row = f.newestRow();
    QVERIFY(row);
    auto *progress = namedChild<QProgressBar>(*row, u"downloadProgress"_s);
    QVERIFY(waitUntil([&] { return progress->value() > 0; }));
    const int first = progress->value();
    QVERIFY(waitUntil([&] { return progress->value() > first; }));
    // 12 of 20 MB is 600 thousandths. Both conditions are needed, as the server may have sent the
    // bytes before the bar shows them.
    QVERIFY(waitUntil([&] { return f.server.heldConnections() == 1 && progress->value() == 600; }));
    QCOMPARE(Fixture::text(row, u"downloadSize"_s), u"12.0 MB / 20.0 MB"_s);
    // On screen the bar is filled to 60 %: in the highlight colour at a third, not at nine tenths.
    const QImage bar = progress->grab().toImage();
    const QColor highlight = progress->palette().color(QPalette::Highlight);
    // Compares hue instead of the exact colour, so shading by the style is tolerated. The
    // saturation limit rules out greys, whose hue means nothing.
    const auto near = [&](double x) {
        const QColor seen = bar.pixelColor(int(bar.width() * x), bar.height() / 2);
        return std::abs(seen.hslHue() - highlight.hslHue()) < 12 && seen.hslSaturation() > 80;
    };
    QVERIFY(near(0.33));
    QVERIFY(!near(0.9));
    QVERIFY(Fixture::text(row, u"downloadSpeed"_s).endsWith(u"/秒"_s));
    QVERIFY(Fixture::text(row, u"downloadLeft"_s).startsWith(u"剩余"_s));
    // The part is named as what it is until the download is complete.
    QCOMPARE(filesIn(f.folder.path()), QStringList{u"big.iso.download"_s});

    QTest::mouseClick(namedChild<QPushButton>(*row, u"downloadCancel"_s), Qt::LeftButton);

    QVERIFY(Fixture::statusStarts(row, u"已取消"_s));
    // The file is removed some time after the status changes, so the folder is polled.
    QVERIFY(waitUntil([&] { return filesIn(f.folder.path()).isEmpty(); }));
    QVERIFY(!namedChild<QPushButton>(*row, u"downloadOpen"_s)->isEnabled());
}

void TestDownloads::cutReplyFailsAndSaysSo()
{
    Fixture f;
    DownloadServer::Reply reply = attachment(bytesOf(MB), "cut.zip");
    reply.cutShort = true;
    f.server.serve(u"/cut"_s, reply);
    f.dialogs.saveAnswers = {f.folder.filePath(u"cut.zip"_s)};

    f.view.Navigate(f.server.baseUrl() + u"cut"_s);
    QWidget *row = f.newestRow();
    QVERIFY(row);

    // Waits on the beginning only, then compares the whole text, so a wrong reason is printed in
    // the failure message.
    QVERIFY(Fixture::statusStarts(row, u"下载失败"_s));
    QCOMPARE(Fixture::text(row, u"downloadStatus"_s), u"下载失败：网络连接中断"_s);
    // The engine tries the cut download again on its own; that is no new download to ask about.
    QCOMPARE(f.dialogs.suggestedSavePaths.size(), 1);
    QCOMPARE(f.rows().size(), 1);
    QVERIFY(waitUntil([&] { return filesIn(f.folder.path()).isEmpty(); }));
    QVERIFY(!namedChild<QPushButton>(*row, u"downloadOpen"_s)->isEnabled());
}

// "left" is what may remain in the folder afterwards. On the full disk that is the filler file,
// and the download's own part must be gone in both cases.
void TestDownloads::diskFailuresSaySo_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("full disk") << true << u"下载失败：磁盘已满"_s << QStringList{u"zeros"_s};
    QTest::newRow("folder not writable") << false << u"下载失败：没有写入这个文件夹的权限"_s << QStringList();
}

void TestDownloads::diskFailuresSaySo()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, status);
    QFETCH(QStringList, left);
    Fixture f;
    // Only the mount the row needs is created. Both are declared after the fixture and so
    // destroyed before its temporary folder is.
    std::optional<SmallTmpfs> disk;
    std::optional<ReadOnlyMount> readOnly;
    const QString whyNot = fullDisk ? disk.emplace(f.folder.path()).whyNotMounted()
                                    : readOnly.emplace(f.folder.path()).whyNotMounted();
    // Mounting may not be possible on the machine running the test, which says nothing about the
    // downloads.
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    // The first half keeps the empty optional from being used in the read-only row.
    QVERIFY(!fullDisk || disk->fillUp());
    f.server.serve(u"/file"_s, attachment(bytesOf(MB), "file.zip"));
    f.dialogs.saveAnswers = {f.folder.filePath(u"file.zip"_s)};

    f.view.Navigate(f.server.baseUrl() + u"file"_s);
    QWidget *row = f.newestRow();
    QVERIFY(row);

    QVERIFY(Fixture::statusStarts(row, u"下载失败"_s));
    QCOMPARE(Fixture::text(row, u"downloadStatus"_s), status);
    QVERIFY(waitUntil([&] { return filesIn(f.folder.path()) == left; }));
}

// "opened" means a launch was attempted, not that it worked: in the last row the command is
// recorded although the desktop fails to open the file.
void TestDownloads::opensOnlyWhenAskedAndProgramsAfterAQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::newRow("document") << u"notes.pdf"_s << QList<bool>{} << false << true << true;
    QTest::newRow("program, 否") << u"setup.exe"_s << QList<bool>{false} << true << false << true;
    QTest::newRow("program, 是") << u"setup.exe"_s << QList<bool>{true} << true << true << true;
    QTest::newRow("script") << u"install.sh"_s << QList<bool>{false} << true << false << true;
    QTest::newRow("nothing on the desktop opens it")
        << u"notes.pdf"_s << QList<bool>{} << false << true << false;
}

void TestDownloads::opensOnlyWhenAskedAndProgramsAfterAQuestion()
{
    QFETCH(QString, name);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    QFETCH(bool, desktopOpensIt);
    Fixture f;
    f.server.serve(u"/f"_s, attachment("content", name.toUtf8()));
    const QString saved = f.folder.filePath(name);
    f.dialogs.saveAnswers = {saved};
    f.view.Navigate(f.server.baseUrl() + u"f"_s);
    QWidget *row = f.newestRow();
    QVERIFY(Fixture::statusStarts(row, u"已完成"_s));
    QVERIFY(f.launcher.started.isEmpty());
    f.messages.answers = answers;
    f.launcher.succeeds = desktopOpensIt;

    QTest::mouseClick(namedChild<QPushButton>(*row, u"downloadOpen"_s), Qt::LeftButton);

    // The messages expected in order: the question about a program, then the complaint that
    // opening failed. A plain document that opens gives neither.
    QStringList said;
    if (asked)
        said.append(u"“%1”是一个程序，打开它就会运行它。\n只运行来源可信的程序。要运行吗？"_s.arg(name));
    if (!desktopOpensIt)
        said.append(u"无法打开“%1”。"_s.arg(saved));
    QCOMPARE(f.messages.texts(), said);
    QCOMPARE(f.launcher.started,
             opened ? QList<LaunchCommand>{f.commands.openFile(saved)} : QList<LaunchCommand>{});

    // Clears the first launch and any failure setting, so the next comparison sees the folder
    // command alone.
    f.launcher.started.clear();
    f.launcher.succeeds = true;
    QTest::mouseClick(namedChild<QPushButton>(*row, u"downloadOpenFolder"_s), Qt::LeftButton);
    QCOMPARE(f.launcher.started, QList<LaunchCommand>{f.commands.openFolder(f.folder.path())});
}

void TestDownloads::closingWhileDownloadingAsks()
{
    Fixture f;
    DownloadServer::Reply reply = attachment(bytesOf(4 * MB), "held.zip");
    reply.holdAfter = MB;
    f.server.serve(u"/held"_s, reply);
    f.dialogs.saveAnswers = {f.folder.filePath(u"held.zip"_s)};
    // With nothing downloading it must agree at once; no handler is set up here to answer a
    // question.
    QVERIFY(f.downloads.readyToClose());
    f.view.Navigate(f.server.baseUrl() + u"held"_s);
    QWidget *row = f.newestRow();
    QVERIFY(row);
    QVERIFY(waitUntil([&] { return f.server.heldConnections() == 1; }));

    // Sets up a click on the button with this caption for the next message box. It has to be
    // called before readyToClose(), which does not return until the box is closed. The caption is
    // captured by value because the handler runs after press() has returned.
    const auto press = [](const QString &caption) {
        return whenModalDialogOpens<QMessageBox>([caption](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons())
                if (button->text() == caption)
                    button->click();
        });
    };
    const auto goOn = press(u"继续下载"_s);
    // Choosing to continue refuses the closing and leaves the download running.
    QVERIFY(!f.downloads.readyToClose());
    QCOMPARE(*goOn, u"closeWhileDownloading Velbrin"_s);
    QVERIFY(f.downloads.isDownloading());
    // The engine writes the part as the bytes arrive, not when the connection counts them.
    QVERIFY(waitUntil([&] { return filesIn(f.folder.path()) == QStringList{u"held.zip.download"_s}; }));

    const auto quit = press(u"退出"_s);
    QVERIFY(f.downloads.readyToClose());
    QCOMPARE(*quit, u"closeWhileDownloading Velbrin"_s);
    // Agreeing to quit cancels the download, and its part is removed as with the cancel button.
    QVERIFY(Fixture::statusStarts(row, u"已取消"_s));
    QVERIFY(waitUntil([&] { return filesIn(f.folder.path()).isEmpty(); }));
}

void TestDownloads::savesThePageAsOneFile()
{
    Fixture f;
    f.server.serve(u"/article.html"_s,
                   page("<html><head><title>Article: one/two</title></head><body><p>Velbrin keeps this "
                        "paragraph</p><img src='/dot.png'></body></html>"));
    // The answer has no extension; the saved file is expected with .mhtml added.
    const QString saved = f.folder.filePath(u"article"_s);
    f.dialogs.saveAnswers = {saved};
    f.view.Navigate(f.server.baseUrl() + u"article.html"_s);
    // The suggested name is made from the title, so saving has to wait until the title is known.
    QVERIFY(waitUntil([&] { return f.view.title() == u"Article: one/two"_s; }));

    // Saving a page reaches the service as a download too, so it gets a dialog and a row like the
    // others.
    f.view.page()->triggerAction(QWebEnginePage::SavePage);
    QWidget *row = f.newestRow();
    QVERIFY(row);
    QVERIFY(Fixture::statusStarts(row, u"已完成"_s));

    const QString downloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The colon and the slash of the title become underscores: "Article: one/two" gives "Article_
    // one_two".
    QCOMPARE(f.dialogs.suggestedSavePaths,
             QStringList{QDir(downloadFolder).filePath(u"Article_ one_two.mhtml"_s)});
    QFile file(saved + u".mhtml"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray mhtml = file.readAll();
    // MHTML is a MIME multipart/related message. On failure the start of the file is printed.
    QVERIFY2(mhtml.contains("multipart/related"), mhtml.left(400).constData());
    QVERIFY(mhtml.contains("Velbrin keeps this"));
}

VELBRIN_TEST_MAIN(TestDownloads)
#include "tst_downloads.moc"
