/*
 * Checks the vendor's version file and shows the result on one line. Timer2 starts the check at
 * start-up and the button any other; both go through download, whose finished signal leads to
 * takeReply and, for a usable reply, to showLatest. The Check value travels along so that the last
 * step knows who asked. The button stays disabled from the start of the download until the result
 * has been shown.
 */
#include "update/update_panel.h"

#include "platform/browser.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "update/version_file.h"

#include <QLabel>
#include <QNetworkRequest>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("程序最新版本为：");
const QString UpToDate = QStringLiteral("恭喜您!当前为最新版!");

} // namespace

UpdatePanel::UpdatePanel(const Services &services, QString vendorSiteBase,
                         std::function<bool()> startupCheckWanted, QWidget *parent,
                         std::chrono::milliseconds timeout)
    : QWidget(parent), m_services(services), m_vendorSiteBase(std::move(vendorSiteBase)),
      m_startupCheckWanted(std::move(startupCheckWanted)), m_timeout(timeout)
{
    setObjectName(QStringLiteral("UpdatePanel"));

    Label12 = new QLabel(Caption + QStringLiteral("检测中"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    // The version comes from the network: shown as it is, never as markup.
    Label12->setTextFormat(Qt::PlainText);
    Label12->setGeometry(12, 8, 420, 16);

    Command9 = new QPushButton(QStringLiteral("检测更新"), this);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setToolTip(QStringLiteral("检测有没有新版本"));
    Command9->setGeometry(532, 4, 84, 24);
    connect(Command9, &QPushButton::clicked, this, &UpdatePanel::manualCheck);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &UpdatePanel::startupCheck);
    Timer2->start();
}

UpdatePanel::~UpdatePanel() = default;

void UpdatePanel::startupCheck()
{
    // Timer2 repeats every 1000 ms by default; without this stop a new check would start each
    // second.
    Timer2->stop();
    if (!m_startupCheckWanted()) {
        Label12->setText(Caption + QStringLiteral("无需检测更新"));
        return;
    }
    download(Check::Startup);
}

void UpdatePanel::manualCheck()
{
    // A start-up check still to come must not follow this one.
    Timer2->stop();
    download(Check::Manual);
}

void UpdatePanel::download(Check check)
{
    // One check at a time: the button waits for the download, whichever check started it.
    Command9->setEnabled(false);
    // The file name is appended directly, so the base has to end with a slash.
    m_request = m_services.http.get(QNetworkRequest(QUrl(m_vendorSiteBase + QStringLiteral("vlbrjc.txt"))),
                                    {m_timeout, VersionFile::MaxBytes});
    connect(m_request.get(), &HttpRequest::finished, this, [this, check] { takeReply(check); });
}

void UpdatePanel::takeReply(Check check)
{
    const std::unique_ptr<HttpRequest> request = std::move(m_request);
    const VersionFile::Reply reply{request->outcome() == HttpRequest::Outcome::Complete,
                                   request->statusCode(), request->finalUrl(), request->body(),
                                   request->text()};
    const std::optional<QString> latest =
        VersionFile::latestVersion(reply, QUrl(m_vendorSiteBase + QStringLiteral("vlbrjc.txt")));
    // No value means that the check failed, for whatever reason; the label alone says so, with no
    // message box, even after a press.
    if (!latest)
        Label12->setText(Caption + QStringLiteral("检测失败"));
    else
        showLatest(*latest, check);
    Command9->setEnabled(true);
}

void UpdatePanel::showLatest(const QString &latest, Check check)
{
    // Any difference counts, without ordering: the text must equal the built-in label exactly, so
    // Tide3 with a trailing line break would bring up the question.
    if (latest != VersionFile::BuiltInVersion) {
        askAboutNewerVersion(latest);
        return;
    }
    Label12->setText(Caption + latest);
    Label12->setToolTip(UpToDate);
    // A start-up check that finds nothing new stays silent; only a press is answered with a
    // message.
    if (check == Check::Manual)
        m_services.messages.information(UpToDate);
}

void UpdatePanel::askAboutNewerVersion(const QString &latest)
{
    // askYesNo returns the answer, so the button is still disabled while the question is open; the
    // label turns red only on a no.
    if (m_services.messages.askYesNo(VersionFile::newerVersionQuestion(latest))) {
        m_services.browser.open(m_vendorSiteBase);
        return;
    }
    Label12->setText(Caption + latest);
    // Red from now on, whatever the caption that follows.
    Label12->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Label12->setToolTip(QStringLiteral("程序有更新,建议您及时更新!"));
}
