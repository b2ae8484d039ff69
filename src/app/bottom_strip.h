#pragma once

#include <QWidget>

class QPushButton;
class UpdatePanel;

// The strip along the bottom of the main window: the version line with its button 检测更新, and
// the button 程序设置.
class BottomStrip final : public QWidget
{
    Q_OBJECT
public:
    // Takes the update panel over as its child.
    BottomStrip(UpdatePanel *updatePanel, QWidget *parent);

Q_SIGNALS:
    // 程序设置 was pressed.
    void settingsWanted();

private:
    QPushButton *Command10; // 程序设置
};
