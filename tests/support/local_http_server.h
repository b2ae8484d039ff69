#pragma once

#include <QHash>
#include <QTcpServer>

// A small HTTP server on 127.0.0.1 for one test: GET of a known path answers its bytes,
// anything else 404. Requests are counted by path.
class LocalHttpServer final : public QObject
{
    Q_OBJECT
public:
    LocalHttpServer();

    // "http://127.0.0.1:port/"
    QString baseUrl() const;
    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType = "text/html");

    QHash<QString, int> requests;

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    struct Resource
    {
        QByteArray body;
        QByteArray contentType;
    };
    QHash<QString, Resource> m_resources;
};
