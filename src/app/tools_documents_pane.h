#pragma once

#include <QWidget>

class SystemToolsFrame;

// The pane of 工具文档: the notebook, the translator and the frame of system tools.
class ToolsDocumentsPane final : public QWidget
{
    Q_OBJECT
public:
    ToolsDocumentsPane(SystemToolsFrame *frame, QWidget *parent);

    SystemToolsFrame *const Frame3; // 其他工具
};
