/*
 * Leads each download of a watched profile from the request to a row in the list window. take()
 * first looks for a row with the request's id and hands the request to it; otherwise it asks for a
 * path, sets the target, accepts, remembers the folder and adds a new row. The rows and the window
 * are held in QPointers, because the window owns the rows and may itself be deleted by its parent,
 * so each use tests for null. Before the program ends, readyToClose() asks the user and stops what
 * still runs.
 */
#include "downloads/download_service.h"

#include "core/app_dir.h"
#include "downloads/download_name.h"
#include "downloads/download_window.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "settings/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace {

// Without the dot, as QFileInfo::suffix() returns it; the dot is added where names are joined.
const QString PageSuffix = QStringLiteral("mhtml");

} // namespace

DownloadService::DownloadService(const AppDir &appDir, MessageBoxes &messages, FileDialogs &dialogs,
                                 Launcher &launcher, const PlatformCommands &commands, Clock &clock)
    : m_settingsPath(appDir.path(SettingsFile::File)), m_messages(messages),
      m_dialogs(dialogs), m_outside{messages, launcher, commands, clock}
{
}

DownloadService::~DownloadService()
{
    // Without a parent window the list is nobody else's.
    if (m_window && !m_window->parentWidget())
        delete m_window;
}

void DownloadService::watch(QWebEngineProfile &profile)
{
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadService::take);
}

QString DownloadService::startFolder() const
{
    const QString last = SettingsFile(m_settingsPath).load().downloadFolder;
    // A remembered folder can be gone by now, for example on a drive that was unplugged; then the
    // system's download folder is offered.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

std::optional<QString> DownloadService::askWhereToSave(QWebEngineDownloadRequest &request) const
{
    const bool page = request.isSavePageDownload();
    QString name = DownloadName::cleaned(request.suggestedFileName());
    // Only the last suffix is replaced: "a.b.html" becomes "a.b.mhtml".
    if (page)
        name = QFileInfo(name).completeBaseName() + u'.' + PageSuffix;
    const std::optional<QString> chosen = m_dialogs.saveFile(
        page ? QStringLiteral("保存页面") : QStringLiteral("保存下载的文件"),
        DownloadName::unusedPath(startFolder(), name),
        page ? QStringLiteral("单个文件的网页 (*.mhtml)") : QStringLiteral("所有文件 (*)"));
    // The user may type another name in the dialog. For a page, "x.MHTML" is kept, while "x"
    // becomes "x.mhtml" and "x.html" becomes "x.html.mhtml". No choice is passed on as it is, and
    // take() then cancels the request.
    if (!chosen || !page || QFileInfo(*chosen).suffix().compare(PageSuffix, Qt::CaseInsensitive) == 0)
        return chosen;
    return *chosen + u'.' + PageSuffix;
}

void DownloadService::take(QWebEngineDownloadRequest *request)
{
    // A broken download that the engine takes up again comes back under its id, and goes on
    // where it was, in its row, without a second question.
    for (const QPointer<DownloadRow> &row : std::as_const(m_rows)) {
        if (row && row->shows(request->id())) {
            row->resumeWith(request);
            return;
        }
    }
    const std::optional<QString> path = askWhereToSave(*request);
    if (!path) {
        request->cancel();
        return;
    }
    const QFileInfo target(*path);
    // Target and page format must be set before accept(), which starts the download with them. The
    // row made below reads its path from here too.
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    if (request->isSavePageDownload())
        request->setSavePageFormat(QWebEngineDownloadRequest::MimeHtmlSaveFormat);
    request->accept();
    // Not worth a message when it fails: the next download then starts in the download folder.
    SettingsFile(m_settingsPath).saveDownloadFolder(target.absolutePath());
    // Noted now, because m_window is no longer null once the window is made; the signal itself
    // waits until the row is in the list and shown.
    const bool first = !m_window;
    if (first)
        m_window = new DownloadWindow(m_parent);
    auto *row = new DownloadRow(request, m_outside, m_window);
    // A failure brings the list back to the front, even if the user had closed it.
    connect(row, &DownloadRow::failed, this, &DownloadService::showList);
    m_rows.append(row);
    m_window->addRow(row);
    showList();
    if (first)
        Q_EMIT listStarted();
}

bool DownloadService::isDownloading() const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const auto &row) { return row && row->isRunning(); });
}

bool DownloadService::readyToClose()
{
    if (!isDownloading())
        return true;
    QMessageBox question(QMessageBox::Question, MessageBoxes::defaultTitle(),
                         QStringLiteral("还有文件正在下载。退出程序会取消这些下载，已下载的部分将被删除。"),
                         QMessageBox::NoButton, m_parent);
    question.setObjectName(QStringLiteral("closeWhileDownloading"));
    // As the only button with the reject role, this is also what Esc or closing the box chooses;
    // being the default, it is what Enter chooses.
    QPushButton *goOn = question.addButton(QStringLiteral("继续下载"), QMessageBox::RejectRole);
    QPushButton *quit = question.addButton(QStringLiteral("退出"), QMessageBox::AcceptRole);
    question.setDefaultButton(goOn);
    question.exec();
    if (question.clickedButton() != quit)
        return false;
    // A download may have ended while the question was open, so cancel() checks each row's state
    // anew.
    for (const QPointer<DownloadRow> &row : std::as_const(m_rows))
        if (row)
            row->cancel();
    return true;
}

void DownloadService::showList()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
}
