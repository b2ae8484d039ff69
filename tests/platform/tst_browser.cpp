/*
 * Checks which addresses Browser passes to its launcher and when it tells the user about a refusal
 * or a failed start. Each test builds a Browser over a RecordingLauncher and a
 * ScriptedMessageBoxes, calls it, then reads back what the two recorded. Addresses given to open
 * are refused with a warning, while openFromPage refuses some without a word and others aloud.
 */
#include "platform/browser.h"
#include "support/recording_launcher.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

// QTest keeps column values in QVariant, so HostOs must be a declared metatype before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(HostOs)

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
        // The count is still 1, so the path was refused before it reached the launcher.
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].form, MessageBoxes::Form::Warning);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Velbrin"));
        QVERIFY(messages.shown[0].text.contains("/bin/sh"));

        // An accepted address now fails at the later step, the start itself. Messages accumulate,
        // so this one is at index 1.
        launcher.succeeds = false;
        QVERIFY(!browser.open("http://www.velbrin.cn/"));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("浏览器")));
    }

    // QTest pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void whatAPageAsksForIsDroppedQuietlyUnlessItIsAWebAddress_data()
    {
        QTest::addColumn<HostOs>("os");
        QTest::addColumn<QString>("address");
        QTest::newRow("windows, file url") << HostOs::Windows << "file:///etc/passwd";
        QTest::newRow("windows, local program") << HostOs::Windows << "C:\\Windows\\system32\\cmd.exe";
        QTest::newRow("linux, file url") << HostOs::Linux << "file:///etc/passwd";
        QTest::newRow("linux, other scheme") << HostOs::Linux << "javascript:alert(1)";
    }
    void whatAPageAsksForIsDroppedQuietlyUnlessItIsAWebAddress()
    {
        QFETCH(HostOs, os);
        QFETCH(QString, address);
        RecordingLauncher launcher;
        ScriptedMessageBoxes messages;
        Browser browser(launcher, messages, PlatformCommands(os));

        QVERIFY(!browser.openFromPage(address));
        QVERIFY(launcher.started.isEmpty());
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(browser.openFromPage("http://www.velbrin.cn/"));
        QCOMPARE(launcher.started.size(), 1);
        // The whole list is compared, so an extra argument would fail the test as surely as a
        // changed address.
        QCOMPARE(launcher.started[0].arguments, QStringList{"http://www.velbrin.cn/"});
        QVERIFY(messages.shown.isEmpty());

        // The user clicked the page's link, so a browser that will not start is still reported.
        launcher.succeeds = false;
        QVERIFY(!browser.openFromPage("http://www.velbrin.cn/"));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("浏览器")));
    }

    // The user clicked for it, so a scheme of another program is refused aloud, naming the address.
    void aClickedAddressOfAnotherProgramIsNamed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("tencent") << "tencent://message/?uin=1";
        QTest::newRow("thunder") << "thunder://download/velbrin";
        QTest::newRow("settings") << "ms-settings:privacy";
    }
    void aClickedAddressOfAnotherProgramIsNamed()
    {
        QFETCH(QString, address);
        RecordingLauncher launcher;
        ScriptedMessageBoxes messages;
        Browser browser(launcher, messages, PlatformCommands(HostOs::Linux));

        QVERIFY(!browser.openFromPage(address));
        QVERIFY(launcher.started.isEmpty());
        // Comparing the full list fixes both the wording and the count of one. It also returns on
        // a mismatch, so shown[0] below is not reached with an empty list.
        QCOMPARE(
            messages.texts(),
            QStringList{QStringLiteral("无法打开“%1”：Velbrin 只能打开网页地址和邮件地址。").arg(address)});
        QCOMPARE(messages.shown[0].form, MessageBoxes::Form::Warning);
    }
};

VELBRIN_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
