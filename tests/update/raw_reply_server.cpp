/*
 * Sends its fixed reply once per connection, as soon as the blank line ending the request's
 * headers has arrived, and then closes; an empty reply leaves the connection open.
 */
#include "raw_reply_server.h"

#include <QTcpSocket>

RawReplyServer::RawReplyServer(QByteArray reply, const QHostAddress &address) : m_reply(std::move(reply))
{
    m_server.listen(address, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString RawReplyServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2/")
        .arg(m_server.serverAddress().toString())
        .arg(m_server.serverPort());
}

void RawReplyServer::answer(QTcpSocket *socket)
{
    // One request can raise readyRead several times. Peeking keeps the bytes until the headers are
    // complete, and the mark stops a second count or reply.
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    socket->readAll();
    ++m_requests;
    if (m_reply.isEmpty())
        return;
    socket->write(m_reply);
    socket->disconnectFromHost();
}
