#pragma once

#include "platform/http_client.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
struct Services;

// The version line of the bottom strip and its button 检测更新: compares the built-in version with
// the vendor's version file, once about a second after start when the settings ask for it, and
// whenever the button is pressed. The download runs while the window goes on working, and always
// ends within its time-out; the button waits for it.
class UpdatePanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};

    // startupCheckWanted is asked on Timer2's tick, after the settings have been read.
    // The services outlive the panel, as its requests need of the HTTP client.
    UpdatePanel(const Services &services, QString vendorSiteBase, std::function<bool()> startupCheckWanted,
                QWidget *parent, std::chrono::milliseconds timeout = DefaultTimeout);
    ~UpdatePanel() override;

private:
    QLabel *Label12;       // 程序最新版本为：…
    QPushButton *Command9; // 检测更新
    QTimer *Timer2;        // the start-up check

    enum class Check
    {
        Startup,
        Manual
    };

    void startupCheck();
    void manualCheck();
    void download(Check check);
    void takeReply(Check check);
    void showLatest(const QString &latest, Check check);
    void askAboutNewerVersion(const QString &latest);

    const Services &m_services;
    QString m_vendorSiteBase;
    std::function<bool()> m_startupCheckWanted;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<HttpRequest> m_request;
};
