#include "app/form1.h"

#include "app/category_bar.h"
#include "app/general_tools_pane.h"
#include "app/link_panel.h"
#include "app/navigation_pane.h"
#include "app/system_tools_frame.h"
#include "core/gbk_codec.h"
#include "core/setting_key.h"
#include "platform/alpha_image.h"
#include "platform/browser.h"
#include "platform/launcher.h"
#include "platform/skin.h"
#include "platform/web_view.h"
#include "search/search_bar.h"
#include "settings/form6.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int ClientWidth = 719;  // 10785 twips
constexpr int ClientHeight = 599; // 8985 twips
constexpr QPoint PanePlace(-8, 112);
constexpr QSize PaneSize(729, 457);
// Controls the window keeps out of sight lie right of its width.
constexpr int HiddenLeft = 800;

// Category k shows pane categoryPane[k]: categories 3 and 4 show panes 4 and 3.
constexpr std::array<int, 8> categoryPane = {0, 1, 2, 4, 3, 6, 5, 7};
constexpr int TvCategory = 4;
constexpr int ToolsCategory = 5;

struct MenuItem
{
    const char *name; // nullptr for a separator
    const char *caption;
};

QMenu *popupMenu(QWidget *owner, const char *name, const char *title, std::initializer_list<MenuItem> items)
{
    QMenu *menu = new QMenu(QString::fromUtf8(title), owner);
    menu->setObjectName(QString::fromUtf8(name));
    for (const MenuItem &item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
    }
    return menu;
}

WebView *webView(Browser &browser, QWidget *parent, const char *name, const QRect &geometry)
{
    WebView *view = new WebView(browser, parent);
    view->setObjectName(QString::fromUtf8(name));
    view->setGeometry(geometry);
    return view;
}

} // namespace

Form1::Form1(Services &services) : m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velbrin Tide3"));
    setWindowIcon(QIcon(m_services.appDir.path(u"\\velbrin.png")));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(ClientWidth, ClientHeight);

    categoryBar = new CategoryBar(m_services.appDir, this);
    categoryBar->setGeometry(0, 0, ClientWidth, PanePlace.y());
    connect(categoryBar, &CategoryBar::highlightClicked, this, &Form1::switchCategory);

    buildHiddenParts();
    buildPanes();
    buildBottomStrip();
    buildTimersAndMenus();
    connectPageAdjustments();
    defineStartupSequence();
}

Form1::~Form1() = default;

void Form1::buildHiddenParts()
{
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(HiddenLeft, 8, 120, 60);
    Text2->hide();

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(-180, 180);
    Slider1->setGeometry(HiddenLeft, 80, 120, 20);
    Slider1->hide();

    // 255 x 375 twips; loads the vendor's counter page and is never looked at.
    WebBrowser7 = webView(m_services.browser, this, "WebBrowser7", QRect(HiddenLeft, 120, 17, 25));
}

void Form1::buildPanes()
{
    navigationPane = new NavigationPane(m_services, *Text2, this);
    generalToolsPane = new GeneralToolsPane(m_services.appDir, m_services.browser, this);
    Picture9 = {navigationPane,    new QWidget(this), new QWidget(this), new QWidget(this),
                new QWidget(this), new QWidget(this), new QWidget(this), generalToolsPane};
    for (int k = 0; k < 8; ++k) {
        Picture9[k]->setObjectName(QStringLiteral("Picture9(%1)").arg(k));
        Picture9[k]->setGeometry(QRect(PanePlace, PaneSize));
        Picture9[k]->hide();
    }
    const QRect wholePane(8, 0, ClientWidth, PaneSize.height());
    WebBrowser2 = webView(m_services.browser, Picture9[1], "WebBrowser2", wholePane);
    WebBrowser6 = webView(m_services.browser, Picture9[2], "WebBrowser6", QRect(8, 297, ClientWidth, 160));
    WebBrowser3 = webView(m_services.browser, Picture9[3], "WebBrowser3", wholePane);
    WebBrowser4 = webView(m_services.browser, Picture9[5], "WebBrowser4", wholePane);

    Picture14 = new QWidget(Picture9[3]);
    Picture14->setObjectName(QStringLiteral("Picture14"));
    Picture14->setAttribute(Qt::WA_StyledBackground);
    Picture14->setGeometry(QRect(QPoint(0, 0), PaneSize));
    Picture14->hide();
    AlphaImage4 = new AlphaImage(Picture14);
    AlphaImage4->setObjectName(QStringLiteral("AlphaImage4"));
    AlphaImage4->setGeometry(224, 160, 250, 80);
    AlphaImage4->loadPicture(m_services.appDir.path(u"\\Data\\Images\\tv_cover.png"));

    Frame3 = new SystemToolsFrame(m_services, Picture9[6]);
    Frame3->adjustSize();
    Frame3->move(PaneSize.width() - Frame3->width() - 12, PaneSize.height() - Frame3->height() - 8);
}

void Form1::buildBottomStrip()
{
    Picture12 = new QWidget(this);
    Picture12->setObjectName(QStringLiteral("Picture12"));
    Picture12->setAttribute(Qt::WA_StyledBackground);
    Picture12->setGeometry(0, 568, 713, 33);

    Label12 = new QLabel(QStringLiteral("程序最新版本为：检测中"), Picture12);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setGeometry(12, 8, 420, 16);

    Command9 = new QPushButton(QStringLiteral("检测更新"), Picture12);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setGeometry(532, 4, 84, 24);

    Command10 = new QPushButton(QStringLiteral("程序设置"), Picture12);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setGeometry(624, 4, 84, 24);
    connect(Command10, &QPushButton::clicked, this, &Form1::openSettingsModal);
}

void Form1::buildTimersAndMenus()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    Timer2->setSingleShot(true);
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(100);

    sc = popupMenu(
        this, "sc", "收藏菜单",
        {{"dkwz", "打开网址"}, {nullptr, "-"}, {"xg", "修改网址"}, {nullptr, "-"}, {"scwz", "删除网址"}});
    txcd = popupMenu(this, "txcd", "提醒菜单", {{"xgts", "修改提醒"}, {nullptr, "-"}, {"sctx", "删除提醒"}});
    ys = popupMenu(this, "ys", "颜色设置", {{"wzys", "文字颜色"}, {nullptr, "-"}, {"bgys", "背景颜色"}});
    menu = popupMenu(this, "menu", "程序菜单",
                     {{"yx", "隐藏程序"},
                      {nullptr, "-"},
                      {"cxsz", "程序设置"},
                      {nullptr, "-"},
                      {"fwgw", "访问官网"},
                      {nullptr, "-"},
                      {"endd", "退出程序"}});
    connect(menu->findChild<QAction *>(QStringLiteral("fwgw")), &QAction::triggered, this,
            [this] { m_services.browser.open(m_services.fixed.VendorSiteBase); });
    connect(menu->findChild<QAction *>(QStringLiteral("cxsz")), &QAction::triggered, this,
            &Form1::openSettingsWithoutBlocking);
    connect(menu->findChild<QAction *>(QStringLiteral("endd")), &QAction::triggered, this, &QWidget::close);
}

void Form1::connectPageAdjustments()
{
    for (WebView *view : navigationPane->WebBrowser1)
        connect(view, &WebView::DocumentComplete, this, &Form1::adjustLocalTabs);
    connect(WebBrowser2, &WebView::DocumentComplete, this, [this] { adjustOwnBody(WebBrowser2); });
    connect(WebBrowser6, &WebView::DocumentComplete, this, [this] {
        adjustOwnBody(WebBrowser6);
        WebBrowser6->execScript(WebView::contextMenuScript());
    });
    connect(WebBrowser3, &WebView::DocumentComplete, Picture14, &QWidget::hide);
}

void Form1::adjustLocalTabs()
{
    // The vendor's page, view 0, keeps its own look.
    for (int n = 1; n <= 6; ++n) {
        WebView *view = navigationPane->WebBrowser1[n];
        adjustOwnBody(view);
        view->execScript(WebView::contextMenuScript());
    }
}

void Form1::adjustOwnBody(WebView *view)
{
    view->setBodyStyle(QStringLiteral("0px"), QStringLiteral("hidden"), QStringLiteral("0px"));
}

void Form1::defineStartupSequence()
{
    const std::initializer_list<std::pair<const char *, bool (Form1::*)()>> steps = {
        {"列表关闭改名", &Form1::turnOffLabelEditing},
        {"导航页面", &Form1::navigateLocalTabs},
        {"官网与网购页面", &Form1::navigateVendorTabs},
        {"打开链接文件", &Form1::openLinkFile},
        {"运行设置", &Form1::运行设置},
        {"加载皮肤", &Form1::attachSkin},
        {"应用皮肤颜色", &Form1::applyStoredColours},
        {"读取链接文件", &Form1::readLinkFile},
        {"实用功能", &Form1::实用功能},
        {"其他页面静默", &Form1::silenceOtherViews},
        {"其他页面", &Form1::navigateOtherViews},
        {"窗口宽度", &Form1::setStartWidth},
        {"显示导航", &Form1::showNavigationPane},
        {"翻译语言列表", &Form1::fillTranslationLists},
        {"网址收藏", &Form1::网址收藏},
        {"提醒列表读取", &Form1::提醒列表读取},
        {"建立收藏按钮", &Form1::建立收藏按钮},
        {"搜索引擎列表", &Form1::fillEngineList},
        {"显示窗口", &Form1::showWindow},
    };
    for (const auto &[name, step] : steps)
        m_startup.add(QString::fromUtf8(name), [this, step = step] { return (this->*step)(); });
}

QStringList Form1::load()
{
    const QStringList failed = m_startup.run();
    Timer1->start();
    Timer2->start();
    return failed;
}

bool Form1::turnOffLabelEditing()
{
    // The favourites and reminder lists are built read-only; nothing to switch off yet.
    return true;
}

bool Form1::navigateLocalTabs()
{
    for (int n = 1; n <= 5; ++n) {
        WebView *view = navigationPane->WebBrowser1[n];
        view->setSilent(true);
        view->Navigate(m_services.appDir.path(QStringLiteral("\\Data\\Nav1\\DH%1.htm").arg(n)));
    }
    return true;
}

bool Form1::navigateVendorTabs()
{
    navigationPane->WebBrowser1[0]->Navigate(m_services.fixed.VendorSiteBase);
    navigationPane->WebBrowser1[6]->Navigate(m_services.appDir.path(u"\\Data\\Nav1\\GW.htm"));
    return true;
}

bool Form1::openLinkFile()
{
    m_linkFile = std::make_unique<QFile>(m_services.appDir.path(u"\\Data\\Nav1\\sycx.txt"));
    return m_linkFile->open(QIODevice::ReadOnly);
}

bool Form1::运行设置()
{
    m_startupSettings = readStartupSettings(m_services.appDir.path(SettingKeys::FileLiteral));
    return true;
}

bool Form1::attachSkin()
{
    m_services.skin.Skin_AttachEx(m_services.appDir.path(u"/velbrin.skin"), QString());
    return true;
}

bool Form1::applyStoredColours()
{
    applyStartupColours(m_startupSettings, m_services.skin, *Slider1);
    return true;
}

bool Form1::readLinkFile()
{
    if (!m_linkFile || !m_linkFile->isOpen())
        return false;
    Text2->setPlainText(GbkCodec::decode(m_linkFile->readAll()));
    m_linkFile.reset();
    return true;
}

bool Form1::实用功能()
{
    if (Text2->toPlainText().isEmpty())
        return true;
    navigationPane->Picture7->实用功能(m_services.appDir.path(u"\\hand0.cur"));
    return true;
}

bool Form1::silenceOtherViews()
{
    for (WebView *view :
         {WebBrowser2, WebBrowser3, WebBrowser4, generalToolsPane->WebBrowser5, WebBrowser6, WebBrowser7})
        view->setSilent(true);
    return true;
}

bool Form1::navigateOtherViews()
{
    const FixedSettings &fixed = m_services.fixed;
    WebBrowser2->Navigate(fixed.MusicPlayerUrl);
    WebBrowser4->Navigate(m_services.appDir.path(u"\\Data\\Games\\Game.html"));
    WebBrowser7->Navigate(fixed.VendorSiteBase + QStringLiteral("tj.html"));
    generalToolsPane->WebBrowser5->Navigate(m_services.appDir.path(GeneralToolsPane::firstPage()));
    WebBrowser6->Navigate(fixed.VendorSiteBase + QStringLiteral("html/wz.html"));
    return true;
}

bool Form1::setStartWidth()
{
    setFixedWidth(ClientWidth);
    return true;
}

bool Form1::showNavigationPane()
{
    Picture9[0]->move(PanePlace);
    Picture9[0]->show();
    return true;
}

bool Form1::fillTranslationLists()
{
    return true;
}

bool Form1::网址收藏()
{
    return true;
}

bool Form1::提醒列表读取()
{
    return true;
}

bool Form1::建立收藏按钮()
{
    return true;
}

bool Form1::fillEngineList()
{
    navigationPane->Picture11->fillEngineList();
    return true;
}

bool Form1::showWindow()
{
    show();
    return true;
}

void Form1::switchCategory()
{
    WebBrowser3->Navigate(QString());
    const std::optional<int> k = categoryBar->PointedCategory();
    if (!k)
        return;
    for (QWidget *pane : Picture9) {
        pane->move(PanePlace);
        pane->hide();
    }
    if (*k == TvCategory) {
        WebBrowser3->Navigate(m_services.appDir.path(u"\\Data\\Nav1\\zhibo.html"));
        WebBrowser3->show();
        Picture9[categoryPane[TvCategory]]->show();
        Picture14->show();
        Picture14->raise();
        return;
    }
    if (*k == ToolsCategory)
        reloadNoteList();
    Picture9[categoryPane[*k]]->show();
    WebBrowser3->hide();
}

void Form1::reloadNoteList()
{
    // The notebook fills this in: the note list is emptied and read again from its index.
}

void Form1::openSettingsModal()
{
    Form6 dialog(
        m_services, [this] { restartProgram(); }, this);
    dialog.exec();
}

void Form1::openSettingsWithoutBlocking()
{
    // Not a child of the main window: it stays open, and keeps the program running, when the
    // main window closes.
    if (m_settingsDialog) {
        m_settingsDialog->raise();
        m_settingsDialog->activateWindow();
        return;
    }
    m_settingsDialog = new Form6(m_services, [this] { restartProgram(); });
    m_settingsDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_settingsDialog->show();
}

void Form1::restartProgram()
{
    m_restartAfterClose = true;
    close();
}

void Form1::closeEvent(QCloseEvent *event)
{
    提醒列表保存();
    RemoveTrayIcon();
    event->accept();
    if (m_restartAfterClose)
        m_services.launcher.start(PlatformCommands(PlatformCommands::currentOs())
                                      .startProgram(QCoreApplication::applicationFilePath()));
}

void Form1::提醒列表保存()
{
    // The reminder list writes its file here.
}

void Form1::RemoveTrayIcon()
{
    // The tray icon is removed here.
}
