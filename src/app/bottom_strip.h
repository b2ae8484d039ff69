#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The strip along the bottom of the main window: the version line and its two buttons.
class BottomStrip final : public QWidget
{
    Q_OBJECT
public:
    explicit BottomStrip(QWidget *parent);

    QLabel *Label12;        // 程序最新版本为：…
    QPushButton *Command9;  // 检测更新
    QPushButton *Command10; // 程序设置
};
