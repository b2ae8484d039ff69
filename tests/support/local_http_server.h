#pragma once

#include "support/http_request_reader.h"

#include <QHash>
#include <QMutex>
#include <QObject>

// A small HTTP server on 127.0.0.1 for one test: GET of a known path answers its bytes,
// anything else 404. It runs on a thread of its own, so that a test waiting on the main
// thread never holds up a page that is being loaded from it.
class LocalHttpServer final : public QObject
{
    Q_OBJECT
public:
    LocalHttpServer();

    // "http://127.0.0.1:port/"
    QString baseUrl() const { return m_reader.baseUrl(); }
    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType = "text/html");
    // How often a path was asked for.
    int requestCount(const QString &path) const;

private:
    void answer(const HttpRequestReader::Request &request, QTcpSocket *socket);

    struct Resource
    {
        QByteArray body;
        QByteArray contentType;
    };
    mutable QMutex m_mutex;
    QHash<QString, Resource> m_resources;
    QHash<QString, int> m_requests;
    // Last, so that its thread has stopped before the rest is gone.
    HttpRequestReader m_reader;
};
