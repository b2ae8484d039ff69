/*
 * Runs the settings dialog Form6 against recorded services and checks its controls, the skin calls
 * it makes and the bytes it leaves in vlbr.ini. A test prepares the file and the answers to
 * message boxes in a Harness, opens the dialog, then works the controls, mostly through
 * Form6Controls. Loading moves the sliders without touching the skin, while a slider moved by key
 * or a preview tick sends hue, saturation and brightness together. OK saves first and asks about a
 * restart once that has worked; a failed save warns and leaves the dialog open. Preview ticks are
 * fired by hand, so no test waits for the timer.
 */
#include "platform/clickable_label.h"
#include "settings/form6.h"
#include "support/fake_services.h"
#include "support/gbk_fixtures.h"
#include "support/named_child.h"
#include "support/small_tmpfs.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Ini[] = u"\\vlbr.ini";

// 检测更新=是, 颜色=-35, 色调=20, 亮度=-10, with a comment line the dialog must keep.
const QByteArray storedSettings = "[Information]\r\n"
                                  "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                  "; \xD7\xD4\xB6\xA8\r\n"
                                  "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                  "\xD1\xD5\xC9\xAB=-35\r\n"
                                  "\xC9\xAB\xB5\xF7=20\r\n"
                                  "\xC1\xC1\xB6\xC8=-10\r\n";

using GbkFixtures::settingsFile;

// Shown after a successful save. Tests that expect a failure check that this text does not appear.
const QString question = QStringLiteral("设置成功!需重启生效,现在为您重启软件?");
// The first sentence, then why.
QString saveFailed(const QString &cause)
{
    // The full stop is added here, so causes are passed without one.
    return QStringLiteral("设置保存失败！") + cause + u'。';
}

// The dialog's controls, found by their object names.
struct Form6Controls
{
    // Looks the controls up once, when the dialog is already built. It can be made straight from
    // harness.open(), because the harness and not the expression keeps the dialog alive.
    explicit Form6Controls(const Form6 &form)
        : SSTab1(namedChild<QTabWidget>(form, u"SSTab1"_s)), Check6(namedChild<QCheckBox>(form, u"Check6"_s)),
          Slider1(namedChild<QSlider>(form, u"Slider1"_s)), Slider2(namedChild<QSlider>(form, u"Slider2"_s)),
          Slider3(namedChild<QSlider>(form, u"Slider3"_s)), Label5(namedChild<QLabel>(form, u"Label5"_s)),
          Label11(namedChild<QLabel>(form, u"Label11"_s)), Label12(namedChild<QLabel>(form, u"Label12"_s)),
          Check5(namedChild<QCheckBox>(form, u"Check5"_s)), Check4(namedChild<QCheckBox>(form, u"Check4"_s)),
          Combo2(namedChild<QComboBox>(form, u"Combo2"_s)),
          Command5(namedChild<QPushButton>(form, u"Command5"_s)),
          Timer1(namedChild<QTimer>(form, u"Timer1"_s)),
          Label8(namedChild<ClickableLabel>(form, u"Label8"_s)),
          Label7(namedChild<ClickableLabel>(form, u"Label7"_s)),
          Command1(namedChild<QPushButton>(form, u"Command1"_s)),
          Command2(namedChild<QPushButton>(form, u"Command2"_s)),
          Command3(namedChild<QPushButton>(form, u"Command3"_s))
    {
    }

    // Plain pointers to children of the dialog, which owns them. They dangle as soon as the
    // harness is destroyed or opens another dialog.
    QTabWidget *SSTab1;
    QCheckBox *Check6;
    QSlider *Slider1;
    QSlider *Slider2;
    QSlider *Slider3;
    QLabel *Label5;
    QLabel *Label11;
    QLabel *Label12;
    QCheckBox *Check5;
    QCheckBox *Check4;
    QComboBox *Combo2;
    QPushButton *Command5;
    QTimer *Timer1;
    ClickableLabel *Label8;
    ClickableLabel *Label7;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};

// The outside world of one dialog, made of the test doubles.
struct Harness : FakeServices
{
    // Counts the calls of the restart callback, so a test can tell no restart, one and too many
    // apart.
    int restarts = 0;
    // Declared after restarts and in a struct derived from FakeServices, so the dialog is
    // destroyed before the counter and the services it was built with.
    std::unique_ptr<Form6> form;

    // The dialog reads vlbr.ini on the way up, so the file, its permissions and a changed appDir
    // must be in place before this call. A second call replaces the first dialog.
    Form6 &open()
    {
        form = std::make_unique<Form6>(services, vendor, [this] { ++restarts; });
        form->show();
        return *form;
    }
};

// Calls the timer's timeout signal by name, since QTimer declares it private to itself and it
// cannot be emitted from here. The connected code runs before the call returns, so the result can
// be checked at once.
void tick(const Form6Controls &ui, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(ui.Timer1, "timeout"));
}

// Check5 has to be ticked first; without it the click on Command5 starts nothing. Check4 stays
// unticked, which gives the default interval of 50 ms.
void startPreview(const Form6Controls &ui)
{
    ui.Check5->click();
    ui.Command5->click();
}

// Picks the first of the three numbers of each recorded skin call, the hue, and keeps the order of
// the calls.
QList<int> hues(const RecordingSkin &skin)
{
    QList<int> result;
    for (const RecordingSkin::Adjustment &adjustment : skin.adjustments)
        result.append(adjustment[0]);
    return result;
}

} // namespace

// Every test has its own Harness and so starts with a closed dialog, no recorded calls and no
// vlbr.ini unless it writes one.
class TestForm6 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensInItsLoadedState();
    void loadsTheSettingsFile_data();
    void loadsTheSettingsFile();
    void movingASliderRecoloursAtOnce_data();
    void movingASliderRecoloursAtOnce();
    void previewFromZeroReaches180ThenShowsMinus180();
    void previewFrom175StepsTo180ThenWraps();
    void previewIntervalComesFromTheList_data();
    void previewIntervalComesFromTheList();
    void previewWithoutEntryNeverTicks();
    void previewNeedsCheck5();
    void stoppingThePreviewEnablesEverything();
    void closingStopsThePreview();
    void restoreThenOkWritesDefaults();
    void okWritesBackTheShownValues();
    void okDuringPreviewStoresTheShownHue();
    void cancelWritesNothing();
    void failedWriteWarnsAndOffersNoRestart_data();
    void failedWriteWarnsAndOffersNoRestart();
    void fullDiskWarnsAndKeepsTheFile();
    void savingWhatGbkCannotHoldAsksFirst_data();
    void savingWhatGbkCannotHoldAsksFirst();
    void fileThatWasNotReadIsNeverWritten();
    void yesRestartsTheProgramOnce();
    void linksOpenBrowserAndMail();
    void missedRemindersSwitch_data();
    void missedRemindersSwitch();
};

void TestForm6::opensInItsLoadedState()
{
    Harness harness;
    const Form6 &form = harness.open();
    const Form6Controls ui(form);

    QCOMPARE(form.objectName(), QStringLiteral("Form6"));
    QCOMPARE(form.windowTitle(), QStringLiteral("程序设置"));
    QCOMPARE(ui.SSTab1->count(), 3);
    QCOMPARE(ui.SSTab1->tabText(0), QStringLiteral("程序设置"));
    QCOMPARE(ui.SSTab1->tabText(1), QStringLiteral("皮肤设置"));
    QCOMPARE(ui.SSTab1->tabText(2), QStringLiteral("关于程序"));
    QVERIFY(!ui.Check5->isChecked());
    QVERIFY(ui.Check5->isEnabled());
    QVERIFY(!ui.Check4->isChecked());
    // Check4 and Combo2 are locked until the preview options are opened up through Check5 and
    // Check4, in that order.
    QVERIFY(!ui.Check4->isEnabled());
    QVERIFY(!ui.Combo2->isEnabled());
    QVERIFY(!ui.Combo2->isEditable());
    // No entry is selected on opening. previewWithoutEntryNeverTicks depends on this.
    QCOMPARE(ui.Combo2->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < ui.Combo2->count(); ++i)
        entries.append(ui.Combo2->itemText(i));
    // Seconds as text. The position matters as much as the number, since the interval tests select
    // by index: 4 is 0.5 and 11 is 5.
    QCOMPARE(entries,
             QStringList({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "2", "5"}));
    QCOMPARE(ui.Command5->text(), QStringLiteral("开始预览"));
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(ui.Label8->text(), harness.vendor.VendorSiteBase);
    QCOMPARE(ui.Label7->text(), harness.vendor.ContactMailAddress);
    // Hue runs from -180 to 180, the other two from -100 to 100. The preview wraps at the hue
    // limits, and values from the file are cut to these ranges.
    QCOMPARE(form.findChild<QSlider *>(QStringLiteral("Slider1"))->minimum(), -180);
    QCOMPARE(ui.Slider1->maximum(), 180);
    QCOMPARE(ui.Slider2->minimum(), -100);
    QCOMPARE(ui.Slider3->maximum(), 100);
    QCOMPARE(ui.Slider2->singleStep(), 1);
    QCOMPARE(ui.Slider3->pageStep(), 5);
    // Opening the dialog must not recolour the program.
    QVERIFY(harness.skin.calls.isEmpty());
}

void TestForm6::loadsTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("updateCheck");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("no file") << QByteArray() << false << QList<int>{0, 0, 0}
                             << QStringList{"颜色:0", "色调:0", "亮度:0"};
    QTest::newRow("stored values") << storedSettings << true << QList<int>{-35, 20, -10}
                                   << QStringList{"颜色:-35", "色调:20", "亮度:-10"};
    // A value that begins with 是 counts as on. Halves go to the even neighbour: 12.5 becomes 12,
    // 13.5 becomes 14 and -2.5 becomes -2.
    QTest::newRow("是的, ties to even")
        << settingsFile("\xCA\xC7\xB5\xC4", "12.5", "13.5", "-2.5") << true << QList<int>{12, 14, -2}
        << QStringList{"颜色:12", "色调:14", "亮度:-2"};
    // A number is read as far as it goes: 7abc gives 7, while abc and an empty value give 0.
    QTest::newRow("否, leading numbers") << settingsFile("\xB7\xF1", "7abc", "abc", "") << false
                                         << QList<int>{7, 0, 0} << QStringList{"颜色:7", "色调:0", "亮度:0"};
    // Values beyond a slider's range stop at its end: 500 becomes 180 and -1000 becomes -100.
    // 100.4 ends at 100.
    QTest::newRow("outside the ranges")
        << settingsFile("", "500", "-1000", "100.4") << false << QList<int>{180, -100, 100}
        << QStringList{"颜色:180", "色调:-100", "亮度:100"};
}

void TestForm6::loadsTheSettingsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, updateCheck);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, labels);
    Harness harness;
    if (!file.isNull())
        harness.dir.write(Ini, file);

    const Form6Controls ui(harness.open());

    QCOMPARE(ui.Check6->isChecked(), updateCheck);
    QCOMPARE(QList<int>({ui.Slider1->value(), ui.Slider2->value(), ui.Slider3->value()}), positions);
    QCOMPARE(QStringList({ui.Label5->text(), ui.Label11->text(), ui.Label12->text()}), labels);
    // With stored values the sliders do move from 0 while loading, yet the skin must not be called
    // for it.
    QVERIFY(harness.skin.calls.isEmpty());
}

void TestForm6::movingASliderRecoloursAtOnce_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expectedCall");
    QTest::addColumn<QString>("expectedLabel");

    // All rows start from -35, 20, -10. One key changes one value, by 1 for an arrow and by 5 for
    // a page, and the call still carries the other two unchanged.
    QTest::newRow("hue one step") << u"Slider1"_s << int(Qt::Key_Right) << u"Label5"_s
                                  << u"adjust -34,20,-10"_s << u"颜色:-34"_s;
    QTest::newRow("saturation one page")
        << u"Slider2"_s << int(Qt::Key_PageUp) << u"Label11"_s << u"adjust -35,25,-10"_s << u"色调:25"_s;
    QTest::newRow("brightness one step down")
        << u"Slider3"_s << int(Qt::Key_Left) << u"Label12"_s << u"adjust -35,20,-11"_s << u"亮度:-11"_s;
}

void TestForm6::movingASliderRecoloursAtOnce()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(QString, label);
    QFETCH(QString, expectedCall);
    QFETCH(QString, expectedLabel);
    Harness harness;
    harness.dir.write(Ini, storedSettings);
    const Form6 &form = harness.open();

    QTest::keyClick(form.findChild<QSlider *>(slider), Qt::Key(key));

    // The complete list is compared, so one key press may cause one recolouring and no more.
    QCOMPARE(harness.skin.calls, QStringList{expectedCall});
    QCOMPARE(form.findChild<QLabel *>(label)->text(), expectedLabel);
}

// A tick adds 10 to the hue. The eighteenth one sends 180 to the skin but leaves the slider at
// -180, the same angle on the colour circle, so that the next tick can go on upwards to -170.
void TestForm6::previewFromZeroReaches180ThenShowsMinus180()
{
    Harness harness;
    const Form6Controls ui(harness.open());
    startPreview(ui);

    QCOMPARE(ui.Command5->text(), QStringLiteral("停止预览"));
    QVERIFY(!ui.Check4->isEnabled());
    QVERIFY(!ui.Check5->isEnabled());
    QVERIFY(ui.Timer1->isActive());
    QCOMPARE(ui.Timer1->interval(), 50);

    // Stops one tick before the end: 17 times 10 is 170, still shown as it was sent.
    tick(ui, 17);
    QCOMPARE(ui.Label5->text(), QStringLiteral("颜色:170"));
    tick(ui);
    // Eighteen calls and no -180 among them: the jump of the slider is not sent to the skin as a
    // recolouring of its own.
    QCOMPARE(hues(harness.skin),
             QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180}));
    QCOMPARE(ui.Slider1->value(), -180);
    QCOMPARE(ui.Label5->text(), QStringLiteral("颜色:-180"));
    tick(ui);
    QCOMPARE(harness.skin.calls.last(), QStringLiteral("adjust -170,0,0"));
    QCOMPARE(ui.Label5->text(), QStringLiteral("颜色:-170"));
}

// 175 plus 10 would pass the end, so the step is cut short at 180. The second tick starts from
// -180 and gives -170, not -175. Saturation and brightness stay at 20 and -10 throughout.
void TestForm6::previewFrom175StepsTo180ThenWraps()
{
    Harness harness;
    harness.dir.write(Ini, settingsFile("", "175", "20", "-10"));
    const Form6Controls ui(harness.open());
    startPreview(ui);

    tick(ui, 2);

    QCOMPARE(harness.skin.calls, QStringList({"adjust 180,20,-10", "adjust -170,20,-10"}));
    QCOMPARE(ui.Label5->text(), QStringLiteral("颜色:-170"));
}

// The interval is the entry's seconds in milliseconds: index 4 is 0.5 and gives 500.
void TestForm6::previewIntervalComesFromTheList_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("interval");

    QTest::newRow("0.1") << 0 << 100;
    QTest::newRow("0.5") << 4 << 500;
    QTest::newRow("0.9") << 8 << 900;
    QTest::newRow("1") << 9 << 1000;
    QTest::newRow("5") << 11 << 5000;
}

void TestForm6::previewIntervalComesFromTheList()
{
    QFETCH(int, entry);
    QFETCH(int, interval);
    Harness harness;
    const Form6Controls ui(harness.open());
    // The order matters: Check5 enables Check4, and Check4 enables Combo2. A click on a disabled
    // box would do nothing.
    ui.Check5->click();
    ui.Check4->click();
    QVERIFY(ui.Combo2->isEnabled());
    ui.Combo2->setCurrentIndex(entry);

    ui.Command5->click();

    QVERIFY(ui.Timer1->isActive());
    QCOMPARE(ui.Timer1->interval(), interval);
}

// Check4 asks for an interval from the list, but none is selected. The preview then counts as
// running, with the button offering to stop it, while the interval is longer than a day: 24 * 3600
// * 1000 is 86,400,000 ms. It must not fall back to the default 50 ms.
void TestForm6::previewWithoutEntryNeverTicks()
{
    Harness harness;
    const Form6Controls ui(harness.open());
    ui.Check5->click();
    ui.Check4->click();

    ui.Command5->click();

    QCOMPARE(ui.Command5->text(), QStringLiteral("停止预览"));
    QVERIFY(ui.Timer1->isActive());
    // Longer than any preview could be watched.
    QVERIFY(ui.Timer1->interval() > 24 * 3600 * 1000);
}

void TestForm6::previewNeedsCheck5()
{
    Harness harness;
    const Form6Controls ui(harness.open());

    // The button can be pressed, but without Check5 the click must leave caption, timer and Check4
    // as they were.
    ui.Command5->click();

    QCOMPARE(ui.Command5->text(), QStringLiteral("开始预览"));
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(!ui.Check4->isEnabled());
}

void TestForm6::stoppingThePreviewEnablesEverything()
{
    Harness harness;
    const Form6Controls ui(harness.open());
    startPreview(ui);

    // The same button starts and stops, so the second click ends the preview.
    ui.Command5->click();

    QCOMPARE(ui.Command5->text(), QStringLiteral("开始预览"));
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(ui.Check4->isEnabled());
    QVERIFY(ui.Check5->isEnabled());
    QVERIFY(!ui.Check4->isChecked());
    // Combo2 is enabled after a stop even though Check4 is unticked, which differs from the state
    // on opening.
    QVERIFY(ui.Combo2->isEnabled());
}

void TestForm6::closingStopsThePreview()
{
    Harness harness;
    Form6 &form = harness.open();
    const Form6Controls ui(form);
    startPreview(ui);

    // close() only hides the dialog, which the harness still holds, so the timer would go on
    // recolouring the program if it were not stopped here. For the same reason it can still be
    // asked below.
    form.close();

    QVERIFY(!form.isVisible());
    QVERIFY(!ui.Timer1->isActive());
}

void TestForm6::restoreThenOkWritesDefaults()
{
    Harness harness;
    Form6 &form = harness.open();
    const Form6Controls ui(form);

    ui.Command3->click();
    // The sliders stand at 0 already, as there is no file, and restoring still recolours once.
    QCOMPARE(harness.skin.calls, QStringList{"adjust 0,0,0"});
    // Restoring ticks the update check, although a dialog opened without a file shows it unticked.
    QVERIFY(ui.Check6->isChecked());
    QCOMPARE(QStringList({ui.Label5->text(), ui.Label11->text(), ui.Label12->text()}),
             QStringList({"颜色:0", "色调:0", "亮度:0"}));
    ui.Command1->click();

    // A new file holds the update check and the three colours. The key of Check7 is not written,
    // because that box is on and no earlier key exists.
    QCOMPARE(harness.dir.read(Ini), QByteArray("[Information]\r\n"
                                               "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                               "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                               "\xD1\xD5\xC9\xAB=0\r\n"
                                               "\xC9\xAB\xB5\xF7=0\r\n"
                                               "\xC1\xC1\xB6\xC8=0\r\n"));
    QCOMPARE(harness.messages.shown.size(), 1);
    QCOMPARE(harness.messages.shown[0].form, MessageBoxes::Form::YesNo);
    QCOMPARE(harness.messages.shown[0].text, question);
    QCOMPARE(harness.messages.shown[0].title, QStringLiteral("Velbrin"));
    QVERIFY(!form.isVisible());
    // The dialog is accepted because the save worked; the restart is a separate question, and with
    // no answer prepared none takes place.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(harness.restarts, 0);
}

// OK stores what the controls show, not the text that was read: 12.5 comes back as 12, the blanks
// around -7 go, and abc becomes 0. The comment line stays and even keeps its bare line feed among
// the CRLF lines.
void TestForm6::okWritesBackTheShownValues()
{
    Harness harness;
    harness.dir.write(Ini, "; \xCA\xC7\n" + settingsFile("\xCA\xC7\xB5\xC4", "12.5", " -7 ", "abc"));
    Form6Controls(harness.open()).Command1->click();

    QCOMPARE(harness.dir.read(Ini), QByteArray("; \xCA\xC7\n"
                                               "[Information]\r\n"
                                               "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n"
                                               "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n"
                                               "\xD1\xD5\xC9\xAB=12\r\n"
                                               "\xC9\xAB\xB5\xF7=-7\r\n"
                                               "\xC1\xC1\xB6\xC8=0\r\n"));
}

void TestForm6::okDuringPreviewStoresTheShownHue()
{
    Harness harness;
    harness.dir.write(Ini, storedSettings);
    const Form6Controls ui(harness.open());
    startPreview(ui);
    // Three ticks of 10 take the hue from -35 to -5, and that value is saved.
    tick(ui, 3);

    ui.Command1->click();

    QCOMPARE(harness.dir.read(Ini), QByteArray(storedSettings).replace("=-35", "=-5"));
    // OK must end the preview too, not only close the dialog.
    QVERIFY(!ui.Timer1->isActive());
}

void TestForm6::cancelWritesNothing()
{
    Harness harness;
    harness.dir.write(Ini, storedSettings);
    Form6 &form = harness.open();
    const Form6Controls ui(form);
    QTest::keyClick(ui.Slider2, Qt::Key_PageUp);
    ui.Command3->click();

    ui.Command2->click();

    QCOMPARE(harness.dir.read(Ini), storedSettings);
    // One call for the moved slider and one for the restore. Cancel makes no call of its own, and
    // a third entry would fail here.
    QCOMPARE(harness.skin.calls, QStringList({"adjust -35,25,-10", "adjust 0,0,0"}));
    QVERIFY(harness.messages.shown.isEmpty());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestForm6::failedWriteWarnsAndOffersNoRestart_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("cause");

    QTest::newRow("missing folder") << true << QStringLiteral("文件所在的文件夹不存在");
    QTest::newRow("read-only file") << false << QStringLiteral("没有写入权限");
}

void TestForm6::failedWriteWarnsAndOffersNoRestart()
{
    QFETCH(bool, missingFolder);
    QFETCH(QString, cause);
    Harness harness;
    harness.dir.write(Ini, storedSettings);
    // Has to come before open(), which hands services to the dialog. In this row vlbr.ini stays in
    // the old folder, so the dialog finds no settings; its bytes must still be unchanged at the
    // end.
    if (missingFolder)
        harness.services.appDir = AppDir(harness.dir.path(u"\\missing"));
    else
        QVERIFY(QFile::setPermissions(harness.dir.path(Ini), QFileDevice::ReadOwner));
    // A yes lies ready: if the restart were offered after a failed save, it would be accepted and
    // restarts would be 1.
    harness.messages.answers = {true};
    Form6 &form = harness.open();
    const Form6Controls ui(form);

    ui.Command1->click();

    QCOMPARE(harness.messages.shown.size(), 1);
    QCOMPARE(harness.messages.shown[0].form, MessageBoxes::Form::Warning);
    QCOMPARE(harness.messages.shown[0].text, saveFailed(cause));
    QCOMPARE(harness.restarts, 0);
    // Still open, so the user's changes are not lost and can be saved again or cancelled.
    QVERIFY(form.isVisible());
    QCOMPARE(harness.dir.read(Ini), storedSettings);
}

void TestForm6::fullDiskWarnsAndKeepsTheFile()
{
    Harness harness;
    // Mounted before the file is written, so that vlbr.ini lies on the small disk. Declared after
    // the harness, it is also destroyed before the folder it sits on.
    const SmallTmpfs disk(harness.dir.appDir().root());
    // Where the mount is not possible the test is skipped with the reason, not failed.
    if (!disk.whyNotMounted().isEmpty())
        QSKIP(qPrintable(disk.whyNotMounted()));
    harness.dir.write(Ini, storedSettings);
    // Only after the file has been written, as there would be no room for it later.
    QVERIFY(disk.fillUp());
    harness.messages.answers = {true};
    Form6 &form = harness.open();
    const Form6Controls ui(form);

    ui.Command1->click();

    QCOMPARE(harness.messages.texts(), QStringList{saveFailed(QStringLiteral("磁盘空间不足"))});
    QCOMPARE(harness.messages.shown[0].form, MessageBoxes::Form::Warning);
    QCOMPARE(harness.restarts, 0);
    QVERIFY(form.isVisible());
    // The old file must survive whole. A save that emptied it before finding the disk full would
    // lose the settings.
    QCOMPARE(harness.dir.read(Ini), storedSettings);
}

void TestForm6::savingWhatGbkCannotHoldAsksFirst_data()
{
    QTest::addColumn<bool>("yes");

    QTest::newRow("yes saves") << true;
    QTest::newRow("no keeps the file") << false;
}

// An editor saved the file as UTF-8, with a note that GBK cannot hold (😀): the save would turn it
// into "?", so the user is asked first.
void TestForm6::savingWhatGbkCannotHoldAsksFirst()
{
    QFETCH(bool, yes);
    Harness harness;
    const QByteArray utf8 =
        "\xEF\xBB\xBF[Information]\r\n\xE6\xA3\x80\xE6\xB5\x8B\xE6\x9B\xB4\xE6\x96\xB0=\xE6\x98\xAF\r\n"
        "; \xF0\x9F\x98\x80\r\n";
    harness.dir.write(Ini, utf8);
    // The first answer goes to the question about the lost characters. The second refuses the
    // restart, and is not used when the first is no.
    harness.messages.answers = {yes, false};
    Form6 &form = harness.open();
    const Form6Controls ui(form);
    // The file is read correctly in spite of being UTF-8, so the question below is about saving
    // and not about reading.
    QVERIFY(ui.Check6->isChecked());

    ui.Command1->click();

    const QString asked =
        u"设置文件 vlbr.ini 中有 GBK 编码无法保存的字符，保存后它们会变成“?”。\n仍然保存吗?"_s;
    QCOMPARE(harness.messages.texts(), yes ? QStringList({asked, question}) : QStringList{asked});
    // After yes the file is GBK: the mark at its start is gone, the note is "; ?" in its old
    // place, and the missing skin section is added. After no it keeps its bytes.
    QCOMPARE(harness.dir.read(Ini), yes ? GbkFixtures::updateSection(GbkFixtures::Yes) + "; ?\r\n" +
                                              GbkFixtures::skinSection("0", "0", "0")
                                        : utf8);
    // A no returns to the open dialog, like a failed save.
    QCOMPARE(form.isVisible(), !yes);
}

// A pipe in the file's place: read as no settings, and the save refuses to write over it.
void TestForm6::fileThatWasNotReadIsNeverWritten()
{
    Harness harness;
    // mkfifo() returns 0 on success. A plain read of a pipe that nobody writes to would wait
    // without end, so a hang in open() would mean the dialog tried it.
    QCOMPARE(::mkfifo(QFile::encodeName(harness.dir.path(Ini)).constData(), 0644), 0);
    const Form6Controls ui(harness.open());

    ui.Command1->click();

    QCOMPARE(harness.messages.texts(),
             QStringList{saveFailed(u"它不是普通文件，而是文件夹、管道或设备之类"_s)});
    // It must still be a pipe. A save that moved a finished new file over it would leave a regular
    // file here.
    QVERIFY(QFileInfo::exists(harness.dir.path(Ini)) && !QFileInfo(harness.dir.path(Ini)).isFile());
    QCOMPARE(harness.restarts, 0);
}

void TestForm6::yesRestartsTheProgramOnce()
{
    Harness harness;
    harness.messages.answers = {true};
    Form6 &form = harness.open();
    const Form6Controls ui(form);

    ui.Command1->click();

    QCOMPARE(harness.messages.texts(), QStringList{question});
    // Exactly one call, and the dialog is gone as it is after a no.
    QCOMPARE(harness.restarts, 1);
    QVERIFY(!form.isVisible());
}

void TestForm6::linksOpenBrowserAndMail()
{
    Harness harness;
    const Form6Controls ui(harness.open());

    QTest::mouseClick(ui.Label8, Qt::LeftButton);
    QTest::mouseClick(ui.Label7, Qt::LeftButton);

    // The order of the list is the order of the clicks. The mail address is launched with the
    // mailto: scheme in front, though the label shows it bare.
    const QList<LaunchCommand> expected = {harness.opening(QStringLiteral("http://www.velbrin.cn/")),
                                           harness.opening(QStringLiteral("mailto:support@velbrin.cn"))};
    QCOMPARE(harness.launcher.started, expected);
    QCOMPARE(ui.Label8->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui.Label7->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(harness.messages.shown.isEmpty());
}

VELBRIN_TEST_MAIN(TestForm6)
#include "tst_form6.moc"

// Check7 switches off the box of the reminders missed while the program was not running. On by
// default: the key is written once it is turned off, so that a file of the defaults stays as it was.
void TestForm6::missedRemindersSwitch_data()
{
    QTest::addColumn<QByteArray>("file");  // null: none
    QTest::addColumn<bool>("ticked");      // when the dialog opens
    QTest::addColumn<QByteArray>("press"); // Check7, Command3 or nothing, before OK
    QTest::addColumn<QByteArray>("written");
    const QByteArray update = "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xB7\xF1\r\n"; // 检测更新=否
    const QByteArray skin = "[\xD7\xD4\xB6\xA8\xC6\xA4\xB7\xF4]\r\n\xD1\xD5\xC9\xAB=0\r\n"
                            "\xC9\xAB\xB5\xF7=0\r\n\xC1\xC1\xB6\xC8=0\r\n";
    const QByteArray missed = "\xB2\xB9\xB1\xA8\xB4\xED\xB9\xFD\xB5\xC4\xCC\xE1\xD0\xD1="; // 补报错过的提醒=
    const QByteArray on = missed + "\xCA\xC7\r\n";
    const QByteArray off = missed + "\xB7\xF1\r\n";
    // On and not stored before: the file is the same as one saved without this switch.
    QTest::newRow("no file, left on")
        << QByteArray() << true << QByteArray() << "[Information]\r\n" + update + skin;
    // A newly added key goes behind the update check, still inside [Information].
    QTest::newRow("no file, turned off")
        << QByteArray() << true << QByteArray("Check7") << "[Information]\r\n" + update + off + skin;
    // A key that exists keeps its place, here before the update check, which is added after it.
    QTest::newRow("stored off, left off")
        << "[Information]\r\n" + off << false << QByteArray() << "[Information]\r\n" + off + update + skin;
    // Turned on again, the key is rewritten as on and not removed. Only a file that did not have
    // it stays without it.
    QTest::newRow("stored off, turned on") << "[Information]\r\n" + off << false << QByteArray("Check7")
                                           << "[Information]\r\n" + on + update + skin;
    // Command3 ticks the update check as well as Check7, so this row alone ends with both switched
    // on.
    QTest::newRow("stored off, 恢复默认设置")
        << "[Information]\r\n" + off << false << QByteArray("Command3")
        << "[Information]\r\n" + on + "\xBC\xEC\xB2\xE2\xB8\xFC\xD0\xC2=\xCA\xC7\r\n" + skin;
}

void TestForm6::missedRemindersSwitch()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, ticked);
    QFETCH(QByteArray, press);
    QFETCH(QByteArray, written);
    Harness harness;
    if (!file.isNull())
        harness.dir.write(Ini, file);
    Form6 &form = harness.open();
    auto *Check7 = namedChild<QCheckBox>(form, u"Check7"_s);
    QCOMPARE(Check7->text(), u"补报程序未运行或电脑休眠时错过的提醒"_s);
    // Sharing a parent with Label6 shows that the box sits in the same part of the dialog.
    QCOMPARE(Check7->parentWidget(), namedChild<QLabel>(form, u"Label6"_s)->parentWidget());
    QCOMPARE(Check7->isChecked(), ticked);
    // Found as QAbstractButton, because press may name a check box or a push button.
    if (!press.isEmpty())
        namedChild<QAbstractButton>(form, QString::fromLatin1(press))->click();
    Form6Controls(form).Command1->click();
    QCOMPARE(harness.dir.read(Ini), written);
}
