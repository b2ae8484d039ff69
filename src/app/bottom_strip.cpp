#include "app/bottom_strip.h"

#include <QLabel>
#include <QPushButton>

BottomStrip::BottomStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture12"));
    setAttribute(Qt::WA_StyledBackground);

    Label12 = new QLabel(QStringLiteral("程序最新版本为：检测中"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setGeometry(12, 8, 420, 16);

    Command9 = new QPushButton(QStringLiteral("检测更新"), this);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setGeometry(532, 4, 84, 24);

    Command10 = new QPushButton(QStringLiteral("程序设置"), this);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setGeometry(624, 4, 84, 24);
}
