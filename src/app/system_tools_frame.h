#pragma once

#include "core/platform_commands.h"

#include <QGroupBox>

class Launcher;
class MessageBoxes;
struct Services;
struct SystemToolButton;

// The frame "其他工具" of the tools and documents pane: nine buttons that start system tools.
class SystemToolsFrame final : public QGroupBox
{
    Q_OBJECT
public:
    // Each button starts its tool by the commands' rule. The web browser tool opens a page of the
    // vendor site, below vendorSiteBase.
    SystemToolsFrame(const Services &services, const QString &vendorSiteBase, QWidget *parent);

private:
    void start(const SystemToolButton &button);

    Launcher &m_launcher;
    MessageBoxes &m_messages;
    QString m_vendorSiteBase;
    PlatformCommands m_commands;
};
