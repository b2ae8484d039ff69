#include "app/program_services.h"
#include "platform/chinese_translations.h"
#include "support/download_server.h"
#include "support/recording_launcher.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Closes every modal dialog of the kind once it is open, noting its title or text, whether the
// window was on the screen by then, where the dialog opened and whether the desktop keeps it above
// the window.
template <class Dialog> struct ModalWatch
{
    QStringList seen;
    QRect opened;
    bool keptAboveTheWindow = false;
    QTimer poll;

    explicit ModalWatch(const QWidget &window)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, &window] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.append(caption(*dialog) +
                        (window.isVisible() ? u" | window shown"_s : u" | window not shown"_s));
            opened = dialog->frameGeometry();
            keptAboveTheWindow = dialog->windowHandle()->transientParent() == window.windowHandle();
            dialog->reject();
        });
        poll.start(5);
    }

    static QString caption(const QMessageBox &box) { return box.text(); }
    static QString caption(const QFileDialog &dialog) { return dialog.windowTitle(); }
};

} // namespace

// The program's real adapters as main() builds them, over a program folder of the test's own.
class TestProgramServices : public QObject
{
    Q_OBJECT
private:
    TempAppDir m_dir;
    RecordingLauncher m_launcher;
    // In a corner, away from the middle of the screen, where a dialog without a window opens.
    QWidget m_window;

    void verifyOpenedOverTheWindow(const QRect &opened)
    {
        QVERIFY2(m_window.frameGeometry().contains(opened.center()),
                 qPrintable(u"opened at %1,%2 %3x%4"_s.arg(opened.x())
                                .arg(opened.y())
                                .arg(opened.width())
                                .arg(opened.height())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
        startWebEngine();
    }

    void init() { m_window.setGeometry(10, 10, 300, 200); }
    void cleanup() { m_window.hide(); }

    void aMessageOfTheStartWaitsForTheWindowAndOpensOverIt()
    {
        ProgramServices program(m_dir.appDir(), m_launcher);
        program.setParentWindow(&m_window);
        ModalWatch<QMessageBox> boxes(m_window);

        program.services().messages.information(u"收藏文件已损坏"_s);
        QCOMPARE(boxes.seen, QStringList());
        m_window.show();
        QVERIFY(waitUntil([&] { return !boxes.seen.isEmpty(); }));
        QCOMPARE(boxes.seen, QStringList{u"收藏文件已损坏 | window shown"_s});
        verifyOpenedOverTheWindow(boxes.opened);
        QVERIFY(boxes.keptAboveTheWindow);
    }

    void aDownloadOfAnyPageAsksWhereToSaveItOverTheWindow()
    {
        DownloadServer server;
        DownloadServer::Reply reply;
        reply.body = "PK";
        reply.extraHeaders = "Content-Disposition: attachment; filename=\"report.zip\"\r\n";
        server.serve(u"/report"_s, reply);
        ProgramServices program(m_dir.appDir(), m_launcher);
        program.setParentWindow(&m_window);
        m_window.show();
        ModalWatch<QFileDialog> dialogs(m_window);

        // A view of its own on the default profile, as every view and pop-up of the program is.
        QWebEngineView view;
        view.load(QUrl(server.baseUrl() + u"report"_s));
        QVERIFY(waitUntil([&] { return !dialogs.seen.isEmpty(); }));
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY2(dialogs.seen.first().endsWith(u" | window shown"_s), qPrintable(dialogs.seen.first()));
        // Larger than the window, it is moved to fit the screen, and so not centred on the window.
        QVERIFY(dialogs.keptAboveTheWindow);
    }

    void addressesOpenThroughTheLauncherItWasGiven()
    {
        ProgramServices program(m_dir.appDir(), m_launcher);
        m_launcher.started.clear();
        QVERIFY(program.services().browser.open(u"https://www.example.cn/"_s));
        QCOMPARE(m_launcher.started.size(), 1);
        QVERIFY(m_launcher.started.first().arguments.contains(u"https://www.example.cn/"_s));
    }
};

VELBRIN_TEST_MAIN(TestProgramServices)
#include "tst_program_services.moc"
