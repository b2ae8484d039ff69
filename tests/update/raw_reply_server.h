#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

// A server on a loopback address that answers every request with the same raw bytes, status line
// and headers included, for replies a plain file server never gives: a redirect, or none at all
// (no bytes: the connection is held open and never answered). It runs on the test's own thread.
class RawReplyServer final : public QObject
{
    Q_OBJECT
public:
    explicit RawReplyServer(QByteArray reply, const QHostAddress &address = QHostAddress::LocalHost);

    // "http://address:port/"
    QString baseUrl() const;
    int requestCount() const { return m_requests; }

private:
    void answer(QTcpSocket *socket);

    QByteArray m_reply;
    QTcpServer m_server;
    int m_requests = 0;
};
