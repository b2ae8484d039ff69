#include "support/login_http_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

// The value of the named header in the request head, empty when it has none.
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QByteArray basicLogin(const QByteArray &credentials)
{
    if (!credentials.startsWith("Basic "))
        return {};
    return QByteArray::fromBase64(credentials.mid(6).trimmed());
}

} // namespace

LoginHttpServer::LoginHttpServer(Role role, QByteArray userName, QByteArray password)
    : m_role(role), m_expected(userName + ':' + password), m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            answer(socket);
        }
    });
}

LoginHttpServer::~LoginHttpServer() = default;

quint16 LoginHttpServer::port() const
{
    return m_server->serverPort();
}

QString LoginHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void LoginHttpServer::answer(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(64 * 1024);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (socket->property("answered").toBool() || end < 0)
        return;
    socket->setProperty("answered", true);
    socket->readAll();
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // A proxy is asked for the whole address, a site for its path.
    const QString path = QUrl(QString::fromUtf8(requestLine.value(1))).path();
    m_requests[path] += 1;

    QByteArray status = "404 Not Found";
    QByteArray challenge;
    QByteArray body = "not found";
    if (path == pagePath()) {
        const bool proxy = m_role == Role::Proxy;
        const QByteArray login =
            basicLogin(headerValue(lines, proxy ? "Proxy-Authorization" : "Authorization"));
        m_logins.append(login);
        if (login == m_expected) {
            status = "200 OK";
            body = pageBody();
        } else {
            status = proxy ? "407 Proxy Authentication Required" : "401 Unauthorized";
            challenge = (proxy ? "Proxy-Authenticate" : "WWW-Authenticate") +
                        QByteArray(": Basic realm=\"velbrin\"\r\n");
            body = refusalBody();
        }
    }
    socket->write("HTTP/1.1 " + status + "\r\n" + challenge + "Content-Type: text/html\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
