#include "support/canned_reply_server.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <optional>

namespace {

// A certificate for the address, signed by its own key, which no one trusts.
std::optional<QSslConfiguration> selfSignedFor(const QHostAddress &address)
{
    QTemporaryDir dir;
    const QString name = address.toString();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-days", "36500",
                   "-subj", "/CN=" + name, "-addext", "subjectAltName=IP:" + name});
    if (!openssl.waitForFinished() || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        qWarning("openssl could not make a certificate: %s", openssl.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(dir.filePath("cert.pem"));
    QFile keyFile(dir.filePath("key.pem"));
    if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificates.first());
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    return configuration;
}

} // namespace

CannedReplyServer::CannedReplyServer(const QByteArray &reply, Transport transport,
                                     const QHostAddress &address)
    : m_baseScheme(transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http")),
      m_address(address)
{
    if (transport == Transport::Tls) {
        const std::optional<QSslConfiguration> configuration = selfSignedFor(address);
        if (!configuration)
            return;
        auto *server = new QSslServer;
        server->setSslConfiguration(*configuration);
        m_server = server;
    } else {
        m_server = new QTcpServer;
    }
    if (m_server->listen(address, 0))
        m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    connect(m_server, &QTcpServer::pendingConnectionAvailable, m_server, [this, reply] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            const auto answer = [this, socket, reply] {
                // Once the whole request head is in.
                if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
                    return;
                socket->setProperty("answered", true);
                socket->readAll();
                m_requests.fetchAndAddRelaxed(1);
                socket->write(reply);
                socket->disconnectFromHost();
            };
            connect(socket, &QTcpSocket::readyRead, socket, answer);
            answer();
        }
    });
    connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

CannedReplyServer::~CannedReplyServer()
{
    m_thread.quit();
    m_thread.wait();
}

QString CannedReplyServer::baseUrl() const
{
    return QStringLiteral("%1://%2:%3/").arg(m_baseScheme, m_address.toString()).arg(m_port);
}

QByteArray CannedReplyServer::page(const QByteArray &html)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
           QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n" + html;
}
