/*
 * Places its children at fixed pixel positions, without a layout, and passes button clicks on as
 * signals, leaving the response to whoever connects.
 */
#include "app/bottom_strip.h"

#include "update/update_panel.h"

#include <QPushButton>

BottomStrip::BottomStrip(UpdatePanel *updatePanel, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture12"));
    // Without this a QWidget subclass ignores a style sheet's background.
    setAttribute(Qt::WA_StyledBackground);

    updatePanel->setParent(this);
    updatePanel->setGeometry(0, 0, 620, 33);

    Command10 = new QPushButton(QStringLiteral("程序设置"), this);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setToolTip(QStringLiteral("启动时检测更新、皮肤颜色等设置"));
    Command10->setGeometry(624, 4, 84, 24);
    connect(Command10, &QPushButton::clicked, this, &BottomStrip::settingsWanted);
}

void BottomStrip::offerDownloads()
{
    if (!m_downloadsButton) {
        // In the gap between the version line and 检测更新.
        m_downloadsButton = new QPushButton(QStringLiteral("下载"), this);
        m_downloadsButton->setObjectName(QStringLiteral("downloadsButton"));
        m_downloadsButton->setToolTip(QStringLiteral("这次运行中下载的文件"));
        // Overlaps the update panel, which covers x 0 to 619; as the later sibling this button is
        // stacked above it and gets the clicks.
        m_downloadsButton->setGeometry(444, 4, 84, 24);
        connect(m_downloadsButton, &QPushButton::clicked, this, &BottomStrip::downloadsWanted);
    }
    // A child added to a visible parent stays hidden until shown.
    m_downloadsButton->show();
}
