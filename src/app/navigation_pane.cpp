/*
 * Lays out a search bar, seven tabs with a web view each and a panel of text links, and fills them
 * in separate steps that the caller runs in order. The link list passes from openLinkFile(), which
 * holds the raw bytes, to readLinkFile(), which decodes them into the hidden Text2, and then to
 * 实用功能(), which has the panel name its links from that text. Views 1 to 6 show local pages and
 * view 0 the vendor's site.
 */
#include "app/navigation_pane.h"

#include "app/link_panel.h"
#include "core/file_read.h"
#include "core/file_text.h"
#include "platform/message_boxes.h"
#include "platform/page_adjustments.h"
#include "platform/pane_geometry.h"
#include "platform/services.h"
#include "search/search_bar.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Tab
{
    const char *caption;
    int view;
};

// The view number is the index into WebBrowser1, not the tab's position: the first tab holds view
// 1 and the last holds view 0. The methods below address views by this number, so tabs can be
// reordered without touching them.
constexpr std::array<Tab, 7> tabs = {{
    {"名站导航", 1},
    {"娱乐试听", 2},
    {"新闻财经", 3},
    {"数码生活", 4},
    {"银行邮箱", 5},
    {"时尚网购", 6},
    {"官方网站", 0},
}};

} // namespace

NavigationPane::NavigationPane(const Services &services, const SearchEngineSettings &engines, QWidget *parent)
    : QWidget(parent), m_appDir(services.appDir), m_messages(services.messages)
{
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(PaneGeometry::HiddenLeft, 8, 120, 60);
    Text2->hide();

    Picture11 = new SearchBar(services.appDir, services.browser, services.messages, engines, this);
    Picture11->setGeometry(10, 1, 505, 28);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(8, 29, 509, 412);
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(true);
    for (const Tab &tab : tabs) {
        QWidget *page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(tab.view));
        page->setAttribute(Qt::WA_StyledBackground);
        page->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        WebView *view = new WebView(services, page);
        view->setObjectName(QStringLiteral("WebBrowser1(%1)").arg(tab.view));
        layout->addWidget(view);
        WebBrowser1[tab.view] = view;
        SSTab1->addTab(page, QString::fromUtf8(tab.caption));
    }
    for (WebView *view : WebBrowser1)
        connect(view, &WebView::DocumentComplete, this, &NavigationPane::adjustLocalTabs);

    // The panel keeps a reference to Text2 and reads it again at each click, so Text2 has to be
    // created first but may be filled later.
    Picture7 = new LinkPanel(*Text2, services.browser, this);
    Picture7->setGeometry(519, 29, 195, 412);
}

NavigationPane::~NavigationPane() = default;

void NavigationPane::navigateLocalTabs()
{
    for (int n = 1; n <= 5; ++n) {
        WebView *view = WebBrowser1[n];
        view->setSilent(true);
        view->Navigate(m_appDir.path(QStringLiteral("\\Data\\Nav1\\DH%1.htm").arg(n)));
    }
}

void NavigationPane::navigateVendorTabs(const QString &vendorSiteBase)
{
    WebBrowser1[0]->Navigate(vendorSiteBase);
    // Local like views 1 to 5, but not silenced here.
    WebBrowser1[6]->Navigate(m_appDir.path(u"\\Data\\Nav1\\GW.htm"));
}

bool NavigationPane::openLinkFile()
{
    // Read whole at once: a file of at most 1 MB, and one that cannot change before it is used.
    const FileRead file = readFile(m_appDir.path(u"\\Data\\Nav1\\sycx.txt"), FileKind::LinkList);
    if (!file.isUsable())
        m_messages.warning(QStringLiteral("无法读取链接列表文件 sycx.txt：%1。\n导航页的链接保持“等待添加”。")
                               .arg(file.problem()));
    // Success depends on the outcome alone, so a result that is usable but not Read fails the step
    // without a warning.
    if (file.outcome != FileRead::Outcome::Read)
        return false;
    m_linkFile = file.bytes;
    return true;
}

bool NavigationPane::readLinkFile()
{
    if (!m_linkFile)
        return false;
    Text2->setPlainText(FileText::decode(*m_linkFile));
    // The bytes are used once: a second call returns false and leaves Text2 as it is.
    m_linkFile.reset();
    return true;
}

void NavigationPane::实用功能()
{
    // With no text the links keep the placeholder caption they were built with.
    if (!Text2->toPlainText().isEmpty())
        Picture7->实用功能(m_appDir.path(u"\\hand0.cur"));
}

void NavigationPane::fillEngineList(int keptEngine, bool mayWriteSettings)
{
    Picture11->fillEngineList(keptEngine, mayWriteSettings);
}

void NavigationPane::useOfflinePage(const QString &localPagePath)
{
    // View 0 is the one tab that loads from a site; the others open local files.
    WebBrowser1[0]->setOfflinePage(localPagePath);
}

void NavigationPane::releaseFirstTabLoads()
{
    // View 1 sits in the tab added first, which QTabWidget makes the current one.
    WebBrowser1[1]->releaseLoads();
}

void NavigationPane::adjustLocalTabs()
{
    // Whichever tab finished, every local tab is adjusted; the vendor's page, view 0, keeps its
    // own look.
    for (int n = 1; n <= 6; ++n) {
        WebView *view = WebBrowser1[n];
        fitBodyToView(*view);
        view->execScript(WebView::contextMenuScript());
    }
}
