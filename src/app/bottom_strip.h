#pragma once

#include <QWidget>

class QPushButton;
class UpdatePanel;

// The strip along the bottom of the main window: the version line with its button 检测更新, the
// button 下载 once something was downloaded in this run, and the button 程序设置.
class BottomStrip final : public QWidget
{
    Q_OBJECT
public:
    // Takes the update panel over as its child.
    BottomStrip(UpdatePanel *updatePanel, QWidget *parent);

    // Shows the button 下载, made the first time.
    void offerDownloads();

Q_SIGNALS:
    // 程序设置 was pressed.
    void settingsWanted();
    // 下载 was pressed.
    void downloadsWanted();

private:
    QPushButton *Command10;                   // 程序设置
    QPushButton *m_downloadsButton = nullptr; // 下载
};
