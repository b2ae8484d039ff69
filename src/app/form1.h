#pragma once

#include "app/startup_sequence.h"
#include "platform/services.h"
#include "settings/startup_settings.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class AlphaImage;
class CategoryBar;
class Form6;
class GeneralToolsPane;
class NavigationPane;
class QFile;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class SystemToolsFrame;
class WebView;

// The program's one main window: it owns the panes and runs the start-up and closing steps.
class Form1 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(Services &services);
    ~Form1() override;

    // Runs the start-up sequence; it ends by showing the window. Returns the failed steps.
    QStringList load();
    const StartupSequence &startupSequence() const { return m_startup; }

    // Shows the pane of the category last pointed at.
    void switchCategory();

    // Closes through the normal closing steps, then starts the program again.
    void restartProgram();

    // The settings read at start; the update check consults its switch.
    const StartupSettings &startupSettings() const { return m_startupSettings; }

    // 程序设置: modal from the bottom strip, without blocking from the tray menu.
    void openSettingsModal();
    void openSettingsWithoutBlocking();

    // Category bar and panes
    CategoryBar *categoryBar;
    std::array<QWidget *, 8> Picture9;
    NavigationPane *navigationPane;     // Picture9(0)
    WebView *WebBrowser2;               // music
    WebView *WebBrowser3;               // TV
    WebView *WebBrowser4;               // games
    WebView *WebBrowser6;               // beside the favourites
    WebView *WebBrowser7;               // the vendor's counter page, out of sight
    QWidget *Picture14;                 // TV cover
    AlphaImage *AlphaImage4;            // its picture
    GeneralToolsPane *generalToolsPane; // Picture9(7)
    SystemToolsFrame *Frame3;           // 其他工具

    // Bottom strip
    QWidget *Picture12;
    QLabel *Label12;        // 程序最新版本为：…
    QPushButton *Command9;  // 检测更新
    QPushButton *Command10; // 程序设置

    // Out of sight, right of the window's width
    QPlainTextEdit *Text2; // the link text
    QSlider *Slider1;      // hue limiter

    QTimer *Timer1; // reminder check, every second
    QTimer *Timer2; // update check, once after start
    QTimer *Timer4; // F10 poll, never started

    QMenu *sc;   // 收藏菜单
    QMenu *txcd; // 提醒菜单
    QMenu *ys;   // 颜色设置
    QMenu *menu; // 程序菜单

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanes();
    void buildBottomStrip();
    void buildHiddenParts();
    void buildTimersAndMenus();
    void connectPageAdjustments();
    void defineStartupSequence();

    // Start-up steps
    bool turnOffLabelEditing();
    bool navigateLocalTabs();
    bool navigateVendorTabs();
    bool openLinkFile();
    bool 运行设置();
    bool attachSkin();
    bool applyStoredColours();
    bool readLinkFile();
    bool 实用功能();
    bool silenceOtherViews();
    bool navigateOtherViews();
    bool setStartWidth();
    bool showNavigationPane();
    bool fillTranslationLists();
    bool 网址收藏();
    bool 提醒列表读取();
    bool 建立收藏按钮();
    bool fillEngineList();
    bool showWindow();

    // Closing steps
    void 提醒列表保存();
    void RemoveTrayIcon();

    void adjustLocalTabs();
    void adjustOwnBody(WebView *view);
    void reloadNoteList();

    Services m_services;
    StartupSequence m_startup;
    StartupSettings m_startupSettings;
    QPointer<Form6> m_settingsDialog; // the one opened without blocking
    std::unique_ptr<QFile> m_linkFile;
    bool m_restartAfterClose = false;
};
