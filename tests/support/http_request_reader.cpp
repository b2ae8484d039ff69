/*
 * Accepts connections, gathers each request until it is whole and passes it once to the handler,
 * which owns the reply. The server and its sockets live on one thread, either the reader's own or
 * the caller's, and the handler is called there. With a thread of its own, the handler must guard
 * whatever it shares with the test.
 */
#include "support/http_request_reader.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

QByteArray HttpRequestReader::Request::header(const QByteArray &name) const
{
    for (const QByteArray &line : headerLines) {
        // A line without a colon or without a name is skipped, and the first match wins.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

HttpRequestReader::HttpRequestReader(Thread thread, Handler handler, std::unique_ptr<QTcpServer> server,
                                     const QHostAddress &address)
    : m_handler(std::move(handler)), m_address(address), m_server(server ? server.release() : new QTcpServer)
{
    // Port 0 asks the system for a free one; when listening fails m_port stays 0, which is what
    // isListening() tests.
    if (m_server->listen(address, 0))
        m_port = m_server->serverPort();
    // A TLS server has a connection pending only once its handshake is done.
    QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request may have arrived before readyRead was connected.
            read(socket);
        }
    });
    if (thread == Thread::Own) {
        m_thread = std::make_unique<QThread>();
        // A QObject can only be pushed from the thread it lives on, so the move is made here; the
        // connections above have the server as context and follow it.
        m_server->moveToThread(m_thread.get());
        QObject::connect(m_thread.get(), &QThread::finished, m_server, &QObject::deleteLater);
        m_thread->start();
    }
}

HttpRequestReader::~HttpRequestReader()
{
    if (m_thread) {
        m_thread->quit();
        // After the wait no handler can be running, so the owner may destroy what the handler
        // uses.
        m_thread->wait();
    } else {
        delete m_server;
    }
}

QString HttpRequestReader::baseUrl(const QString &scheme) const
{
    return QStringLiteral("%1://%2:%3/").arg(scheme, m_address.toString()).arg(m_port);
}

QByteArray HttpRequestReader::closingReply(const QByteArray &status, const QByteArray &headers,
                                           const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void HttpRequestReader::read(QTcpSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    // Peeking leaves the bytes in the socket, so a request that arrives in pieces is seen from its
    // start each time.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    request.headerLines = received.left(headEnd).split('\n');
    for (QByteArray &line : request.headerLines)
        line = line.trimmed();
    // Taking the request line out leaves only real headers for header() to search.
    const QList<QByteArray> requestLine = request.headerLines.takeFirst().split(' ');
    // A missing or unreadable length counts as 0, and a negative one is raised to 0.
    const qsizetype length = std::max<qsizetype>(0, request.header("Content-Length").toLongLong());
    // With the blank line found at 40 and a length of 10, the request is whole at 54 bytes.
    if (received.size() < headEnd + 4 + length)
        return;
    socket->setProperty("answered", true);
    socket->readAll();
    request.method = requestLine.value(0);
    request.target = QString::fromUtf8(requestLine.value(1));
    request.body = received.mid(headEnd + 4, length);
    m_handler(request, socket);
}
