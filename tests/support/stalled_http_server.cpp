#include "support/stalled_http_server.h"

#include <QTcpServer>
#include <QTcpSocket>

StalledHttpServer::StalledHttpServer(const QByteArray &firstPart)
    : m_firstPart(firstPart), m_server(new QTcpServer)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            const auto answer = [this, socket] {
                if (socket->property("answered").toBool() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
                    return;
                socket->setProperty("answered", true);
                socket->readAll();
                m_requests.fetchAndAddRelease(1);
                // Twice as long as what is sent: the rest never comes.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(2 * m_firstPart.size()) + "\r\n\r\n" + m_firstPart);
            };
            connect(socket, &QTcpSocket::readyRead, socket, answer);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request may have arrived before readyRead was connected.
            answer();
        }
    });
    connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

StalledHttpServer::~StalledHttpServer()
{
    m_thread.quit();
    m_thread.wait();
}

QString StalledHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}
