#pragma once

#include <QWidget>

class QVBoxLayout;

// The window 下载: every download of this run, the newest on top.
class DownloadWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadWindow(QWidget *parent);

    // Takes the row over.
    void addRow(QWidget *row);

private:
    QVBoxLayout *m_rows;
};
