/*
 * Sends the main window's vendor view to files on a local server and checks what the window then
 * offers: a downloads button in the bottom strip, and a question when it is closed during a
 * download. A test builds a Fixture, registers a reply under a path and navigates to that path. A
 * held reply keeps the transfer open, so the test decides whether a download is still running when
 * it looks.
 */
#include "downloads/download_service.h"
#include "platform/web_view.h"
#include "support/download_server.h"
#include "support/form1_fixture.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineProfile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The attachment header makes the engine download the reply instead of showing it as a page. The
// closing test holds a 4 MiB body after 1 MiB, so its transfer cannot finish by itself.
DownloadServer::Reply attachment(qint64 size, qint64 holdAfter = -1)
{
    DownloadServer::Reply reply;
    reply.body = QByteArray(size, 'v');
    reply.extraHeaders = "Content-Disposition: attachment; filename=\"file.zip\"\r\n";
    reply.holdAfter = holdAfter;
    return reply;
}

QWidget *downloadWindow()
{
    // Visibility is not checked here: a closed window may still be found, and callers must expect
    // null until the first download has created it.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"downloadWindow")
            return widget;
    return nullptr;
}

// Presses the button of this caption in the next message box.
std::shared_ptr<QString> press(const QString &caption)
{
    return whenModalDialogOpens<QMessageBox>([caption](QMessageBox &box) {
        for (QAbstractButton *button : box.buttons())
            if (button->text() == caption)
                button->click();
    });
}

struct Fixture : Form1Fixture
{
    Fixture()
    {
        // The profile is watched before the window is built and loads, so that no download starts
        // unnoticed.
        downloads.watch(*QWebEngineProfile::defaultProfile());
        build();
        form->load();
        dialogs.saveAnswers = {QDir(folder.path()).filePath(u"file.zip"_s)};
    }
    void downloadInTheVendorView(const QString &path)
    {
        // The base address already ends in a slash, so the path's own is dropped: "/file" is
        // appended as "file".
        namedChild<WebView>(*form, u"WebBrowser1(0)"_s)->Navigate(server.baseUrl() + path.mid(1));
    }

    DownloadServer server;
    QTemporaryDir folder;
};

} // namespace

// The downloads as the main window offers them: the bottom strip's button and the close.
class TestForm1Downloads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bottomStripReachesTheListOnceSomethingDownloads()
    {
        Fixture f;
        auto *strip = namedChild<QWidget>(*f.form, u"Picture12"_s);
        QVERIFY(!strip->findChild<QPushButton *>(u"downloadsButton"_s));
        f.server.serve(u"/file"_s, attachment(1000));

        f.downloadInTheVendorView(u"/file"_s);

        QVERIFY(waitUntil([] { return downloadWindow() && downloadWindow()->isVisible(); }));
        auto *button = namedChild<QPushButton>(*strip, u"downloadsButton"_s);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), u"下载"_s);
        // Inside the strip, clear of the version line and of 检测更新.
        QVERIFY(strip->rect().contains(button->geometry()));
        const QRect versionLine(namedChild<QLabel>(*strip, u"Label12"_s)->mapTo(strip, QPoint()),
                                namedChild<QLabel>(*strip, u"Label12"_s)->size());
        const auto *check = namedChild<QPushButton>(*strip, u"Command9"_s);
        QVERIFY(!button->geometry().intersects(versionLine));
        QVERIFY(!button->geometry().intersects(QRect(check->mapTo(strip, QPoint()), check->size())));

        // Closed first, so that only the click on the button can account for the window being
        // visible again.
        downloadWindow()->close();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(downloadWindow()->isVisible());
    }

    void closingWhileDownloadingAsksFirst()
    {
        Fixture f;
        f.server.serve(u"/held"_s, attachment(4 * 1024 * 1024, 1024 * 1024));
        f.downloadInTheVendorView(u"/held"_s);
        QVERIFY(waitUntil([&] { return f.server.heldConnections() == 1 && f.downloads.isDownloading(); }));
        QSignalSpy closing(f.form.get(), &Form1::closing);

        // Armed before close(), which returns only after the box has been answered.
        const auto goOn = press(u"继续下载"_s);
        f.form->close();
        QCOMPARE(*goOn, u"closeWhileDownloading Velbrin"_s);
        QVERIFY(f.form->isVisible());
        QCOMPARE(closing.size(), 0);
        QVERIFY(f.downloads.isDownloading());

        const auto quit = press(u"退出"_s);
        f.form->close();
        QCOMPARE(*quit, u"closeWhileDownloading Velbrin"_s);
        QCOMPARE(closing.size(), 1);
        QVERIFY(!f.downloads.isDownloading());
        // Quitting must also remove the partial file; the removal may come a little after the
        // close, hence the wait.
        QVERIFY(waitUntil([&] { return QDir(f.folder.path()).isEmpty(); }));
    }
};

VELBRIN_TEST_MAIN(TestForm1Downloads)
#include "tst_form1_downloads.moc"
