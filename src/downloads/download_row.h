#pragma once

#include "downloads/transfer_rate.h"

#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWidget>

class Clock;
class Launcher;
class MessageBoxes;
class PlatformCommands;
class QLabel;
class QProgressBar;
class QPushButton;

// One download in the list: its name, size, progress, speed and time left while it runs, then
// where it is or why it failed; 取消, 打开 and 打开所在文件夹. Nothing is opened by itself, and a
// program only after a question.
class DownloadRow final : public QWidget
{
    Q_OBJECT
public:
    struct Outside
    {
        MessageBoxes &messages;
        Launcher &launcher;
        const PlatformCommands &commands;
        Clock &clock;
    };

    DownloadRow(QWebEngineDownloadRequest *request, const Outside &outside, QWidget *parent);

    bool isRunning() const;
    // Whether the engine's download of this id is the one shown here.
    bool shows(quint32 id) const { return m_id == id; }
    // The engine takes a broken download up again as a new request of the same id: it goes to the
    // same file, and this row shows it from now on.
    void resumeWith(QWebEngineDownloadRequest *request);
    // Stops the download and removes what it had written.
    void cancel();

Q_SIGNALS:
    // The download stopped short of its end, by a fault rather than by 取消.
    void failed();

private:
    void follow(QWebEngineDownloadRequest *request);
    void showProgress();
    void showState();
    void removePartialFile() const;
    void open();

    QPointer<QWebEngineDownloadRequest> m_request;
    quint32 m_id;
    QString m_path; // where it goes
    Outside m_outside;
    TransferRate m_rate;

    QLabel *m_name;
    QLabel *m_size;
    QLabel *m_speed;
    QLabel *m_left;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QPushButton *m_open;
    QPushButton *m_openFolder;
};
