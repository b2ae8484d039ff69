/*
 * Answers known paths with replies that can be paced, held or cut short. serve() fills the table
 * from the test's side while answer() and sendPart() run on the reader's thread, so one mutex
 * guards the table and the count of held connections. answer() writes the head, then sendPart()
 * repeats by timer up to its stopping point, where it hangs up or leaves the connection open.
 */
#include "support/download_server.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

DownloadServer::DownloadServer()
    : m_reader(HttpRequestReader::Thread::Own, std::bind_front(&DownloadServer::answer, this))
{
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

void DownloadServer::answer(const HttpRequestReader::Request &request, QTcpSocket *socket)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_replies.constFind(request.target);
    if (found == m_replies.cend()) {
        lock.unlock();
        socket->write(HttpRequestReader::closingReply("404 Not Found", {}, {}));
        socket->disconnectFromHost();
        return;
    }
    // Copied under the lock, because a later serve() may replace or move the entry while parts are
    // still going out.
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
    // With a body of 10 bytes, partSize 4 and holdAfter 6, the writes are 4 and 2 bytes, then the
    // connection is held.
    const qint64 part = reply.partSize > 0 ? std::min<qint64>(reply.partSize, stop - sent) : stop - sent;
    socket->write(reply.body.constData() + sent, part);
    sent += part;
    if (sent < stop) {
        // The socket is the timer's context: once it is deleted, the pending part is dropped.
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
