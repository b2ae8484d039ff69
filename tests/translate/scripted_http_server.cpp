/*
 * Plays queued scripts to real clients from a thread of its own. The server and its sockets live
 * on that thread: read() gathers a request, picks the script and hands it to perform(), and
 * bytesWritten drives flood(). The scripts, recorded requests and counters are shared with the
 * test's thread and guarded by m_mutex. The held replies and the socket properties need no lock,
 * since they are touched on the server's thread alone.
 */
#include "translate/scripted_http_server.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

QByteArray ScriptedHttpServer::Request::header(const QByteArray &name) const
{
    // The first header of that name wins, whatever its case.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QByteArray ScriptedHttpServer::reply(const QByteArray &body, const QByteArray &extraHeaders,
                                     const QByteArray &status)
{
    // Extra headers must each end in their own line break, since the blank line follows them
    // directly.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

ScriptedHttpServer::ScriptedHttpServer() : m_server(new QTcpServer)
{
    // Listening before the move makes the port known as soon as the constructor returns.
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    connect(m_server, &QTcpServer::newConnection, m_server, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { flood(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                QMutexLocker lock(&m_mutex);
                ++m_closed;
                socket->deleteLater();
            });
            // Bytes may have arrived before readyRead was connected, and no signal would announce
            // them again.
            read(socket);
        }
    });
    connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    // Waiting keeps the handlers, which use this object, from running once its members are gone.
    m_thread.quit();
    m_thread.wait();
}

QString ScriptedHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void ScriptedHttpServer::queue(const Script &script)
{
    QMutexLocker lock(&m_mutex);
    m_scripts.append(script);
}

int ScriptedHttpServer::releaseHeld()
{
    int released = 0;
    // The call blocks until the server's thread has done the work, so the local count may be
    // captured by reference; from that thread itself it would deadlock.
    QMetaObject::invokeMethod(
        m_server,
        [this, &released] {
            for (const auto &[socket, reply] : std::exchange(m_held, {})) {
                if (!socket)
                    continue;
                socket->write(reply);
                socket->disconnectFromHost();
                ++released;
            }
        },
        Qt::BlockingQueuedConnection);
    return released;
}

QList<ScriptedHttpServer::Request> ScriptedHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int ScriptedHttpServer::closedConnections() const
{
    QMutexLocker lock(&m_mutex);
    return m_closed;
}

qint64 ScriptedHttpServer::floodedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_flooded;
}

void ScriptedHttpServer::read(QTcpSocket *socket)
{
    // A request is taken once its head and the body it announces are in; the client may send
    // another on the same connection afterwards.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    Request request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const qsizetype colon = lines[n].indexOf(':');
        request.headers.append({lines[n].left(colon).trimmed(), lines[n].mid(colon + 1).trimmed()});
    }
    // Without the header this is 0, and the request is complete with its head.
    const qsizetype length = request.header("Content-Length").toLongLong();
    // The 4 is the blank line: a head ending at 100 with a body of 20 needs 124 bytes.
    if (buffer.size() < headEnd + 4 + length) {
        socket->setProperty("buffer", buffer);
        return;
    }
    request.body = buffer.mid(headEnd + 4, length);
    socket->setProperty("buffer", buffer.mid(headEnd + 4 + length));

    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
    // The last script stays and repeats: with A and B queued, three requests get A, B, B.
    const Script script = m_scripts.size() > 1 ? m_scripts.takeFirst() : m_scripts.value(0);
    // Released before performing, because abort() emits disconnected at once and that handler
    // takes the same mutex.
    lock.unlock();
    perform(socket, script);
}

void ScriptedHttpServer::perform(QTcpSocket *socket, const Script &script)
{
    const qsizetype headEnd = script.reply.indexOf("\r\n\r\n") + 4;
    switch (script.behaviour) {
    case Behaviour::Answer:
        socket->write(script.reply);
        socket->disconnectFromHost();
        break;
    case Behaviour::AnswerLate:
        // With the socket as context, the timer does nothing if the socket has gone by then.
        QTimer::singleShot(script.delayMs, socket, [socket, reply = script.reply] {
            socket->write(reply);
            socket->disconnectFromHost();
        });
        break;
    case Behaviour::NeverAnswer:
        break;
    case Behaviour::AnswerOnRelease:
        m_held.append({socket, script.reply});
        break;
    case Behaviour::Trickle: {
        socket->write(script.reply.left(headEnd));
        auto *drip = new QTimer(socket);
        // Shared because the lambda is not mutable; it counts the bytes sent so far, the head
        // included.
        auto sent = std::make_shared<qsizetype>(headEnd);
        connect(drip, &QTimer::timeout, socket, [socket, drip, sent, reply = script.reply] {
            if (*sent >= reply.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(reply.mid((*sent)++, 1));
        });
        drip->start(script.delayMs);
        break;
    }
    case Behaviour::Flood:
        // Set before the write, whose bytesWritten signal starts the flood.
        socket->setProperty("flood", script.floodBytes);
        socket->write(script.reply);
        break;
    case Behaviour::CloseMidReply:
        // With a head of 50 in a reply of 150, 100 bytes go out.
        socket->write(script.reply.left(headEnd + (script.reply.size() - headEnd) / 2));
        // abort() drops whatever is still buffered, so the half reply is pushed out first.
        socket->flush();
        socket->abort();
        break;
    }
}

void ScriptedHttpServer::flood(QTcpSocket *socket)
{
    // Writes as the client reads, so the server never holds more than a little of the flood.
    qint64 left = socket->property("flood").toLongLong();
    // Sockets without the property read as 0 and stop here, which lets every socket share this
    // handler.
    if (left <= 0 || socket->bytesToWrite() > 256 * 1024)
        return;
    // A flood of 100000 goes out as 65536 and then 34464 bytes.
    const QByteArray chunk(qsizetype(std::min<qint64>(left, 64 * 1024)), 'x');
    socket->write(chunk);
    socket->setProperty("flood", left - chunk.size());
    QMutexLocker lock(&m_mutex);
    m_flooded += chunk.size();
}
