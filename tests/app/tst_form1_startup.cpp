#include "app/link_panel.h"
#include "app/navigation_pane.h"
#include "search/search_bar.h"
#include "support/form1_fixture.h"
#include "support/gbk_fixtures.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

class TestForm1Startup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyViewIsSentToItsPage()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        QCOMPARE(form.load(), QStringList());

        const NavigationPane *nav = form.navigationPane;
        const QString base = fixture.vendorSite.baseUrl();
        const QList<std::pair<WebView *, QUrl>> expected = {
            {nav->WebBrowser1[0], QUrl(base)},
            {nav->WebBrowser1[1], QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH1.htm"))},
            {nav->WebBrowser1[3], QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH3.htm"))},
            {nav->WebBrowser1[5], QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\DH5.htm"))},
            {nav->WebBrowser1[6], QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Nav1\\GW.htm"))},
            {form.WebBrowser2, QUrl(base + "music.html")},
            {form.WebBrowser4, QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Games\\Game.html"))},
            {form.findChild<WebView *>("WebBrowser5"),
             QUrl::fromLocalFile(fixture.dir.path(u"\\Data\\Apps\\Videos\\index.html"))},
            {form.WebBrowser6, QUrl(base + "html/wz.html")},
            {form.WebBrowser7, QUrl(base + "tj.html")},
        };
        for (const auto &[view, url] : expected)
            QVERIFY2(waitForPage(view, url), qPrintable(view->objectName() + " " + view->url().toString()));
        QCOMPARE(fixture.vendorSite.requestCount("/tj.html"), 1);
    }

    void startUpStepsRunInTheirOrder()
    {
        Form1Fixture fixture;
        const QStringList expected = {"列表关闭改名", "导航页面",     "官网与网购页面", "打开链接文件",
                                      "运行设置",     "加载皮肤",     "应用皮肤颜色",   "读取链接文件",
                                      "实用功能",     "其他页面静默", "其他页面",       "窗口宽度",
                                      "显示导航",     "翻译语言列表", "网址收藏",       "提醒列表读取",
                                      "建立收藏按钮", "搜索引擎列表", "显示窗口"};
        QCOMPARE(fixture.build().startupSequence().names(), expected);
    }

    void silentExactlyWhereScriptErrorsMustNotShow()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        const auto &tabs = form.navigationPane->WebBrowser1;
        QVERIFY(!tabs[0]->isSilent());
        QVERIFY(!tabs[6]->isSilent());
        for (int n = 1; n <= 5; ++n)
            QVERIFY(tabs[n]->isSilent());
        for (const char *name :
             {"WebBrowser2", "WebBrowser3", "WebBrowser4", "WebBrowser5", "WebBrowser6", "WebBrowser7"})
            QVERIFY2(form.findChild<WebView *>(name)->isSilent(), name);
    }

    void theWindowAsItOpens()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Velbrin Tide3"));
        QCOMPARE(form.width(), 719);
        QCOMPARE(form.height(), 599);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(form.Picture9[k]->isVisible(), k == 0);
        QCOMPARE(form.Picture9[0]->pos(), QPoint(-8, 112));

        const QTabWidget *tabs = form.navigationPane->SSTab1;
        QStringList captions;
        for (int t = 0; t < tabs->count(); ++t)
            captions.append(tabs->tabText(t));
        QCOMPARE(captions, QStringList({"名站导航", "娱乐试听", "新闻财经", "数码生活", "银行邮箱",
                                        "时尚网购", "官方网站"}));
        QCOMPARE(form.Label12->text(), QStringLiteral("程序最新版本为：检测中"));
        QCOMPARE(form.Command9->text(), QStringLiteral("检测更新"));
        QCOMPARE(form.Command10->text(), QStringLiteral("程序设置"));
        QVERIFY(!form.Text2->isVisible());
        QVERIFY(!form.Slider1->isVisible());
        QVERIFY(form.WebBrowser7->x() >= form.width());

        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 1000);
        QVERIFY(form.Timer2->isActive());
        QVERIFY(form.Timer2->isSingleShot());
        QVERIFY(!form.Timer4->isActive());
        QCOMPARE(form.Timer4->interval(), 100);

        const SearchBar *search = form.navigationPane->Picture11;
        QCOMPARE(search->Combo3->currentText(), QStringLiteral("淘宝"));
        QCOMPARE(search->Command4->text(), QStringLiteral("淘宝"));
    }

    void skinIsAttachedThenAdjustedOnce()
    {
        Form1Fixture fixture;
        fixture.build().load();
        QCOMPARE(fixture.skin.calls,
                 QStringList({"attach " + fixture.dir.path(u"/velbrin.skin"), "adjust 0,0,0"}));
    }

    void storedColoursAreAppliedRightAfterTheAttach()
    {
        Form1Fixture fixture;
        // [Information] 检测更新=是, [自定皮肤] 颜色=-35 色调=20 亮度=-10
        fixture.dir.write(u"\\vlbr.ini", GbkFixtures::settingsFile(GbkFixtures::Yes, "-35", "20", "-10"));
        Form1 &form = fixture.build();
        form.load();
        QCOMPARE(fixture.skin.calls,
                 QStringList({"attach " + fixture.dir.path(u"/velbrin.skin"), "adjust -35,20,-10"}));
        QVERIFY(form.startupSettings().updateCheck);
    }

    void linkCaptionsComeFromTheLinkFile()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\Data\\Nav1\\sycx.txt",
                          "Caption0=\xCA\xB5\xD3\xC3Left url0=http://a.cn/link\r\n"
                          "Caption1=\xCC\xEC\xC6\xF8Left url1=http://b.cn/link\r\n");
        Form1 &form = fixture.build();
        form.load();
        const auto &labels = form.navigationPane->Picture7->Label1;
        QCOMPARE(labels[0]->text(), QStringLiteral("实用"));
        QCOMPARE(labels[1]->text(), QStringLiteral("天气"));
        QCOMPARE(labels[2]->text(), QStringLiteral("等待添加"));
        QVERIFY(form.Text2->toPlainText().startsWith("Caption0="));
    }

    void missingLinkFileLeavesTheLinksWaiting()
    {
        Form1Fixture fixture;
        fixture.dir.remove(u"\\Data\\Nav1\\sycx.txt");
        Form1 &form = fixture.build();
        const QStringList failed = form.load();
        QCOMPARE(failed, QStringList({"打开链接文件", "读取链接文件"}));
        QVERIFY(form.Text2->toPlainText().isEmpty());
        for (const QLabel *label : form.navigationPane->Picture7->Label1)
            QCOMPARE(label->text(), QStringLiteral("等待添加"));
        // The steps after the failed ones still ran.
        QCOMPARE(form.navigationPane->Picture11->Combo3->count(), 5);
        QVERIFY(form.isVisible());
    }

    void closingEndsTheWindow()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        QVERIFY(fixture.launcher.started.isEmpty());
    }

    void restartClosesThenStartsTheProgramAgain()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        form.restartProgram();
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(fixture.launcher.started[0].program, QCoreApplication::applicationFilePath());
    }

    void settingsButtonOpensTheDialogModally()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        QString seen;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            seen = dialog ? dialog->objectName() + " " + dialog->windowTitle() : QStringLiteral("none");
            if (dialog)
                dialog->close();
        });
        QTest::mouseClick(form.Command10, Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("Form6 程序设置"));
    }

    void programMenuOpensTheDialogWithoutBlocking()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        form.menu->findChild<QAction *>("cxsz")->trigger();
        QWidget *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Form6") && window->isVisible())
                dialog = window;
        }
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        // The main window's close leaves it open.
        form.close();
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    void vendorMenuItemOpensTheSite()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.menu->findChild<QAction *>("fwgw")->trigger();
        QCOMPARE(fixture.launcher.started.size(), 1);
        QCOMPARE(
            fixture.launcher.started[0],
            (LaunchCommand{"explorer.exe", {fixture.vendorSite.baseUrl()}, ShowMode::MinimizedWithFocus}));
    }

    void popupMenusHoldTheirItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("sc") << "sc"
                            << "收藏菜单" << QStringList{"打开网址", "-", "修改网址", "-", "删除网址"};
        QTest::newRow("txcd") << "txcd"
                              << "提醒菜单" << QStringList{"修改提醒", "-", "删除提醒"};
        QTest::newRow("ys") << "ys"
                            << "颜色设置" << QStringList{"文字颜色", "-", "背景颜色"};
        QTest::newRow("menu") << "menu"
                              << "程序菜单"
                              << QStringList{"隐藏程序", "-", "程序设置", "-", "访问官网", "-", "退出程序"};
    }
    void popupMenusHoldTheirItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        const QMenu *found = form.findChild<QMenu *>(menu);
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QStringList captions;
        for (const QAction *action : found->actions())
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions, items);
    }
};

VELBRIN_TEST_MAIN(TestForm1Startup)
#include "tst_form1_startup.moc"
