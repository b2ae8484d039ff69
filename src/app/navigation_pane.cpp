#include "app/navigation_pane.h"

#include "app/link_panel.h"
#include "platform/services.h"
#include "platform/web_view.h"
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

NavigationPane::NavigationPane(Services &services, const QPlainTextEdit &linkText, QWidget *parent)
    : QWidget(parent)
{
    Picture11 = new SearchBar(services, this);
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
        WebView *view = new WebView(services.browser, page);
        view->setObjectName(QStringLiteral("WebBrowser1(%1)").arg(tab.view));
        layout->addWidget(view);
        WebBrowser1[tab.view] = view;
        SSTab1->addTab(page, QString::fromUtf8(tab.caption));
    }

    Picture7 = new LinkPanel(linkText, services.browser, this);
    Picture7->setGeometry(519, 29, 195, 412);
}
