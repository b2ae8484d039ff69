/*
 * Stacks the download rows in a scroll area, each new one at the top.
 */
#include "downloads/download_window.h"

#include <QScrollArea>
#include <QVBoxLayout>

DownloadWindow::DownloadWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("downloadWindow"));
    setWindowTitle(QStringLiteral("下载"));
    resize(560, 380);

    auto *rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    // Rows are inserted before this stretch, so it stays last and takes the spare height instead
    // of the rows being spread apart.
    m_rows->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void DownloadWindow::addRow(QWidget *row)
{
    m_rows->insertWidget(0, row);
}
