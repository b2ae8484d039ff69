/*
 * Checks the six buttons of GeneralToolsPane and the local page that each one loads into the view
 * WebBrowser5. One FakeServices object with the shipped data serves all tests and rows, while each
 * test builds a fresh pane on it. The page test follows the whole path from a mouse click through
 * the view's DocumentComplete signal to the address that the view ends on.
 */
#include "app/general_tools_pane.h"
#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/wait_until.h"

#include <QPushButton>

class TestGeneralToolsPane : public QObject
{
    Q_OBJECT
private:
    FakeServices m_services{TempAppDir::Content::ShippedData};

private Q_SLOTS:
    void buttonsInTheirOrder()
    {
        GeneralToolsPane pane(m_services.services, nullptr);
        QStringList names, captions;
        // Starts at -1 so that a first button at y = 0 still counts as lower than the one before.
        int lastTop = -1;
        // Top to bottom in the order they were made.
        const auto buttons = namedChild<QWidget>(pane, "Picture13")->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 6);
        for (const QPushButton *button : buttons) {
            names.append(button->objectName());
            captions.append(button->text());
            QCOMPARE(button->size(), QSize(153, 33));
            QVERIFY(button->y() > lastTop);
            lastTop = button->y();
        }
        QCOMPARE(names,
                 QStringList({"Command1", "Command2", "Command3", "Command5", "Command6", "Command37"}));
        QCOMPARE(captions,
                 QStringList({"在线试听", "超酷工具", "新闻书籍", "时尚生活", "网页游戏", "实用软件"}));
    }

    void eachButtonLoadsItsPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("在线试听") << "Command1"
                                  << "\\Data\\Apps\\Videos\\index.html";
        QTest::newRow("超酷工具") << "Command2"
                                  << "\\Data\\Apps\\CoolTools\\index.html";
        QTest::newRow("新闻书籍") << "Command3"
                                  << "\\Data\\Apps\\News\\index.html";
        QTest::newRow("时尚生活") << "Command5"
                                  << "\\Data\\Apps\\Lives\\index.html";
        QTest::newRow("网页游戏") << "Command6"
                                  << "\\Data\\Apps\\WebGames\\index.html";
        QTest::newRow("实用软件") << "Command37"
                                  << "\\Data\\Apps\\soft\\soft.html";
    }
    void eachButtonLoadsItsPage()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        GeneralToolsPane pane(m_services.services, nullptr);
        pane.show();
        // A button pressed while another page is still loading replaces that load.
        namedChild<WebView>(pane, "WebBrowser5")->Navigate(m_services.dir.path(u"\\Data\\Games\\Game.html"));
        QTest::mouseClick(pane.findChild<QPushButton *>(button), Qt::LeftButton);
        // The rows hold paths with backslashes below the data directory; they are turned into a
        // file URL because that is the form the view reports.
        const QUrl expected = QUrl::fromLocalFile(m_services.dir.path(page));
        bool loaded = false;
        // The game page may complete here too; its address differs, so it leaves the flag false.
        // Once the expected page has completed, the flag stays true whatever completes later.
        connect(namedChild<WebView>(pane, "WebBrowser5"), &WebView::DocumentComplete, this,
                [&] { loaded = loaded || namedChild<WebView>(pane, "WebBrowser5")->url() == expected; });
        QVERIFY(waitUntil([&] { return loaded; }));
        // Compared again after the wait, since the flag only says that the page was reached once.
        QCOMPARE(namedChild<WebView>(pane, "WebBrowser5")->url(), expected);
    }
};

VELBRIN_TEST_MAIN(TestGeneralToolsPane)
#include "tst_general_tools_pane.moc"
