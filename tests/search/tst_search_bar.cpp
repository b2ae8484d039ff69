/*
 * Drives a real SearchBar with recorded services and checks what the user sees, what is launched
 * and what vlbr.ini holds afterwards. A fixture builds the bar, puts the logos and settings file
 * in its folder and then fills the engine list; the tests work the combo box, query field and
 * button found by object name. The engine's index ties the list entry, button caption, logo file
 * and search host together, with 4 as the start when no usable choice is stored. The stored choice
 * reaches the bar as arguments of fillEngineList, so files must be in place before that call.
 */
#include "search/search_bar.h"

#include "platform/alpha_image.h"
#include "settings/startup_settings.h"
#include "support/fake_services.h"
#include "support/gbk_fixtures.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A 1 × 1 GIF, for engine logos the shipped data tree does not hold (yet).
constexpr char TinyGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF!\xF9\x04\x01\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

// The hosts stand in the order of the combo box, so engine 3 searches on google.test. The
// affiliate id turns up again as the pid of the 淘宝 address.
SearchEngineSettings testSettings()
{
    SearchEngineSettings settings;
    settings.SearchEngineHosts = {u"baidu.test"_s, u"sogou.test"_s, u"soso.test"_s, u"google.test"_s,
                                  u"taobao.test"_s};
    settings.ShoppingAffiliateId = u"mm_test_7"_s;
    return settings;
}

using GbkFixtures::searchEngineLine;

// The start-up step as the main window runs it: with vlbr.ini as 运行设置 read it.
void fillAsTheStartDoes(SearchBar &bar, const TempAppDir &dir)
{
    const StartupSettings start = readStartupSettings(dir.path(u"\\vlbr.ini"));
    bar.fillEngineList(start.searchEngine, start.mayWrite);
}

// A search bar as the main window has it after start-up, with every outside service recorded.
struct Fixture : FakeServices
{
    // settings: vlbr.ini as the start finds it; none when null.
    explicit Fixture(const QByteArray &settings = {}) : FakeServices(TempAppDir::Content::ShippedData)
    {
        // The bar is already constructed when this body runs. The logos and vlbr.ini must be
        // written before the list is filled, because that step reads the file and shows the chosen
        // logo.
        prepare(settings);
        fillAsTheStartDoes(bar, dir);
    }
    // Filled with what a start hands the bar, whatever vlbr.ini holds.
    Fixture(const QByteArray &settings, int keptEngine, bool mayWriteSettings)
        : FakeServices(TempAppDir::Content::ShippedData)
    {
        // The same order as in the other constructor, but the engine and the permission to write
        // come from the caller, so they may contradict the file.
        prepare(settings);
        bar.fillEngineList(keptEngine, mayWriteSettings);
    }
    // Writes what the folder lacks: a tiny GIF for a missing logo, and vlbr.ini unless settings is
    // null. An empty but non-null array still creates an empty file.
    void prepare(const QByteArray &settings) const
    {
        for (int i = 0; i < 5; ++i) {
            const QString logo = u"\\Data\\sc\\%1.gif"_s.arg(i);
            // The size is given because the GIF holds zero bytes that would end a C string early;
            // minus 1 leaves out the terminating zero of the literal.
            if (!QFile::exists(dir.path(logo)))
                dir.write(logo, QByteArray(TinyGif, sizeof TinyGif - 1));
        }
        if (!settings.isNull())
            dir.write(u"\\vlbr.ini", settings);
    }

    // Picked in the open list with the keys, as a user picks an engine: to the top, down to the
    // entry, Enter.
    void choose(int index)
    {
        // The popup opens over its parent, so the bar has to be visible before showPopup() for the
        // list to show and take the keys.
        bar.show();
        namedChild<QComboBox>(bar, "Combo3")->showPopup();
        QAbstractItemView *list = namedChild<QComboBox>(bar, "Combo3")->view();
        QVERIFY(list->isVisible());
        // Home makes the way down independent of the engine selected before: choose(3) is Home,
        // three times Down and Return, whichever entry was current.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // Return must both close the list and leave the wanted entry current. Without these two
        // checks a key that went astray would look like a choice that was not saved.
        QVERIFY(!list->isVisible());
        QCOMPARE(namedChild<QComboBox>(bar, "Combo3")->currentIndex(), index);
    }
    QByteArray settings() const { return dir.read(u"\\vlbr.ini"); }
    // Needed beside settings(), because a null and an empty QByteArray compare equal.
    bool settingsExist() const { return QFile::exists(dir.path(u"\\vlbr.ini")); }

    // Typed as a whole, since QTest can only type Latin-1 key by key.
    void type(const QString &text) { namedChild<QLineEdit>(bar, "Text1")->insert(text); }
    void search() { namedChild<QPushButton>(bar, "Command4")->click(); }

    // Initialised after the FakeServices base, whose members it is given, and destroyed before it.
    // It has no parent, since the fixture holds it by value and a parent would try to delete it
    // too.
    SearchBar bar{services.appDir, browser, messages, testSettings(), nullptr};
};

} // namespace

// Slots ending in _data fill the table for the slot of the same name without that ending. The
// tests build their own services and bar, so a stored choice or a shown message does not carry
// over from one row to the next.
class TestSearchBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheShoppingEngine();
    void choosingAnEngineShowsItsCaptionAndLogo_data();
    void choosingAnEngineShowsItsCaptionAndLogo();
    void opensTheEngineResultPage_data();
    void opensTheEngineResultPage();
    void enterSearchesLikeTheButton();
    void emptyQueryWarnsAndStartsNothing();
    void noEngineSelectedDoesNothing();
    void changingTheEngineKeepsTheEncodedQuery();
    void startsWithTheEngineChosenLast_data();
    void startsWithTheEngineChosenLast();
    void choosingAnEngineKeepsItInTheSettingsFile_data();
    void choosingAnEngineKeepsItInTheSettingsFile();
    void anUnwritableSettingsFileIsToldOnceAndLeftAlone_data();
    void anUnwritableSettingsFileIsToldOnceAndLeftAlone();
    void aSettingsFileTheStartCouldNotReadIsLeftWithoutAWord();
    void goesByWhatTheStartReadNotByTheFile_data();
    void goesByWhatTheStartReadNotByTheFile();
};

void TestSearchBar::startsWithTheShoppingEngine()
{
    Fixture f;
    QCOMPARE(f.bar.objectName(), u"Picture11"_s);
    QCOMPARE(namedChild<QComboBox>(f.bar, "Combo3")->count(), 5);
    // The entries are the list's own texts and differ from the button captions: the list says 谷歌
    // where the button says Google. Only 淘宝 reads the same in both places.
    const QStringList entries = {u"百度"_s, u"搜狗"_s, u"搜搜"_s, u"谷歌"_s, u"淘宝"_s};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(namedChild<QComboBox>(f.bar, "Combo3")->itemText(i), entries[i]);
    QCOMPARE(namedChild<QComboBox>(f.bar, "Combo3")->currentIndex(), 4);
    QVERIFY(!namedChild<QComboBox>(f.bar, "Combo3")->isEditable());
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), u"淘宝"_s);
    QCOMPARE(namedChild<AlphaImage>(f.bar, "AlphaImage3")->picturePath(), f.dir.path(u"\\Data\\sc\\4.gif"));
    // The path alone would match even if the image had failed to load, so the picture itself is
    // checked as well.
    QVERIFY(!namedChild<AlphaImage>(f.bar, "AlphaImage3")->picture().isNull());
    QVERIFY(namedChild<QLineEdit>(f.bar, "Text1")->text().isEmpty());
    QVERIFY(f.bar.encodedQuery().isEmpty());
}

// 淘宝 has no row: the bar starts on index 4, so selecting it would change nothing and prove
// nothing. Its caption and logo are checked at the start instead.
void TestSearchBar::choosingAnEngineShowsItsCaptionAndLogo_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("logo");

    QTest::newRow("百度") << 0 << u"百度一下"_s << u"\\Data\\sc\\0.gif"_s;
    QTest::newRow("搜狗") << 1 << u"Sogou"_s << u"\\Data\\sc\\1.gif"_s;
    QTest::newRow("搜搜") << 2 << u"Soso"_s << u"\\Data\\sc\\2.gif"_s;
    QTest::newRow("谷歌") << 3 << u"Google"_s << u"\\Data\\sc\\3.gif"_s;
}

void TestSearchBar::choosingAnEngineShowsItsCaptionAndLogo()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, logo);

    Fixture f;
    // Selecting from code is enough here, because caption and logo follow the current index and no
    // popup is needed.
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(index);
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), caption);
    QCOMPARE(namedChild<AlphaImage>(f.bar, "AlphaImage3")->picturePath(), f.dir.path(logo));
}

void TestSearchBar::opensTheEngineResultPage_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("address");

    QTest::newRow("百度") << 0 << u"abc"_s << u"http://baidu.test/s?wd=%61%62%63"_s;
    QTest::newRow("搜狗") << 1 << u"abc"_s << u"http://sogou.test/web?query=%61%62%63"_s;
    QTest::newRow("搜搜") << 2 << u"abc"_s << u"http://soso.test/q?pid=s.idx&w=%61%62%63"_s;
    QTest::newRow("谷歌") << 3 << u"abc"_s << u"http://google.test/search?q=%61%62%63"_s;
    // The query goes out as GBK bytes, two for each character, and pid carries the affiliate id
    // from testSettings().
    QTest::newRow("淘宝 with the affiliate id")
        << 4 << u"中文"_s << u"http://taobao.test/search?commend=all&pid=mm_test_7&q=%D6%D0%CE%C4"_s;
    // Quotes become %22 and spaces %20, so the finished address holds no character at which a
    // command line could be split.
    QTest::newRow("quote and spaces stay one argument")
        << 0 << u"a \"b\" c"_s << u"http://baidu.test/s?wd=%61%20%22%62%22%20%63"_s;
    // Blanks are not trimmed: three spaces make %20%20%20 and start a search, while a query of no
    // characters gets the warning.
    QTest::newRow("spaces only are a query") << 0 << u"   "_s << u"http://baidu.test/s?wd=%20%20%20"_s;
}

void TestSearchBar::opensTheEngineResultPage()
{
    QFETCH(int, engine);
    QFETCH(QString, query);
    QFETCH(QString, address);

    Fixture f;
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(engine);
    f.type(query);
    f.search();
    // Comparing the whole list also proves that one click launches one command, not two.
    QCOMPARE(f.launcher.started, QList<LaunchCommand>{f.opening(address)});
    // Handed over exactly as built, every escape kept.
    QCOMPARE(f.launcher.started.first().arguments, QStringList{address});
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestSearchBar::enterSearchesLikeTheButton()
{
    Fixture f;
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(3);
    f.type(u"qt"_s);
    // Return goes to the query field itself, with no click on the button. For qt the escapes are
    // %71%74.
    QTest::keyClick(namedChild<QLineEdit>(f.bar, "Text1"), Qt::Key_Return);
    QCOMPARE(f.launcher.started.size(), 1);
    QCOMPARE(f.launcher.started.first().arguments, QStringList{u"http://google.test/search?q=%71%74"_s});
}

void TestSearchBar::emptyQueryWarnsAndStartsNothing()
{
    Fixture f;
    // Typing a and deleting it again takes the query through a non-empty state. If the encoded
    // text did not follow it back to empty, %61 would be left and a search would start.
    f.type(u"a"_s);
    QTest::keyClick(namedChild<QLineEdit>(f.bar, "Text1"), Qt::Key_Backspace);
    f.search();
    QVERIFY(f.launcher.started.isEmpty());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().form, MessageBoxes::Form::Warning);
    QCOMPARE(f.messages.shown.first().text, u"请输入内容后在使用本功能!"_s);
    QCOMPARE(f.messages.shown.first().title, u"Velbrin"_s);
}

void TestSearchBar::noEngineSelectedDoesNothing()
{
    Fixture f;
    f.type(u"abc"_s);
    // Index -1 clears the selection. The caption stays on the last engine, and the click neither
    // searches nor warns although a query is there, so the silence can only come from the missing
    // engine.
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(-1);
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), u"淘宝"_s);
    f.search();
    QVERIFY(f.launcher.started.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestSearchBar::changingTheEngineKeepsTheEncodedQuery()
{
    Fixture f;
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(0);
    f.type(u"中文"_s);
    // The encoded query is ready while typing, before the button is pressed.
    QCOMPARE(f.bar.encodedQuery(), u"%D6%D0%CE%C4"_s);
    // A change of engine swaps the host and the parameters but must leave the query alone, or the
    // search below would go out empty.
    namedChild<QComboBox>(f.bar, "Combo3")->setCurrentIndex(3);
    QCOMPARE(f.bar.encodedQuery(), u"%D6%D0%CE%C4"_s);
    f.search();
    QCOMPARE(f.launcher.started.size(), 1);
    QCOMPARE(f.launcher.started.first().arguments,
             QStringList{u"http://google.test/search?q=%D6%D0%CE%C4"_s});
}

void TestSearchBar::startsWithTheEngineChosenLast_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("caption");

    const QByteArray update = GbkFixtures::updateSection(GbkFixtures::Yes);
    const QByteArray skin = GbkFixtures::skinSection("0", "0", "0");
    // From here on an index of 0 to 4 is taken as it stands, and whatever cannot be read as one
    // gives 4, the same as no file.
    QTest::newRow("no settings file") << QByteArray() << 4 << u"淘宝"_s;
    QTest::newRow("no key") << update + skin << 4 << u"淘宝"_s;
    QTest::newRow("百度") << update + searchEngineLine("0") + skin << 0 << u"百度一下"_s;
    QTest::newRow("搜狗") << update + searchEngineLine("1") << 1 << u"Sogou"_s;
    QTest::newRow("搜搜, the key alone") << "[Information]\r\n" + searchEngineLine("2") << 2 << u"Soso"_s;
    // Blanks around the number are ignored, so this is 3. Other characters are not: 1x below is
    // rejected as a whole and not read as 1.
    QTest::newRow("谷歌, blanks around") << "[Information]\r\n" + searchEngineLine(" 3 ") << 3 << u"Google"_s;
    QTest::newRow("淘宝") << update + searchEngineLine("4") << 4 << u"淘宝"_s;
    QTest::newRow("beyond the list") << update + searchEngineLine("5") << 4 << u"淘宝"_s;
    QTest::newRow("negative") << update + searchEngineLine("-1") << 4 << u"淘宝"_s;
    QTest::newRow("damaged") << update + searchEngineLine("1x") << 4 << u"淘宝"_s;
    QTest::newRow("empty") << update + searchEngineLine("") << 4 << u"淘宝"_s;
    // Too large even for a 64-bit integer; it must end at the default and not wrap round to some
    // valid index.
    QTest::newRow("huge") << update + searchEngineLine("99999999999999999999") << 4 << u"淘宝"_s;
    // Appended after the skin section, the line belongs to that section, so its 0 must not select
    // 百度.
    QTest::newRow("in another section") << skin + searchEngineLine("0") << 4 << u"淘宝"_s;
}

void TestSearchBar::startsWithTheEngineChosenLast()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, engine);
    QFETCH(QString, caption);

    Fixture f(settings);
    QCOMPARE(namedChild<QComboBox>(f.bar, "Combo3")->currentIndex(), engine);
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), caption);
    QCOMPARE(namedChild<AlphaImage>(f.bar, "AlphaImage3")->picturePath(),
             f.dir.path(u"\\Data\\sc\\%1.gif"_s.arg(engine)));
    // The start only reads.
    QCOMPARE(f.settingsExist(), !settings.isNull());
    // Together with the existence check above this shows that the start neither creates vlbr.ini
    // nor rewrites it, not even to repair a damaged value.
    QCOMPARE(f.settings(), settings);
    QVERIFY(f.messages.shown.isEmpty());
}

void TestSearchBar::choosingAnEngineKeepsItInTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QByteArray>("after");

    const QByteArray update = GbkFixtures::updateSection(GbkFixtures::Yes);
    const QByteArray skin = GbkFixtures::skinSection("-35", "20", "-10");
    // The first choice creates both the file and the [Information] section.
    QTest::newRow("no settings file yet")
        << QByteArray() << QList<int>{0} << "[Information]\r\n" + searchEngineLine("0");
    // The new key goes to the end of [Information], before the skin section. Added at the end of
    // the file it would fall into the wrong section and be ignored at the next start.
    QTest::newRow("beside the dialog's settings")
        << update + skin << QList<int>{3} << update + searchEngineLine("3") + skin;
    // The old line is replaced where it stands, so after 2 and then 0 a single line with 0 is
    // left.
    QTest::newRow("one choice after another")
        << update + searchEngineLine("1") + skin << QList<int>{2, 0} << update + searchEngineLine("0") + skin;
    // Going back to the default writes 4 and does not remove the key.
    QTest::newRow("淘宝 again after another")
        << update + skin << QList<int>{1, 4} << update + searchEngineLine("4") + skin;
    QTest::newRow("a damaged value replaced")
        << update + searchEngineLine("abc") << QList<int>{2} << update + searchEngineLine("2");
}

void TestSearchBar::choosingAnEngineKeepsItInTheSettingsFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, choices);
    QFETCH(QByteArray, after);

    Fixture f(before);
    // The choices go through the open list, one full save for each, so later ones meet the file
    // the earlier ones wrote.
    for (int choice : choices)
        f.choose(choice);
    QCOMPARE(f.settings(), after);
    QVERIFY(f.messages.shown.isEmpty());
    // No temporary of the save is left beside it.
    QCOMPARE(QDir(f.dir.appDir().userRoot()).entryList({u".velbrin-save-*"_s}, QDir::Files | QDir::Hidden),
             QStringList());
}

// A choice that cannot be kept says so once in the run, whatever the user chooses after it, and the
// file keeps every byte. Choosing the engine the file already names writes nothing, so says nothing.
void TestSearchBar::anUnwritableSettingsFileIsToldOnceAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("cause");

    // Both rows store engine 3, which the test relies on twice: the bar must start on Google, and
    // choosing 3 first must need no write.
    QTest::newRow("read-only") << GbkFixtures::updateSection(GbkFixtures::Yes) + searchEngineLine("3") << true
                               << u"没有写入权限"_s;
    // 检测更新=是 and a character GBK has not, then 搜索引擎=3, saved by an editor as UTF-8.
    QTest::newRow("characters GBK cannot hold")
        << QByteArray("\xEF\xBB\xBF[Information]\r\n\xE6\xA3\x80\xE6\xB5\x8B\xE6\x9B\xB4\xE6\x96\xB0="
                      "\xE6\x98\xAF\xF0\x9F\x98\x80\r\n"
                      "\xE6\x90\x9C\xE7\xB4\xA2\xE5\xBC\x95\xE6\x93\x8E=3\r\n")
        << false << u"文件中有 GBK 编码无法保存的字符，程序不改动它"_s;
}

void TestSearchBar::anUnwritableSettingsFileIsToldOnceAndLeftAlone()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, readOnly);
    QFETCH(QString, cause);

    Fixture f(settings);
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), u"Google"_s);
    // Taken away only now, since the fixture had to write the file first. The start has read it by
    // then, so the bar still believes it may write.
    if (readOnly)
        QVERIFY(QFile::setPermissions(f.dir.path(u"\\vlbr.ini"), QFile::ReadOwner | QFile::ReadGroup));
    // Engine 3 is already in the file, so there is nothing to save and nothing to fail.
    f.choose(3);
    QVERIFY(f.messages.shown.isEmpty());
    // Three choices that differ from the stored engine. The first one fails and warns; the other
    // two must stay silent, which is why a single text is expected below.
    f.choose(0);
    f.choose(1);
    f.choose(4);
    QCOMPARE(
        f.messages.texts(),
        QStringList{
            u"无法在设置文件 vlbr.ini 中记下所选的搜索引擎：%1。\n下次启动时不会选中它，本次运行不再提示。"_s
                .arg(cause)});
    QCOMPARE(f.messages.shown.first().form, MessageBoxes::Form::Warning);
    QCOMPARE(f.settings(), settings);
}

// The start has told the user it cannot read vlbr.ini and will not change it in this run.
void TestSearchBar::aSettingsFileTheStartCouldNotReadIsLeftWithoutAWord()
{
    // Built without Fixture, whose constructor fills the list at once and would leave no moment to
    // put a folder in the place of vlbr.ini.
    FakeServices outside(TempAppDir::Content::ShippedData);
    QVERIFY(QDir().mkdir(outside.dir.path(u"\\vlbr.ini")));
    SearchBar bar{outside.services.appDir, outside.browser, outside.messages, testSettings(), nullptr};
    fillAsTheStartDoes(bar, outside.dir);
    QCOMPARE(namedChild<QPushButton>(bar, "Command4")->text(), u"淘宝"_s);
    namedChild<QComboBox>(bar, "Combo3")->setFocus();
    // One step up from 4 reaches 3, so the choice itself still works and shows Google although it
    // cannot be kept.
    QTest::keyClick(namedChild<QComboBox>(bar, "Combo3"), Qt::Key_Up); // the user's choice by the keyboard
    QCOMPARE(namedChild<QPushButton>(bar, "Command4")->text(), u"Google"_s);
    QVERIFY(outside.messages.shown.isEmpty());
    // The folder must still be there; a save that replaced it with a file would fail here.
    QVERIFY(QFileInfo(outside.dir.path(u"\\vlbr.ini")).isDir());
}

// The bar reads no file at start: it selects the engine the start hands it, and keeps a choice only
// when the start found vlbr.ini readable, whatever the file holds by the time it is filled.
void TestSearchBar::goesByWhatTheStartReadNotByTheFile_data()
{
    QTest::addColumn<int>("keptEngine");
    QTest::addColumn<bool>("mayWriteSettings");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("afterChoice"); // vlbr.ini once the user has picked 百度

    const QByteArray file = "[Information]\r\n" + searchEngineLine("3");
    // The file says 3 but the bar is handed 1: Sogou must show, which proves the argument wins.
    // The choice of 百度 is then saved as 0.
    QTest::newRow("another engine than the file names")
        << 1 << true << u"Sogou"_s << "[Information]\r\n" + searchEngineLine("0");
    // Without permission to write, the bar starts on 4 and the choice of 百度 leaves the 3 in the
    // file, although the file itself could be written.
    QTest::newRow("the file the start could not read") << 4 << false << u"淘宝"_s << file;
}

void TestSearchBar::goesByWhatTheStartReadNotByTheFile()
{
    QFETCH(int, keptEngine);
    QFETCH(bool, mayWriteSettings);
    QFETCH(QString, caption);
    QFETCH(QByteArray, afterChoice);

    Fixture f("[Information]\r\n" + searchEngineLine("3"), keptEngine, mayWriteSettings);
    QCOMPARE(namedChild<QPushButton>(f.bar, "Command4")->text(), caption);
    QCOMPARE(namedChild<AlphaImage>(f.bar, "AlphaImage3")->picturePath(),
             f.dir.path(u"\\Data\\sc\\%1.gif"_s.arg(keptEngine)));
    f.choose(0);
    QCOMPARE(f.settings(), afterChoice);
    // Holds for both rows: a choice that may not be kept is dropped without a message.
    QVERIFY(f.messages.shown.isEmpty());
}

VELBRIN_TEST_MAIN(TestSearchBar)
#include "tst_search_bar.moc"
