#pragma once

#include <QWidget>

#include <array>

class AppDir;
class Browser;
class QPushButton;
class WebView;

// The pane of 综合工具: a column of buttons, each loading one local page into the view beside it.
class GeneralToolsPane final : public QWidget
{
    Q_OBJECT
public:
    GeneralToolsPane(const AppDir &appDir, Browser &browser, QWidget *parent);

    // The page the pane shows at start: that of its first button.
    static QString firstPage();

    QWidget *Picture13;
    // Command1, Command2, Command3, Command5, Command6, Command37, top to bottom.
    std::array<QPushButton *, 6> pageButtons;
    WebView *WebBrowser5;
};
