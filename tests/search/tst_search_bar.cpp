#include "search/search_bar.h"

#include "platform/alpha_image.h"
#include "support/fake_services.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A 1 × 1 GIF, for engine logos the shipped data tree does not hold (yet).
constexpr char TinyGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF!\xF9\x04\x01\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

SearchEngineSettings testSettings()
{
    SearchEngineSettings settings;
    settings.SearchEngineHosts = {u"baidu.test"_s, u"sogou.test"_s, u"soso.test"_s, u"google.test"_s,
                                  u"taobao.test"_s};
    settings.ShoppingAffiliateId = u"mm_test_7"_s;
    return settings;
}

// A search bar as the main window has it after start-up, with every outside service recorded.
struct Fixture : FakeServices
{
    explicit Fixture(HostOs os = HostOs::Windows) : FakeServices(TempAppDir::Content::ShippedData, os)
    {
        for (int i = 0; i < 5; ++i) {
            const QString logo = u"\\Data\\sc\\%1.gif"_s.arg(i);
            if (!QFile::exists(dir.path(logo)))
                dir.write(logo, QByteArray(TinyGif, sizeof TinyGif - 1));
        }
        bar.fillEngineList();
    }

    // Typed as a whole, since QTest can only type Latin-1 key by key.
    void type(const QString &text) { bar.Text1->insert(text); }
    void search() { bar.Command4->click(); }

    SearchBar bar{services.appDir, browser, messages, testSettings(), nullptr};
};

} // namespace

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
};

void TestSearchBar::startsWithTheShoppingEngine()
{
    Fixture f;
    QCOMPARE(f.bar.objectName(), u"Picture11"_s);
    QCOMPARE(f.bar.Combo3->count(), 5);
    const QStringList entries = {u"百度"_s, u"搜狗"_s, u"搜搜"_s, u"谷歌"_s, u"淘宝"_s};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.bar.Combo3->itemText(i), entries[i]);
    QCOMPARE(f.bar.Combo3->currentIndex(), 4);
    QVERIFY(!f.bar.Combo3->isEditable());
    QCOMPARE(f.bar.Command4->text(), u"淘宝"_s);
    QCOMPARE(f.bar.AlphaImage3->picturePath(), f.dir.path(u"\\Data\\sc\\4.gif"));
    QVERIFY(!f.bar.AlphaImage3->picture().isNull());
    QVERIFY(f.bar.Text1->text().isEmpty());
    QVERIFY(f.bar.encodedQuery().isEmpty());
}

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
    f.bar.Combo3->setCurrentIndex(index);
    QCOMPARE(f.bar.Command4->text(), caption);
    QCOMPARE(f.bar.AlphaImage3->picturePath(), f.dir.path(logo));
}

void TestSearchBar::opensTheEngineResultPage_data()
{
    QTest::addColumn<HostOs>("os");
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("query");
    QTest::addColumn<LaunchCommand>("expected");

    const auto explorer = [](const QString &url) {
        return LaunchCommand{u"explorer.exe"_s, {url}, ShowMode::MinimizedWithFocus};
    };
    QTest::newRow("百度") << HostOs::Windows << 0 << u"abc"_s
                          << explorer(u"http://baidu.test/s?wd=%61%62%63"_s);
    QTest::newRow("搜狗") << HostOs::Windows << 1 << u"abc"_s
                          << explorer(u"http://sogou.test/web?query=%61%62%63"_s);
    QTest::newRow("搜搜") << HostOs::Windows << 2 << u"abc"_s
                          << explorer(u"http://soso.test/q?pid=s.idx&w=%61%62%63"_s);
    QTest::newRow("谷歌") << HostOs::Windows << 3 << u"abc"_s
                          << explorer(u"http://google.test/search?q=%61%62%63"_s);
    QTest::newRow("淘宝 with the affiliate id")
        << HostOs::Windows << 4 << u"中文"_s
        << explorer(u"http://taobao.test/search?commend=all&pid=mm_test_7&q=%D6%D0%CE%C4"_s);
    QTest::newRow("quote and spaces stay one argument")
        << HostOs::Windows << 0 << u"a \"b\" c"_s
        << explorer(u"http://baidu.test/s?wd=%61%20%22%62%22%20%63"_s);
    QTest::newRow("spaces only are a query")
        << HostOs::Windows << 0 << u"   "_s << explorer(u"http://baidu.test/s?wd=%20%20%20"_s);
    QTest::newRow("Linux hands it to xdg-open")
        << HostOs::Linux << 4 << u"中文"_s
        << LaunchCommand{u"xdg-open"_s,
                         {u"http://taobao.test/search?commend=all&pid=mm_test_7&q=%D6%D0%CE%C4"_s},
                         ShowMode::MinimizedWithFocus};
}

void TestSearchBar::opensTheEngineResultPage()
{
    QFETCH(HostOs, os);
    QFETCH(int, engine);
    QFETCH(QString, query);
    QFETCH(LaunchCommand, expected);

    Fixture f(os);
    f.bar.Combo3->setCurrentIndex(engine);
    f.type(query);
    f.search();
    QCOMPARE(f.launcher.started, QList<LaunchCommand>{expected});
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestSearchBar::enterSearchesLikeTheButton()
{
    Fixture f;
    f.bar.Combo3->setCurrentIndex(3);
    f.type(u"qt"_s);
    QTest::keyClick(f.bar.Text1, Qt::Key_Return);
    QCOMPARE(f.launcher.started.size(), 1);
    QCOMPARE(f.launcher.started.first().arguments, QStringList{u"http://google.test/search?q=%71%74"_s});
}

void TestSearchBar::emptyQueryWarnsAndStartsNothing()
{
    Fixture f;
    f.type(u"a"_s);
    QTest::keyClick(f.bar.Text1, Qt::Key_Backspace);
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
    f.bar.Combo3->setCurrentIndex(-1);
    QCOMPARE(f.bar.Command4->text(), u"淘宝"_s);
    f.search();
    QVERIFY(f.launcher.started.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestSearchBar::changingTheEngineKeepsTheEncodedQuery()
{
    Fixture f;
    f.bar.Combo3->setCurrentIndex(0);
    f.type(u"中文"_s);
    QCOMPARE(f.bar.encodedQuery(), u"%D6%D0%CE%C4"_s);
    f.bar.Combo3->setCurrentIndex(3);
    QCOMPARE(f.bar.encodedQuery(), u"%D6%D0%CE%C4"_s);
    f.search();
    QCOMPARE(f.launcher.started.size(), 1);
    QCOMPARE(f.launcher.started.first().arguments,
             QStringList{u"http://google.test/search?q=%D6%D0%CE%C4"_s});
}

VELBRIN_TEST_MAIN(TestSearchBar)
#include "tst_search_bar.moc"
