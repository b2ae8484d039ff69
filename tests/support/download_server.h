#pragma once

#include "support/http_request_reader.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>

// An HTTP server on 127.0.0.1 for the download tests, on a thread of its own: replies with headers
// of their own (an attachment), replies sent in parts with a pause between them, replies that stop
// part-way and wait, and replies cut off before the length they announced.
class DownloadServer final : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        QByteArray extraHeaders; // whole lines, each ending in CR LF
        int partSize = 0;        // 0: the body in one write
        int pauseMs = 0;         // between two parts
        qint64 holdAfter = -1;   // stop sending after this many bytes, the connection left open
        bool cutShort = false;   // announce a length twice the body's, send the body, hang up
    };

    DownloadServer();

    // "http://127.0.0.1:port/"
    QString baseUrl() const { return m_reader.baseUrl(); }
    void serve(const QString &path, const Reply &reply);
    // How many connections of a held reply are still open.
    int heldConnections() const;

private:
    void answer(const HttpRequestReader::Request &request, QTcpSocket *socket);
    void sendPart(QTcpSocket *socket, const Reply &reply, qint64 sent);

    mutable QMutex m_mutex;
    QHash<QString, Reply> m_replies;
    int m_held = 0;
    // Last, so that its thread has stopped before the rest is gone.
    HttpRequestReader m_reader;
};
