#include "app/category_bar.h"

#include "core/app_dir.h"
#include "platform/alpha_image.h"
#include "platform/services.h"

#include <QLabel>

namespace {

struct Category
{
    int iconLeft;
    int captionLeft;
    const char *caption;
    const char *toolTip;
};

constexpr std::array<Category, CategoryBar::Count> categories = {{
    {8, 24, "综合导航", "网址导航、搜索和常用链接"},
    {104, 117, "在线音乐", "在线收听音乐"},
    {192, 205, "网址收藏", "打开和管理收藏的网址"},
    {280, 293, "定时提醒", "到时间弹出提醒"},
    {368, 379, "网络电视", "在线观看电视直播"},
    {456, 465, "工具文档", "记事本、在线翻译和系统工具"},
    {544, 556, "游戏娱乐", "在线小游戏"},
    {632, 645, "综合工具", "实用的网页小工具"},
}};

constexpr int IconTop = 16;
constexpr int IconSize = 70;
constexpr int SmallIconSize = 62; // icon 5 is drawn smaller
constexpr int CaptionTop = 88;
// Where the highlight waits until an icon is first pointed at: beyond the window's width.
constexpr QPoint HighlightRest(760, IconTop);

} // namespace

CategoryBar::CategoryBar(const Services &services, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CategoryBar"));
    setAttribute(Qt::WA_StyledBackground);
    for (int k = 0; k < Count; ++k) {
        const int size = k == 5 ? SmallIconSize : IconSize;
        AlphaImage *icon = new AlphaImage(this);
        icon->setObjectName(QStringLiteral("AlphaImage1(%1)").arg(k));
        icon->setGeometry(categories[k].iconLeft, IconTop, size, size);
        icon->loadPicture(services.appDir.path(QStringLiteral("\\Data\\Images\\category%1.png").arg(k)));
        connect(icon, &AlphaImage::pointerMoved, this, [this, k] { moveHighlight(k); });
        icon->setToolTip(QString::fromUtf8(categories[k].toolTip));
        AlphaImage1[k] = icon;

        QLabel *caption = new QLabel(QString::fromUtf8(categories[k].caption), this);
        caption->setObjectName(QStringLiteral("Label%1").arg(k + 4));
        caption->setGeometry(categories[k].captionLeft, CaptionTop, 48, 14);
        caption->setAlignment(Qt::AlignCenter);
        captions[k] = caption;
    }
    // Drawn above the icons, so that a click on the pointed icon reaches the highlight.
    AlphaImage2 = new AlphaImage(this);
    AlphaImage2->setObjectName(QStringLiteral("AlphaImage2"));
    AlphaImage2->setGeometry(QRect(HighlightRest, QSize(IconSize, IconSize)));
    AlphaImage2->loadPicture(services.appDir.path(u"\\Data\\Images\\highlight.png"));
    AlphaImage2->setCursor(Qt::PointingHandCursor);
    AlphaImage2->raise();
    connect(AlphaImage2, &AlphaImage::clicked, this, &CategoryBar::highlightClicked);
}

void CategoryBar::moveHighlight(int k)
{
    AlphaImage2->hide();
    AlphaImage2->move(AlphaImage1[k]->pos());
    // The pointer rests on the highlight, not on the icon below it: it tells what the icon tells.
    AlphaImage2->setToolTip(AlphaImage1[k]->toolTip());
    AlphaImage2->show();
    m_pointedCategory = k;
}
