/*
 * Makes a throwaway certificate when TLS is asked for, then gives an HttpRequestReader a handler
 * that writes the one reply and hangs up. The handler runs on the reader's thread while the test
 * reads the request count from another, so that count is atomic. Without a certificate the
 * constructor returns early with no reader, so isListening() is false and baseUrl() gives port 0.
 */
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
    // The folder is removed when this returns, so the key and the certificate are both read into
    // the configuration before then.
    QTemporaryDir dir;
    const QString name = address.toString();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-days", "36500",
                   "-subj", "/CN=" + name, "-addext", "subjectAltName=IP:" + name});
    // waitForFinished() is also false when openssl could not be started or runs past the default
    // 30 seconds.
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
    // The algorithm has to match the "-newkey ec" above, or the key comes out null.
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    return configuration;
}

} // namespace

CannedReplyServer::CannedReplyServer(const QByteArray &reply, Transport transport,
                                     const QHostAddress &address)
    : m_baseScheme(transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http")),
      m_address(address)
{
    std::unique_ptr<QTcpServer> server;
    if (transport == Transport::Tls) {
        const std::optional<QSslConfiguration> configuration = selfSignedFor(address);
        if (!configuration)
            return;
        auto tlsServer = std::make_unique<QSslServer>();
        tlsServer->setSslConfiguration(*configuration);
        server = std::move(tlsServer);
    }
    // The reply is captured by value because the reader's thread goes on using it after the
    // constructor returns.
    m_reader = std::make_unique<HttpRequestReader>(
        HttpRequestReader::Thread::Own,
        [this, reply](const HttpRequestReader::Request &, QTcpSocket *socket) {
            m_requests.fetchAndAddRelaxed(1);
            socket->write(reply);
            socket->disconnectFromHost();
        },
        std::move(server), address);
}

// The reader is the last member and so is destroyed first: its thread has ended before the counter
// its handler uses is gone.
CannedReplyServer::~CannedReplyServer() = default;

QString CannedReplyServer::baseUrl() const
{
    return m_reader ? m_reader->baseUrl(m_baseScheme)
                    : QStringLiteral("%1://%2:0/").arg(m_baseScheme, m_address.toString());
}

QByteArray CannedReplyServer::page(const QByteArray &html)
{
    return HttpRequestReader::closingReply("200 OK", "Content-Type: text/html\r\n", html);
}
