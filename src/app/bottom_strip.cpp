#include "app/bottom_strip.h"

#include "update/update_panel.h"

#include <QPushButton>

BottomStrip::BottomStrip(UpdatePanel *updatePanel, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture12"));
    setAttribute(Qt::WA_StyledBackground);

    updatePanel->setParent(this);
    updatePanel->setGeometry(0, 0, 620, 33);

    Command10 = new QPushButton(QStringLiteral("程序设置"), this);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setToolTip(QStringLiteral("启动时检测更新、皮肤颜色等设置"));
    Command10->setGeometry(624, 4, 84, 24);
    connect(Command10, &QPushButton::clicked, this, &BottomStrip::settingsWanted);
}
