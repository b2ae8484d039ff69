#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThread>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for one test: GET of a known path answers its bytes,
// anything else 404. It runs on a thread of its own, so that a test waiting on the main
// thread never holds up a page that is being loaded from it.
class LocalHttpServer final : public QObject
{
    Q_OBJECT
public:
    LocalHttpServer();
    ~LocalHttpServer() override;

    // "http://127.0.0.1:port/"
    QString baseUrl() const;
    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType = "text/html");
    // How often a path was asked for.
    int requestCount(const QString &path) const;

private:
    void answer(QTcpSocket *socket);

    struct Resource
    {
        QByteArray body;
        QByteArray contentType;
    };
    mutable QMutex m_mutex;
    QHash<QString, Resource> m_resources;
    QHash<QString, int> m_requests;
    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
};
