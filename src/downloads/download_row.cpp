/*
 * Shows one engine download as a row of widgets and keeps it in step with its request. follow()
 * ties the request's signals to showProgress(), which writes the byte counts, speed and bar, and
 * to showState(), which sets the status text, the buttons and what stays visible. When the engine
 * takes a download up again, resumeWith() swaps the request while the path and the widgets stay. A
 * cancelled or failed download loses its partial file, and a failure is also announced by
 * failed(). The services in Outside are held by reference and must outlive the row.
 */
#include "downloads/download_row.h"

#include "core/clock.h"
#include "core/platform_commands.h"
#include "downloads/download_name.h"
#include "downloads/interruption_cause.h"
#include "downloads/transfer_text.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

QLabel *newLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QPushButton *newButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// The path is put together once, from the directory and file name the request holds now, so both
// must be set before the row is made. It does not follow later changes of the request;
// resumeWith() instead sends the new request to this path.
DownloadRow::DownloadRow(QWebEngineDownloadRequest *request, const Outside &outside, QWidget *parent)
    : QWidget(parent), m_id(request->id()),
      m_path(QDir(request->downloadDirectory()).filePath(request->downloadFileName())), m_outside(outside)
{
    setObjectName(QStringLiteral("downloadRow"));
    m_name = newLabel(QStringLiteral("downloadName"), this);
    m_name->setText(request->downloadFileName());
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_size = newLabel(QStringLiteral("downloadSize"), this);
    m_speed = newLabel(QStringLiteral("downloadSpeed"), this);
    m_left = newLabel(QStringLiteral("downloadLeft"), this);
    m_status = newLabel(QStringLiteral("downloadStatus"), this);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    // The bar counts in thousandths, not bytes: QProgressBar takes int, which a file over 2 GB
    // would overflow.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_cancel = newButton(QStringLiteral("取消"), QStringLiteral("downloadCancel"), this);
    m_open = newButton(QStringLiteral("打开"), QStringLiteral("downloadOpen"), this);
    m_openFolder = newButton(QStringLiteral("打开所在文件夹"), QStringLiteral("downloadOpenFolder"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_name, 0, 0, 1, 3);
    grid->addWidget(m_progress, 1, 0, 1, 3);
    grid->addWidget(m_size, 2, 0);
    grid->addWidget(m_speed, 2, 1);
    grid->addWidget(m_left, 2, 2);
    grid->addWidget(m_status, 3, 0, 1, 3);
    grid->addWidget(m_cancel, 0, 3);
    grid->addWidget(m_open, 1, 3);
    grid->addWidget(m_openFolder, 2, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    connect(m_cancel, &QPushButton::clicked, this, &DownloadRow::cancel);
    connect(m_open, &QPushButton::clicked, this, &DownloadRow::open);
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!m_outside.launcher.start(m_outside.commands.openFolder(folder)))
            m_outside.messages.warning(
                QStringLiteral("无法打开文件夹“%1”。").arg(QDir::toNativeSeparators(folder)));
    });
    // Comes last because it calls showProgress() and showState() at once, and they write to the
    // widgets made above.
    follow(request);
}

void DownloadRow::follow(QWebEngineDownloadRequest *request)
{
    // Held in a QPointer: once the engine deletes the request it reads as null, which isRunning(),
    // showProgress() and showState() test for.
    m_request = request;
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, &DownloadRow::showProgress);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, this, &DownloadRow::showProgress);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, &DownloadRow::showState);
    // Signals tell only of changes from here on, so the present values are shown by hand.
    showProgress();
    showState();
}

void DownloadRow::resumeWith(QWebEngineDownloadRequest *request)
{
    const QFileInfo target(m_path);
    // The old request may still be alive; without this its late signals would go on calling the
    // slots of a row that now shows another request.
    if (m_request)
        m_request->disconnect(this);
    // Directory and name have to be set before accept(), since the engine takes no change of them
    // afterwards.
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    request->accept();
    follow(request);
}

bool DownloadRow::isRunning() const
{
    // A request not yet accepted counts as running too, so that it can be cancelled and holds up
    // closing the program.
    return m_request && (m_request->state() == QWebEngineDownloadRequest::DownloadInProgress ||
                         m_request->state() == QWebEngineDownloadRequest::DownloadRequested);
}

void DownloadRow::cancel()
{
    // DownloadService::readyToClose() calls this on finished rows as well; for them it does
    // nothing.
    if (!isRunning())
        return;
    // The cancelled state also brings showState() to remove the partial file. Removing it twice
    // does no harm, as QFile::remove() just returns false for a missing file.
    m_request->cancel();
    removePartialFile();
}

void DownloadRow::showProgress()
{
    // A stopped download keeps what it showed last: the engine counts its bytes from 0 again.
    using R = QWebEngineDownloadRequest;
    if (!m_request || m_request->state() == R::DownloadCancelled ||
        m_request->state() == R::DownloadInterrupted)
        return;
    const qint64 received = m_request->receivedBytes();
    const qint64 total = m_request->totalBytes();
    // The note must come before bytesPerSecond() is asked below, so that the speed includes this
    // moment.
    m_rate.note(m_outside.clock.now(), received);
    m_size->setText(total > 0
                        ? TransferText::size(received) + QStringLiteral(" / ") + TransferText::size(total)
                        : TransferText::size(received));
    // A completed download gets its final size written above, but its bar is left to showState().
    if (!isRunning())
        return;
    // A range of 0 to 0 makes QProgressBar show a busy bar, for a total the server did not tell. A
    // later known total brings the range back to 1000.
    m_progress->setRange(0, total > 0 ? 1000 : 0);
    // Multiplied before dividing, as the integer quotient would otherwise stay 0 until the end:
    // 512 of 2048 bytes gives 512000 / 2048 = 250, a quarter of the bar.
    if (total > 0)
        m_progress->setValue(int(received * 1000 / total));
    const double rate = m_rate.bytesPerSecond();
    m_speed->setText(TransferText::speed(rate));
    // With an unknown total, -1 makes the text say that the time left is unknown.
    m_left->setText(TransferText::left(total > 0 ? total - received : -1, rate));
}

void DownloadRow::showState()
{
    if (!m_request)
        return;
    using R = QWebEngineDownloadRequest;
    const R::DownloadState state = m_request->state();
    const bool running = isRunning();
    m_cancel->setEnabled(running);
    m_open->setEnabled(state == R::DownloadCompleted);
    m_speed->setVisible(running);
    m_left->setVisible(running);
    switch (state) {
    case R::DownloadRequested:
    case R::DownloadInProgress:
        m_status->setText(QStringLiteral("正在下载到 %1").arg(QDir::toNativeSeparators(m_path)));
        return;
    case R::DownloadCompleted:
        // The bar may still be a busy one when no total was known, so the range is set again
        // before the value that fills it.
        m_progress->setRange(0, 1000);
        m_progress->setValue(1000);
        m_status->setText(QStringLiteral("已完成，保存在 %1").arg(QDir::toNativeSeparators(m_path)));
        return;
    case R::DownloadCancelled:
        m_status->setText(QStringLiteral("已取消"));
        removePartialFile();
        return;
    case R::DownloadInterrupted:
        m_status->setText(
            QStringLiteral("下载失败：%1").arg(interruptionCause(m_request->interruptReason())));
        // The file goes before failed() is emitted, so whoever handles the signal finds the row
        // already in its final state.
        removePartialFile();
        Q_EMIT failed();
        return;
    }
}

void DownloadRow::removePartialFile() const
{
    // The engine writes to this name beside the target and renames it only once it is complete,
    // so that a file the user had there stays whole until then.
    QFile::remove(m_path + QStringLiteral(".download"));
}

void DownloadRow::open()
{
    // The question is put only for a program, as && stops at the first false; anything but a yes
    // leaves the file unopened.
    if (DownloadName::isProgram(m_path) &&
        !m_outside.messages.askYesNo(
            QStringLiteral("“%1”是一个程序，打开它就会运行它。\n只运行来源可信的程序。要运行吗？")
                .arg(QFileInfo(m_path).fileName())))
        return;
    if (!m_outside.launcher.start(m_outside.commands.openFile(m_path)))
        m_outside.messages.warning(QStringLiteral("无法打开“%1”。").arg(QDir::toNativeSeparators(m_path)));
}
