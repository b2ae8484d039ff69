/*
 * The handler runs on the reader's thread while a test reads the count from its own, hence the
 * atomic counter. The socket is left open after the write, so the client keeps waiting.
 */
#include "support/stalled_http_server.h"

#include <QTcpSocket>

StalledHttpServer::StalledHttpServer(const QByteArray &firstPart)
    : m_firstPart(firstPart),
      m_reader(HttpRequestReader::Thread::Own,
               [this](const HttpRequestReader::Request &, QTcpSocket *socket) {
                   m_requests.fetchAndAddRelease(1);
                   // Twice as long as what is sent: the rest never comes.
                   socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                 QByteArray::number(2 * m_firstPart.size()) + "\r\n\r\n" + m_firstPart);
               })
{
}
