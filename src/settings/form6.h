#pragma once

#include "core/vendor_site.h"
#include "settings/settings_file.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTimer;
class WebView;
class ClickableLabel;
struct Services;

// 程序设置: edits the settings of vlbr.ini, tries skin colours live on the running program (also
// as an automatic hue preview) and shows the about page. OK writes the file and offers the
// restart that puts the settings into effect. Loaded afresh each time it is opened.
class Form6 final : public QDialog
{
    Q_OBJECT
public:
    // restartProgram ends the program through its normal closing steps and starts it again. The
    // dialog keeps no reference into the window that opened it, so it may outlive it; the services
    // outlive every window of the program.
    Form6(const Services &services, const VendorSite &vendor, std::function<void()> restartProgram,
          QWidget *parent = nullptr);

    // Closing the dialog in any way stops the preview.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A colour slider with its value label, by SettingsFile::Colour.
    struct Colour;
    static const std::array<Colour, 3> Colours;

    QTabWidget *SSTab1;

    // 程序设置
    QLabel *Label2;    // 程序设置 | Setting
    QLabel *Label6;    // 程序老板键：默认F10
    QCheckBox *Check6; // 程序启动时自动检测更新

    // 皮肤设置
    QSlider *Slider1;      // 颜色, -180..180
    QSlider *Slider2;      // 色调, -100..100
    QSlider *Slider3;      // 亮度, -100..100
    QLabel *Label5;        // 颜色:n
    QLabel *Label11;       // 色调:n
    QLabel *Label12;       // 亮度:n
    QCheckBox *Check5;     // 是否启用自动展示皮肤颜色变化功能
    QCheckBox *Check4;     // 设置预览时间为 … 秒变动一次
    QComboBox *Combo2;     // the preview interval in seconds, inside Check4's caption
    QPushButton *Command5; // 开始预览 / 停止预览
    QTimer *Timer1;        // one preview step per tick

    // 关于程序
    QLabel *Label10;        // 关于程序 | About
    QLabel *Label9;         // about text
    ClickableLabel *Label8; // the vendor site
    ClickableLabel *Label7; // the contact address
    WebView *WebBrowser1;   // opens the contact address in the mail program

    QPushButton *Command1; // 确定
    QPushButton *Command2; // 取消
    QPushButton *Command3; // 恢复默认设置

    QWidget *buildSettingsTab();
    QWidget *buildSkinTab();
    QWidget *buildAboutTab();
    void putIntervalListIntoCaption(QHBoxLayout *row);

    void load();
    void adjustSkin();
    void showValue(int colour);
    void togglePreview();
    void previewTick();
    void restoreDefaults();
    void save();

    VendorSite m_vendor;
    const Services &m_services;
    std::function<void()> m_restartProgram;
    SettingsFile m_file;   // vlbr.ini, read afresh when the dialog loads and when it saves
    QLabel *m_captionTail; // the words of Check4's caption after Combo2
};
