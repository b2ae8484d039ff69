/*
 * Answers from a table of resources and counts the requests for each path. The test calls serve()
 * and requestCount() while answer() runs on the reader's thread, so one mutex guards both tables.
 */
#include "support/local_http_server.h"

#include <QMutexLocker>
#include <QTcpSocket>

#include <functional>

LocalHttpServer::LocalHttpServer()
    : m_reader(HttpRequestReader::Thread::Own, std::bind_front(&LocalHttpServer::answer, this))
{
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

void LocalHttpServer::answer(const HttpRequestReader::Request &request, QTcpSocket *socket)
{
    QMutexLocker lock(&m_mutex);
    // Counted before the lookup, so a path that answers 404 has its count too.
    m_requests[request.target] += 1;
    const auto found = m_resources.constFind(request.target);
    const bool known = found != m_resources.cend();
    // Body and type are copied before the unlock, since a serve() after it could invalidate the
    // iterator.
    const QByteArray body = known ? found->body : QByteArray("not found");
    const QByteArray type = known ? found->contentType : QByteArray("text/plain");
    lock.unlock();
    socket->write(HttpRequestReader::closingReply(known ? "200 OK" : "404 Not Found",
                                                  "Content-Type: " + type + "\r\n", body));
    socket->disconnectFromHost();
}
