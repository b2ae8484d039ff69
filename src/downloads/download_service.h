#pragma once

#include "downloads/download_row.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class AppDir;
class DownloadWindow;
class FileDialogs;
class QWebEngineDownloadRequest;
class QWebEngineProfile;

// The downloads of every web view, its pop-up windows included: they all share the profile, and
// so this one list. Each download asks where to save it and is never opened by itself. The list
// window is made with the first download.
class DownloadService final : public QObject
{
    Q_OBJECT
public:
    DownloadService(const AppDir &appDir, MessageBoxes &messages, FileDialogs &dialogs, Launcher &launcher,
                    const PlatformCommands &commands, Clock &clock);
    ~DownloadService() override;

    // The list window and the close question are shown over this window.
    void setParentWindow(QWidget *window) { m_parent = window; }

    // Takes over every download that a page of the profile asks for.
    void watch(QWebEngineProfile &profile);
    void take(QWebEngineDownloadRequest *request);

    bool isDownloading() const;
    // True when nothing downloads, or the user chose 退出: then every download has been stopped
    // and its partial file removed. 继续下载 gives false.
    bool readyToClose();

    // Shows the window 下载, when there is one.
    void showList();

Q_SIGNALS:
    // The list got its first download of this run.
    void listStarted();

private:
    std::optional<QString> askWhereToSave(QWebEngineDownloadRequest &request) const;
    QString startFolder() const;

    QString m_settingsPath;
    MessageBoxes &m_messages;
    FileDialogs &m_dialogs;
    DownloadRow::Outside m_outside;
    QWidget *m_parent = nullptr;
    QPointer<DownloadWindow> m_window;
    QList<QPointer<DownloadRow>> m_rows;
};
