/*
 * Runs an UpdatePanel in a window against servers on loopback addresses and checks its caption,
 * tool tip, button and message boxes. A check starts in one of two ways: by Timer2, one second
 * after the panel is built, or by a click on Command9, which also cancels that tick. Either way
 * the panel fetches vlbrjc.txt and compares its content with its own version, Tide3; the outcome
 * is up to date, newer or failed. A test sets the served file, the switch and the scripted answers
 * before calling build, because the timer runs from then on.
 */
#include "raw_reply_server.h"
#include "support/fake_services.h"
#include "support/local_http_server.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "update/update_panel.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace std::chrono_literals;

namespace {

const QString Checking = QStringLiteral("程序最新版本为：检测中");
const QString Failed = QStringLiteral("程序最新版本为：检测失败");
const QString NotWanted = QStringLiteral("程序最新版本为：无需检测更新");
const QString UpToDate = QStringLiteral("恭喜您!当前为最新版!");

// How many pixels of the label are drawn in red.
int redPixels(QLabel *label)
{
    // Grabbing renders the label as it is drawn, so the colour is judged by its effect and not by
    // how the panel sets it.
    const QImage image = label->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 0 or 1. The bounds are loose because smoothed letter edges blend
            // with the background: (200, 40, 40) counts, while a grey of (160, 160, 160) does not,
            // its green being over 90.
            count += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    }
    return count;
}

} // namespace

// The update panel in a window of its own, its vendor site on 127.0.0.1.
struct PanelFixture : FakeServices
{
    // The panel is built by the test, once the site and the switch are as it wants them.
    UpdatePanel &build(const QString &siteBase, std::chrono::milliseconds timeout = 15s)
    {
        // The switch is handed over as a function, so the panel reads startupSwitch when it asks
        // and not when it is built.
        panel = std::make_unique<UpdatePanel>(
            services, siteBase, [this] { return startupSwitch; }, &window, timeout);
        panel->resize(620, 33);
        window.show();
        return *panel;
    }
    UpdatePanel &build() { return build(site.baseUrl()); }

    QString caption() const { return namedChild<QLabel>(*panel, "Label12")->text(); }
    // Ten seconds leave room for Timer2's one-second delay and the download after it.
    bool captionBecomes(const QString &text)
    {
        return waitUntil([&] { return caption() == text; }, 10000);
    }
    // Counts the boxes since the fixture was made and wants the exact number, so a box too many
    // makes the wait fail as well.
    bool boxesShown(int count)
    {
        return waitUntil([&] { return messages.shown.size() == count; }, 10000);
    }

    LocalHttpServer site;
    bool startupSwitch = true;
    QWidget window;
    // Declared after window, its parent, and so destroyed first. In the other order the window
    // would delete the panel as its child and the unique_ptr would delete it a second time.
    std::unique_ptr<UpdatePanel> panel;
};

// Each test has a fixture of its own, so boxes and request counts start at zero and the order of
// the tests does not matter.
class TestUpdatePanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void atStartTheLabelSaysChecking()
    {
        PanelFixture fixture;
        UpdatePanel &panel = fixture.build();
        // The event loop has not run since build, so Timer2 cannot have ticked: the caption speaks
        // of checking before any request is out.
        QCOMPARE(namedChild<QLabel>(panel, "Label12")->text(), Checking);
        QCOMPARE(namedChild<QPushButton>(panel, "Command9")->text(), QStringLiteral("检测更新"));
        QVERIFY(namedChild<QTimer>(panel, "Timer2")->isActive());
        QCOMPARE(namedChild<QTimer>(panel, "Timer2")->interval(), 1000);
    }

    void startupCheckShowsTheCurrentVersionWithoutABox()
    {
        PanelFixture fixture;
        // Tide3 equals the panel's own version, so this is the up-to-date case; the tests that
        // serve Tide4 stand for a newer one.
        fixture.site.serve("/vlbrjc.txt", "Tide3", "text/plain");
        UpdatePanel &panel = fixture.build();
        QVERIFY(fixture.captionBecomes(QStringLiteral("程序最新版本为：Tide3")));
        // A start-up check that finds nothing new says so in the tool tip alone; the box is kept
        // for a check the user asked for.
        QCOMPARE(namedChild<QLabel>(panel, "Label12")->toolTip(), UpToDate);
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(fixture.site.requestCount("/vlbrjc.txt"), 1);
        QVERIFY(!namedChild<QTimer>(panel, "Timer2")->isActive());
    }

    void manualCheckAlsoSaysSoInABox()
    {
        PanelFixture fixture;
        // With the start-up check off, the box can come from the click alone.
        fixture.startupSwitch = false;
        fixture.site.serve("/vlbrjc.txt", "Tide3", "text/plain");
        UpdatePanel &panel = fixture.build();
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.boxesShown(1));
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::Information);
        QCOMPARE(fixture.messages.shown[0].text, UpToDate);
        QCOMPARE(fixture.messages.shown[0].title, QStringLiteral("Velbrin"));
        QCOMPARE(fixture.caption(), QStringLiteral("程序最新版本为：Tide3"));
        QCOMPARE(namedChild<QLabel>(panel, "Label12")->toolTip(), UpToDate);
        QVERIFY(namedChild<QPushButton>(panel, "Command9")->isEnabled());
    }

    // Compared as received: a line break after the version makes it another version.
    void lineBreakAfterTheVersionAsksAboutANewerOne_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("CR LF") << QByteArray("Tide3\r\n");
        QTest::newRow("LF") << QByteArray("Tide3\n");
    }
    void lineBreakAfterTheVersionAsksAboutANewerOne()
    {
        QFETCH(QByteArray, file);
        PanelFixture fixture;
        fixture.site.serve("/vlbrjc.txt", file, "text/plain");
        fixture.build();
        QVERIFY(fixture.boxesShown(1));
        // Nothing is trimmed for display either: in the CR LF row both the question and the
        // caption end with those two characters.
        const QString latest = QString::fromLatin1(file);
        QCOMPARE(fixture.messages.shown[0].form, MessageBoxes::Form::YesNo);
        QCOMPARE(fixture.messages.shown[0].text,
                 "您当前使用的为旧版软件!\r\n \r\n最新版本为:【" + latest + "】是否到官网更新?");
        QCOMPARE(fixture.messages.shown[0].title, QStringLiteral("Velbrin"));
        QCOMPARE(fixture.caption(), "程序最新版本为：" + latest);
    }

    void noToTheNewerVersionLeavesARedCaptionThatStays()
    {
        PanelFixture fixture;
        fixture.site.serve("/vlbrjc.txt", "Tide4", "text/plain");
        UpdatePanel &panel = fixture.build();
        // The count before the check shows that the plain caption has no red, so the pixels found
        // later come from the change of colour.
        QCOMPARE(redPixels(namedChild<QLabel>(panel, "Label12")), 0);
        QVERIFY(fixture.boxesShown(1)); // answered No
        QCOMPARE(fixture.caption(), QStringLiteral("程序最新版本为：Tide4"));
        QCOMPARE(namedChild<QLabel>(panel, "Label12")->toolTip(),
                 QStringLiteral("程序有更新,建议您及时更新!"));
        QVERIFY(redPixels(namedChild<QLabel>(panel, "Label12")) > 20);
        QVERIFY(fixture.launcher.started.isEmpty());

        // An empty file makes the second check fail. The caption's text changes, its red stays,
        // and the number of boxes stays at 1 because a failure opens none.
        fixture.site.serve("/vlbrjc.txt", "", "text/plain");
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.captionBecomes(Failed));
        QVERIFY(redPixels(namedChild<QLabel>(panel, "Label12")) > 20);
        QCOMPARE(fixture.messages.shown.size(), 1);
    }

    void yesToTheNewerVersionOpensTheSiteAndKeepsTheCaption()
    {
        PanelFixture fixture;
        fixture.site.serve("/vlbrjc.txt", "Tide4", "text/plain");
        fixture.messages.answers = {true};
        UpdatePanel &panel = fixture.build();
        QVERIFY(fixture.boxesShown(1));
        // A recorded box does not yet mean that its answer has been acted on. The button is
        // enabled again when the check is over, and then the launcher can be read.
        QVERIFY(waitUntil([&] { return namedChild<QPushButton>(panel, "Command9")->isEnabled(); }));
        // After Yes the new version is not written into the caption, which keeps its first text
        // and colour.
        QCOMPARE(fixture.caption(), Checking);
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0], fixture.opening(fixture.site.baseUrl()));
        QCOMPARE(redPixels(namedChild<QLabel>(panel, "Label12")), 0);
    }

    // Each is a failed check: no box, the failure caption.
    void repliesThatAreNotTheVersionFile_data()
    {
        QTest::addColumn<bool>("served");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("empty file") << true << QByteArray() << QByteArray("text/plain");
        // Nothing is served in this row, so its body and type are not used.
        QTest::newRow("404") << false << QByteArray() << QByteArray();
        QTest::newRow("login page of a hotel network")
            << true << QByteArray("<html><head><title>Login</title></head><body>Wi-Fi</body></html>")
            << QByteArray("text/html");
        // At 8 bytes this page is shorter than the 65 of the next row, so its length is not what
        // makes it fail.
        QTest::newRow("short page") << true << QByteArray("<p>Tide4") << QByteArray("text/html");
        // Plain text without markup, so length is what makes it fail; a short text such as Tide4
        // would be offered as a newer version.
        QTest::newRow("65 bytes") << true << QByteArray(65, 'x') << QByteArray("text/plain");
        QTest::newRow("one megabyte") << true << QByteArray(1 << 20, 'x') << QByteArray("text/plain");
    }
    void repliesThatAreNotTheVersionFile()
    {
        QFETCH(bool, served);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        PanelFixture fixture;
        if (served)
            fixture.site.serve("/vlbrjc.txt", body, type);
        UpdatePanel &panel = fixture.build();
        // Clicking saves the wait for Timer2 and shows that a failed check opens no box even when
        // the user asked for it.
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.captionBecomes(Failed));
        QVERIFY(namedChild<QPushButton>(panel, "Command9")->isEnabled());
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(fixture.site.requestCount("/vlbrjc.txt"), 1);
    }

    void noServerAtAll()
    {
        PanelFixture fixture;
        // Port 1 normally has no listener, so the connection is refused and the check need not run
        // to its 15-second time-out.
        UpdatePanel &panel = fixture.build(QStringLiteral("http://127.0.0.1:1/"));
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.captionBecomes(Failed));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // The window keeps working while the server keeps silent; the check ends at its time-out.
    void aServerThatNeverAnswersEndsAtTheTimeOut()
    {
        PanelFixture fixture;
        // With an empty reply the server counts the request and keeps the connection open, so the
        // 500 ms time-out has to end the check.
        RawReplyServer silent(QByteArray{});
        UpdatePanel &panel = fixture.build(silent.baseUrl(), 500ms);
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(!namedChild<QPushButton>(panel, "Command9")->isEnabled());
        QVERIFY(waitUntil([&] { return silent.requestCount() == 1; }, 5000));
        bool windowWorked = false;
        // A zero timer fires as soon as the event loop is free. If the check blocked the loop, it
        // would fire after the caption had turned to the failure text, and the flag would stay
        // false.
        QTimer::singleShot(0, &fixture.window,
                           [&] { windowWorked = namedChild<QLabel>(panel, "Label12")->text() == Checking; });
        QVERIFY(waitUntil([&] { return windowWorked; }, 5000));
        // Still disabled, so the timer above ran while the check was out and not after its end.
        QVERIFY(!namedChild<QPushButton>(panel, "Command9")->isEnabled());
        QVERIFY(fixture.captionBecomes(Failed));
        QVERIFY(namedChild<QPushButton>(panel, "Command9")->isEnabled());
    }

    // A login page of a hotel network is reached by a redirect; the vendor's own redirects are fine.
    void aRedirectMayNotLeaveTheVendorsHost_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        QTest::newRow("same host") << "127.0.0.1" << true;
        QTest::newRow("other host") << "127.0.0.2" << false;
    }
    void aRedirectMayNotLeaveTheVendorsHost()
    {
        QFETCH(QString, target);
        QFETCH(bool, followed);
        PanelFixture fixture;
        RawReplyServer elsewhere("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n"
                                 "Connection: close\r\n\r\nTide4",
                                 QHostAddress(target));
        // The second server is built first because its port goes into the Location header. Its
        // base URL ends with a slash, so the file name follows directly. The two servers differ in
        // port in both rows, so the row for the same host also shows that another port is
        // accepted.
        RawReplyServer vendor("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.baseUrl().toLatin1() +
                              "vlbrjc.txt\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        UpdatePanel &panel = fixture.build(vendor.baseUrl());
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(waitUntil([&] { return namedChild<QPushButton>(panel, "Command9")->isEnabled(); }, 10000));
        // The second server is asked once in both rows. For the other host its reply arrives and
        // is then refused, so the column's false means that the version is not accepted, not that
        // no request was made.
        QCOMPARE(elsewhere.requestCount(), 1);
        QCOMPARE(fixture.messages.shown.size(), followed ? 1 : 0);
        QCOMPARE(fixture.caption(), followed ? QStringLiteral("程序最新版本为：Tide4") : Failed);
    }

    void switchedOffTheStartDownloadsNothing()
    {
        PanelFixture fixture;
        fixture.startupSwitch = false;
        fixture.site.serve("/vlbrjc.txt", "Tide3", "text/plain");
        UpdatePanel &panel = fixture.build();
        // With the switch off the caption still changes, but no request is made for it.
        QVERIFY(fixture.captionBecomes(NotWanted));
        QCOMPARE(fixture.site.requestCount("/vlbrjc.txt"), 0);
        QVERIFY(!namedChild<QTimer>(panel, "Timer2")->isActive());
        // The switch governs the start-up check alone; a click downloads all the same.
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.boxesShown(1));
        QCOMPARE(fixture.site.requestCount("/vlbrjc.txt"), 1);
    }

    // Pressed before Timer2's tick, the start-up check never follows.
    void aPressWithinTheFirstSecondCancelsTheStartupCheck()
    {
        PanelFixture fixture;
        fixture.site.serve("/vlbrjc.txt", "Tide3", "text/plain");
        UpdatePanel &panel = fixture.build();
        // Comes straight after build, well inside the 1000 ms of Timer2.
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(fixture.boxesShown(1));
        // Well past the start-up tick.
        QVERIFY(!waitUntil([&] { return fixture.site.requestCount("/vlbrjc.txt") > 1; }, 1500));
        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.caption(), QStringLiteral("程序最新版本为：Tide3"));
    }

    // While the start-up check is out, the button waits for it.
    void theButtonWaitsForTheStartupCheck()
    {
        PanelFixture fixture;
        RawReplyServer silent(QByteArray{});
        UpdatePanel &panel = fixture.build(silent.baseUrl(), 500ms);
        // Nothing has been clicked, so the request that arrives has to be the start-up check.
        QVERIFY(waitUntil([&] { return silent.requestCount() == 1; }, 5000));
        QVERIFY(!namedChild<QPushButton>(panel, "Command9")->isEnabled());
        QVERIFY(fixture.captionBecomes(Failed));
        QVERIFY(namedChild<QPushButton>(panel, "Command9")->isEnabled());
    }

    // Closing the window while a check is out drops it without a word.
    void aCheckOutWhenThePanelGoesIsDropped()
    {
        PanelFixture fixture;
        RawReplyServer silent(QByteArray{});
        UpdatePanel &panel = fixture.build(silent.baseUrl(), 500ms);
        namedChild<QPushButton>(panel, "Command9")->click();
        QVERIFY(waitUntil([&] { return silent.requestCount() == 1; }, 5000));
        // Destroys the panel alone while the window and the recorded messages live on. The 800 ms
        // that follow outlast the 500 ms time-out, so a callback that outlived the panel would
        // have had time to open a box.
        fixture.panel.reset();
        QVERIFY(!waitUntil([&] { return !fixture.messages.shown.isEmpty(); }, 800));
    }
};

VELBRIN_TEST_MAIN(TestUpdatePanel)
#include "tst_update_panel.moc"
