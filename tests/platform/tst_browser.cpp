#include "platform/browser.h"
#include "support/recording_launcher.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

class TestBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void browserTellsTheUserWhatCouldNotBeOpened()
    {
        RecordingLauncher launcher;
        ScriptedMessageBoxes messages;
        Browser browser(launcher, messages, PlatformCommands(HostOs::Linux));

        QVERIFY(browser.open("http://www.velbrin.cn/"));
        QCOMPARE(launcher.started.size(), 1);
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(!browser.open("/bin/sh"));
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].form, MessageBoxes::Form::Warning);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Velbrin"));
        QVERIFY(messages.shown[0].text.contains("/bin/sh"));

        launcher.succeeds = false;
        QVERIFY(!browser.open("http://www.velbrin.cn/"));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("浏览器")));
    }
};

VELBRIN_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
