#include "support/download_server.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

DownloadServer::DownloadServer() : m_server(new QTcpServer)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            answer(socket);
        }
    });
    connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

DownloadServer::~DownloadServer()
{
    m_thread.quit();
    m_thread.wait();
}

QString DownloadServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

void DownloadServer::serve(const QString &path, const Reply &reply)
{
    QMutexLocker lock(&m_mutex);
    m_replies.insert(path, reply);
}

int DownloadServer::heldConnections() const
{
    QMutexLocker lock(&m_mutex);
    return m_held;
}

void DownloadServer::answer(QTcpSocket *socket)
{
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->readAll();
    const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();

    QMutexLocker lock(&m_mutex);
    const auto found = m_replies.constFind(path);
    if (found == m_replies.cend()) {
        lock.unlock();
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const Reply reply = *found;
    lock.unlock();
    const qint64 length = reply.cutShort ? reply.body.size() * 2 : reply.body.size();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                  QByteArray::number(length) + "\r\n" + reply.extraHeaders + "Connection: close\r\n\r\n");
    sendPart(socket, reply, 0);
}

void DownloadServer::sendPart(QTcpSocket *socket, const Reply &reply, qint64 sent)
{
    const qint64 size = reply.body.size();
    const qint64 stop = reply.holdAfter >= 0 ? std::min(reply.holdAfter, size) : size;
    const qint64 part = reply.partSize > 0 ? std::min<qint64>(reply.partSize, stop - sent) : stop - sent;
    socket->write(reply.body.constData() + sent, part);
    sent += part;
    if (sent < stop) {
        QTimer::singleShot(reply.pauseMs, socket,
                           [this, socket, reply, sent] { sendPart(socket, reply, sent); });
        return;
    }
    if (stop < size) {
        QMutexLocker lock(&m_mutex);
        ++m_held;
        connect(socket, &QTcpSocket::disconnected, socket, [this] {
            QMutexLocker lock(&m_mutex);
            --m_held;
        });
        return;
    }
    // A cut reply ends here too: the client waits for bytes that never come, then sees the end.
    socket->disconnectFromHost();
}
