#pragma once

#include "core/platform_commands.h"

#include <QGroupBox>

class QPushButton;
class Launcher;
class MessageBoxes;
struct SystemToolButton;

// The frame "其他工具" of the tools and documents pane: nine buttons that start system tools.
class SystemToolsFrame final : public QGroupBox
{
    Q_OBJECT
public:
    // Each button starts its tool by the commands' rule. The web browser tool opens a page of the
    // vendor site, below vendorSiteBase.
    SystemToolsFrame(Launcher &launcher, MessageBoxes &messages, const QString &vendorSiteBase,
                     QWidget *parent, const PlatformCommands &commands);

    QPushButton *Command21; // 打开我的电脑
    QPushButton *Command22; // 打开IE浏览器
    QPushButton *Command23; // 打开回收站
    QPushButton *Command24; // 打开网上邻居
    QPushButton *Command25; // 打开控制面板
    QPushButton *Command26; // 打开屏幕分辨
    QPushButton *Command27; // 运行计算器
    QPushButton *Command28; // 运行画图
    QPushButton *Command29; // 运行CMD

private:
    void start(const SystemToolButton &button);

    Launcher &m_launcher;
    MessageBoxes &m_messages;
    QString m_vendorSiteBase;
    PlatformCommands m_commands;
};
