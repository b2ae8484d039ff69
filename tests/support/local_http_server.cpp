#include "support/local_http_server.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() : m_server(new QTcpServer)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request may have arrived before readyRead was connected.
            answer(socket);
        }
    });
    connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

LocalHttpServer::~LocalHttpServer()
{
    m_thread.quit();
    m_thread.wait();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

void LocalHttpServer::serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    QMutexLocker lock(&m_mutex);
    m_resources.insert(path, {body, contentType});
}

int LocalHttpServer::requestCount(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.value(path);
}

void LocalHttpServer::answer(QTcpSocket *socket)
{
    // Answer once the whole request head is in.
    if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->readAll();
    const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();

    QMutexLocker lock(&m_mutex);
    m_requests[path] += 1;
    const auto found = m_resources.constFind(path);
    const bool known = found != m_resources.cend();
    const QByteArray body = known ? found->body : QByteArray("not found");
    const QByteArray type = known ? found->contentType : QByteArray("text/plain");
    lock.unlock();
    socket->write("HTTP/1.1 " + QByteArray(known ? "200 OK" : "404 Not Found") + "\r\nContent-Type: " + type +
                  "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                  body);
    socket->disconnectFromHost();
}
