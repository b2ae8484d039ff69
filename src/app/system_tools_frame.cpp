/*
 * Builds a grid of buttons from one constant table and starts the system tool behind the clicked
 * one. A click passes its table row to start, which asks the platform commands for a command and
 * hands that to the launcher. Either step can fail, and each has its own warning built from the
 * row's words.
 */
#include "app/system_tools_frame.h"

#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/services.h"

#include <QGridLayout>
#include <QPushButton>

#include <array>

// Kept outside the unnamed namespace because the header forward-declares it for start.
struct SystemToolButton
{
    QStringView name;
    QStringView caption;
    SystemTool tool;
    // For the messages: what the button does, and the kind of program it needs for that.
    QStringView action;
    QStringView programKind;
};

namespace {

// In the order the grid is filled, row by row.
constexpr std::array<SystemToolButton, 9> SystemToolButtons = {{
    {u"Command21", u"打开我的电脑", SystemTool::Computer, u"打开我的电脑", u"文件管理器"},
    {u"Command22", u"打开IE浏览器", SystemTool::WebBrowser, u"打开网页", u"网页浏览器"},
    {u"Command23", u"打开回收站", SystemTool::RecycleBin, u"打开回收站", u"文件管理器"},
    {u"Command24", u"打开网上邻居", SystemTool::Network, u"打开网上邻居", u"文件管理器"},
    {u"Command25", u"打开控制面板", SystemTool::ControlPanel, u"打开控制面板", u"系统设置程序"},
    {u"Command26", u"打开屏幕分辨", SystemTool::DisplaySettings, u"打开屏幕分辨率设置", u"显示设置程序"},
    {u"Command27", u"运行计算器", SystemTool::Calculator, u"运行计算器", u"计算器程序"},
    {u"Command28", u"运行画图", SystemTool::Paint, u"运行画图", u"画图程序"},
    {u"Command29", u"运行CMD", SystemTool::Terminal, u"运行命令行", u"终端程序"},
}};

} // namespace

SystemToolsFrame::SystemToolsFrame(const Services &services, const QString &vendorSiteBase, QWidget *parent)
    : QGroupBox(QStringLiteral("其他工具"), parent), m_launcher(services.launcher),
      m_messages(services.messages), m_vendorSiteBase(vendorSiteBase), m_commands(services.commands)
{
    setObjectName(QStringLiteral("Frame3"));
    auto *grid = new QGridLayout(this);
    for (size_t i = 0; i < SystemToolButtons.size(); ++i) {
        const SystemToolButton &row = SystemToolButtons[i];
        auto *button = new QPushButton(row.caption.toString(), this);
        button->setObjectName(row.name.toString());
        button->setFixedSize(81, 41);
        // Three buttons to a row: index 5 gives row 1, column 2.
        grid->addWidget(button, int(i / 3), int(i % 3));
        // The captured reference stays valid after the loop, since it refers to an element of the
        // static table.
        connect(button, &QPushButton::clicked, this, [this, &row] { start(row); });
    }
}

void SystemToolsFrame::start(const SystemToolButton &button)
{
    const std::optional<LaunchCommand> command = m_commands.toolCommand(button.tool, m_vendorSiteBase);
    // Without a command there is no program to name, so this message speaks of the kind of program
    // instead.
    if (!command) {
        m_messages.warning(
            QStringLiteral("无法%1：系统中没有找到可用的%2。").arg(button.action, button.programKind));
        return;
    }
    // Here a command was found but its program did not start, so the message can name it.
    if (!m_launcher.start(*command))
        m_messages.warning(QStringLiteral("无法%1：程序“%2”未能启动。").arg(button.action, command->program));
}
