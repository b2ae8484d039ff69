/*
 * Builds a column of six buttons beside one web view from a single table, whose rows give each
 * button's name, caption and local page. The constructor resolves each page through
 * services.appDir and binds the path to the click. The view stays empty until a click or
 * loadStartPage() navigates it.
 */
#include "app/general_tools_pane.h"

#include "core/app_dir.h"
#include "platform/services.h"
#include "platform/web_view.h"

#include <QPushButton>

namespace {

struct PageButton
{
    const char *name;
    const char *caption;
    const char16_t *page;
};

// Row order sets a button's place in the column, and row 0 also supplies the start page.
constexpr std::array<PageButton, 6> buttons = {{
    {"Command1", "在线试听", u"\\Data\\Apps\\Videos\\index.html"},
    {"Command2", "超酷工具", u"\\Data\\Apps\\CoolTools\\index.html"},
    {"Command3", "新闻书籍", u"\\Data\\Apps\\News\\index.html"},
    {"Command5", "时尚生活", u"\\Data\\Apps\\Lives\\index.html"},
    {"Command6", "网页游戏", u"\\Data\\Apps\\WebGames\\index.html"},
    {"Command37", "实用软件", u"\\Data\\Apps\\soft\\soft.html"},
}};

constexpr int ButtonWidth = 153;
constexpr int ButtonHeight = 33;
constexpr int ButtonGap = 32;
constexpr int FirstButtonTop = 48;

} // namespace

GeneralToolsPane::GeneralToolsPane(const Services &services, QWidget *parent)
    : QWidget(parent), m_startPage(services.appDir.path(QStringView(buttons[0].page)))
{
    Picture13 = new QWidget(this);
    Picture13->setObjectName(QStringLiteral("Picture13"));
    Picture13->setAttribute(Qt::WA_StyledBackground);
    Picture13->setGeometry(8, 0, ButtonWidth + 8, 457);

    WebBrowser5 = new WebView(services, this);
    WebBrowser5->setObjectName(QStringLiteral("WebBrowser5"));
    // The column's right() is 8 + 161 - 1 = 168, so the view starts at 169 and is 559 wide; its
    // far edge stays at 728 if ButtonWidth changes.
    WebBrowser5->setGeometry(Picture13->geometry().right() + 1, 0, 727 - Picture13->geometry().right(), 457);

    for (int i = 0; i < int(buttons.size()); ++i) {
        QPushButton *button = new QPushButton(QString::fromUtf8(buttons[i].caption), Picture13);
        button->setObjectName(QString::fromUtf8(buttons[i].name));
        // Tops run from 48 in steps of 65; the sixth button ends at 406, within the column's 457.
        button->setGeometry(4, FirstButtonTop + i * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        const QString page = services.appDir.path(QStringView(buttons[i].page));
        connect(button, &QPushButton::clicked, this, [this, page] { WebBrowser5->Navigate(page); });
    }
}

void GeneralToolsPane::loadStartPage()
{
    WebBrowser5->Navigate(m_startPage);
}
