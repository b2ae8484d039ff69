#include "local_http_server.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void LocalHttpServer::serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    m_resources.insert(path, {body, contentType});
}

void LocalHttpServer::answer(QTcpSocket *socket)
{
    if (!socket->canReadLine())
        return;
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->readAll();
    const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();
    requests[path] += 1;
    const auto found = m_resources.constFind(path);
    const QByteArray status = found == m_resources.cend() ? "404 Not Found" : "200 OK";
    const QByteArray body = found == m_resources.cend() ? QByteArray("not found") : found->body;
    const QByteArray type = found == m_resources.cend() ? QByteArray("text/plain") : found->contentType;
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
