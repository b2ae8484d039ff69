#include "app/form1.h"

#include "app/bottom_strip.h"
#include "app/category_bar.h"
#include "app/general_tools_pane.h"
#include "app/navigation_pane.h"
#include "app/system_tools_frame.h"
#include "app/tools_documents_pane.h"
#include "app/tray_controller.h"
#include "app/tv_pane.h"
#include "app/web_pane.h"
#include "downloads/download_service.h"
#include "favorites/favorites_pane.h"
#include "notes/notes_panel.h"
#include "platform/bring_to_front.h"
#include "platform/browser.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/pane_geometry.h"
#include "platform/queued_loads.h"
#include "platform/shipped_picture.h"
#include "platform/skin.h"
#include "platform/web_view.h"
#include "reminders/reminders_pane.h"
#include "settings/form6.h"
#include "settings/settings_file.h"
#include "translate/translation_panel.h"
#include "update/update_panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace PaneGeometry;
using namespace Qt::StringLiterals;

namespace {

// Category k shows pane categoryPane[k]: categories 3 and 4 show panes 4 and 3.
constexpr std::array<int, 8> categoryPane = {0, 1, 2, 4, 3, 6, 5, 7};
constexpr int TvCategory = 4;
constexpr int ToolsDocumentsCategory = 5;

} // namespace

Form1::Form1(const Services &services, const VendorSite &vendor, const SearchEngineSettings &engines,
             const TranslationSettings &translation)
    : m_services(services), m_vendor(vendor), m_translation(translation)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velbrin Tide3"));
    setWindowIcon(QIcon(shippedPicture(m_services.appDir.path(u"\\velbrin.png"), *this)));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(ClientWidth, ClientHeight);

    m_categoryBar = new CategoryBar(m_services, this);
    m_categoryBar->setGeometry(0, 0, ClientWidth, PanePlace.y());
    connect(m_categoryBar, &CategoryBar::highlightClicked, this, &Form1::switchCategory);
    // Ctrl+1 ... Ctrl+8 show the categories as a click on their icons does, whichever control has
    // the focus.
    for (int k = 0; k < CategoryBar::Count; ++k) {
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + k)), this);
        connect(key, &QShortcut::activated, this, [this, k] { showCategory(k); });
    }

    m_hueLimiter = new QSlider(Qt::Horizontal, this);
    m_hueLimiter->setObjectName(QStringLiteral("Slider1"));
    m_hueLimiter->setRange(-180, 180);
    m_hueLimiter->setGeometry(HiddenLeft, 80, 120, 20);
    m_hueLimiter->hide();

    // 255 x 375 twips; loads the vendor's counter page and is never looked at.
    m_counterView = new WebView(m_services, this);
    m_counterView->setObjectName(QStringLiteral("WebBrowser7"));
    m_counterView->setGeometry(HiddenLeft, 120, 17, 25);

    buildPanes(engines);

    auto *updatePanel = new UpdatePanel(
        m_services, m_vendor.VendorSiteBase, [this] { return m_startupSettings.updateCheck; }, nullptr);
    m_bottomStrip = new BottomStrip(updatePanel, this);
    m_bottomStrip->setGeometry(0, 568, 713, 33);
    connect(m_bottomStrip, &BottomStrip::settingsWanted, this, &Form1::openSettingsModal);
    connect(&m_services.downloads, &DownloadService::listStarted, m_bottomStrip,
            &BottomStrip::offerDownloads);
    connect(m_bottomStrip, &BottomStrip::downloadsWanted, &m_services.downloads, &DownloadService::showList);

    m_tray = new TrayController(*this, m_services, m_vendor.VendorSiteBase,
                                {[this] { openSettingsWithoutBlocking(); },
                                 [this] {
                                     if (m_settingsDialog)
                                         m_settingsDialog->close();
                                 }});
    defineSequences();
}

Form1::~Form1() = default;

void Form1::buildPanes(const SearchEngineSettings &engines)
{
    const Services &s = m_services;
    m_navigationPane = new NavigationPane(s, engines, this);
    m_musicPane = new WebPane(s, QStringLiteral("WebBrowser2"), WebPane::Body::FittedToTheView, this);
    // The user chose the music: it plays on while another pane is shown.
    m_musicPane->keepPlayingWhileHidden();
    m_favoritesPane = new FavoritesPane(s, this);
    m_tvPane = new TvPane(s, this);
    m_remindersPane = new RemindersPane(s, this);
    m_gamesPane = new WebPane(s, QStringLiteral("WebBrowser4"), WebPane::Body::AsThePageHasIt, this);
    m_toolsDocumentsPane =
        new ToolsDocumentsPane(new SystemToolsFrame(s, m_vendor.VendorSiteBase, nullptr),
                               new NotesPanel(s, nullptr), new TranslationPanel(s, m_translation), this);
    m_generalToolsPane = new GeneralToolsPane(s, this);

    m_panes = {m_navigationPane, m_musicPane, m_favoritesPane,      m_tvPane,
               m_remindersPane,  m_gamesPane, m_toolsDocumentsPane, m_generalToolsPane};
    // The vendor's pages get a page of ours when the site cannot be reached, not the engine's own.
    const QString offlinePage = s.appDir.path(u"\\Data\\Offline\\offline.html");
    m_navigationPane->useOfflinePage(offlinePage);
    m_musicPane->useOfflinePage(offlinePage);
    m_favoritesPane->useOfflinePage(offlinePage);

    // The views out of sight only note where they are sent until the window has first been
    // painted. The first tab's loads at once: the first page shown in a window changes how the
    // window is drawn, and the window would be made anew if that came after it is on the screen.
    for (WebView *view : findChildren<WebView *>())
        view->holdLoads();
    m_navigationPane->releaseFirstTabLoads();

    for (int k = 0; k < 8; ++k) {
        m_panes[k]->setObjectName(QStringLiteral("Picture9(%1)").arg(k));
        m_panes[k]->setGeometry(QRect(PanePlace, PaneSize));
        m_panes[k]->hide();
    }
}

void Form1::defineSequences()
{
    NavigationPane *nav = m_navigationPane;
    const auto done = [](auto work) {
        return [work] {
            work();
            return true;
        };
    };
    m_startup.add(u"列表关闭改名"_s, done([this] {
                      m_favoritesPane->turnLabelEditingOff();
                      m_remindersPane->turnLabelEditingOff();
                  }));
    m_startup.add(u"导航页面"_s, done([nav] { nav->navigateLocalTabs(); }));
    m_startup.add(u"官网与网购页面"_s,
                  done([this, nav] { nav->navigateVendorTabs(m_vendor.VendorSiteBase); }));
    m_startup.add(u"打开链接文件"_s, [nav] { return nav->openLinkFile(); });
    m_startup.add(u"运行设置"_s, [this] { return 运行设置(); });
    m_startup.add(u"加载皮肤"_s, [this] { return attachSkin(); });
    m_startup.add(u"应用皮肤颜色"_s, [this] { return applyStoredColours(); });
    m_startup.add(u"读取链接文件"_s, [nav] { return nav->readLinkFile(); });
    m_startup.add(u"实用功能"_s, done([nav] { nav->实用功能(); }));
    m_startup.add(u"其他页面静默"_s, [this] { return silenceOtherViews(); });
    m_startup.add(u"其他页面"_s, [this] { return navigateOtherViews(); });
    m_startup.add(u"窗口宽度"_s, [this] { return setStartWidth(); });
    m_startup.add(u"显示导航"_s, [this] { return showNavigationPane(); });
    m_startup.add(u"翻译语言列表"_s, done([this] { m_toolsDocumentsPane->fillLanguageLists(); }));
    m_startup.add(u"网址收藏"_s, done([this] { showFavorites(); }));
    m_startup.add(u"提醒列表读取"_s, done([this] {
                      m_remindersPane->reportMissedReminders(m_startupSettings.missedReminders);
                      m_remindersPane->提醒列表读取();
                  }));
    m_startup.add(u"建立收藏按钮"_s, done([this] { m_favoritesPane->建立收藏按钮(); }));
    // vlbr.ini as 运行设置 read it: the file is read once at start.
    m_startup.add(u"搜索引擎列表"_s, done([this, nav] {
                      nav->fillEngineList(m_startupSettings.searchEngine, m_startupSettings.mayWrite);
                  }));
    m_startup.add(u"显示窗口"_s, [this] { return showWindow(); });

    m_closing.add(u"提醒列表保存"_s, done([this] { m_remindersPane->提醒列表保存(); }));
    m_closing.add(u"RemoveTrayIcon"_s, done([this] { m_tray->RemoveTrayIcon(); }));
    // A translation still out would otherwise answer after the window has gone.
    m_closing.add(u"中止翻译"_s, done([this] { m_toolsDocumentsPane->abortTranslation(); }));
}

QStringList Form1::load()
{
    return m_startup.run();
}

void Form1::bringBack()
{
    m_tray->bringBack();
}

bool Form1::运行设置()
{
    m_startupSettings = readStartupSettings(m_services.appDir.path(SettingsFile::File));
    if (!m_startupSettings.problem.isEmpty())
        m_services.messages.warning(QStringLiteral("无法读取设置文件 vlbr.ini：%1。\n"
                                                   "程序这次按默认设置启动，本次运行也不会改动这个文件。")
                                        .arg(m_startupSettings.problem));
    return true;
}

bool Form1::attachSkin()
{
    const QString problem =
        m_services.skin.Skin_AttachEx(m_services.appDir.path(u"/velbrin.skin"), QString());
    if (!problem.isEmpty())
        m_services.messages.warning(
            QStringLiteral("无法读取皮肤文件 velbrin.skin：%1。\n窗口这次使用普通外观。").arg(problem));
    return true;
}

bool Form1::applyStoredColours()
{
    applyStartupColours(m_startupSettings, m_services.skin, m_hueLimiter->minimum());
    return true;
}

bool Form1::silenceOtherViews()
{
    // Every view but the navigation pane's, which silences its local tabs itself and leaves the
    // vendor's pages to report their errors.
    for (WebView *view : findChildren<WebView *>()) {
        if (!m_navigationPane->isAncestorOf(view))
            view->setSilent(true);
    }
    return true;
}

bool Form1::navigateOtherViews()
{
    m_musicPane->loadStartPage(m_vendor.MusicPlayerUrl);
    m_gamesPane->loadStartPage(m_services.appDir.path(u"\\Data\\Games\\Game.html"));
    m_counterView->Navigate(m_vendor.VendorSiteBase + QStringLiteral("tj.html"));
    m_generalToolsPane->loadStartPage();
    m_favoritesPane->navigateSitesPage(m_vendor.VendorSiteBase);
    return true;
}

void Form1::showFavorites()
{
    // The window is on the screen while a long list goes on filling.
    if (!m_favoritesPane->网址收藏())
        return;
    show();
    repaint();
}

bool Form1::setStartWidth()
{
    setFixedWidth(ClientWidth);
    return true;
}

bool Form1::showNavigationPane()
{
    m_panes[0]->move(PanePlace);
    m_panes[0]->show();
    return true;
}

bool Form1::showWindow()
{
    show();
    return true;
}

void Form1::paintEvent(QPaintEvent *event)
{
    // The views load once the window has first been painted, so that the engine's work for them
    // does not hold that paint back. A queued call runs when the whole window is on the screen.
    if (m_viewLoadsHeld)
        QTimer::singleShot(0, this, &Form1::releaseViewLoads);
    QWidget::paintEvent(event);
}

void Form1::hideEvent(QHideEvent *event)
{
    // Hidden before its first paint, by the boss key at once, the window still gets its pages.
    releaseViewLoads();
    QWidget::hideEvent(event);
}

void Form1::releaseViewLoads()
{
    if (!m_viewLoadsHeld)
        return;
    m_viewLoadsHeld = false;
    QList<WebView *> waiting;
    for (WebView *view : findChildren<WebView *>()) {
        if (view->isInSight())
            view->releaseLoads();
        else
            waiting.append(view);
    }
    // Those out of sight one at a time, the counter page, which nobody looks at, last.
    std::stable_partition(waiting.begin(), waiting.end(),
                          [this](const WebView *view) { return view != m_counterView; });
    (new QueuedLoads(this))->release(waiting);
}

void Form1::switchCategory()
{
    showCategory(m_categoryBar->PointedCategory());
}

void Form1::showCategory(std::optional<int> k)
{
    m_tvPane->blank();
    if (!k)
        return;
    for (QWidget *pane : m_panes) {
        pane->move(PanePlace);
        pane->hide();
    }
    if (*k == TvCategory) {
        m_tvPane->showCovered(m_services.appDir.path(u"\\Data\\Nav1\\zhibo.html"));
        return;
    }
    if (*k == ToolsDocumentsCategory)
        m_toolsDocumentsPane->reloadNoteList();
    m_panes[categoryPane[*k]]->show();
    m_tvPane->hideView();
}

Form6 *Form1::newSettingsDialog(QWidget *parent)
{
    return new Form6(m_services, m_vendor, restartAction(), parent);
}

void Form1::openSettingsModal()
{
    const std::unique_ptr<Form6> dialog(newSettingsDialog(this));
    dialog->exec();
}

void Form1::openSettingsWithoutBlocking()
{
    // Not a child of the main window: it stays open, and keeps the program running, when the
    // main window closes.
    if (m_settingsDialog) {
        bringToFront(*m_settingsDialog);
        return;
    }
    m_settingsDialog = newSettingsDialog(nullptr);
    m_settingsDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_settingsDialog->show();
}

std::function<void()> Form1::restartAction()
{
    // The dialog may outlive this window, so it holds only a guarded pointer to it. Once the window
    // has closed, its closing steps have run and the restart only starts the program again.
    return [window = QPointer<Form1>(this), &launcher = m_services.launcher, commands = m_services.commands] {
        if (window && !window->m_closed) {
            window->restartProgram();
            return;
        }
        launcher.start(commands.startProgram(QCoreApplication::applicationFilePath()));
        QCoreApplication::quit();
    };
}

void Form1::restartProgram()
{
    m_restartAfterClose = true;
    close();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Unsaved note text comes first: the user may keep the program open, and then nothing of the
    // closing runs.
    if (!m_toolsDocumentsPane->readyToClose() || !m_services.downloads.readyToClose()) {
        m_restartAfterClose = false;
        event->ignore();
        return;
    }
    Q_EMIT closing();
    m_closing.run();
    m_closed = true;
    event->accept();
    if (m_restartAfterClose)
        m_services.launcher.start(m_services.commands.startProgram(QCoreApplication::applicationFilePath()));
}
