#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <utility>

class QTcpServer;
class QTcpSocket;

// An HTTP server on 127.0.0.1, on a thread of its own, that answers each request as the test
// scripted it, well or badly, and records what it received.
class ScriptedHttpServer final : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour
    {
        Answer,          // the whole reply at once, then close
        AnswerLate,      // the same after delayMs
        NeverAnswer,     // keep the connection open, say nothing
        AnswerOnRelease, // the whole reply once the test calls releaseHeld(), then close
        Trickle,         // the reply's head, then its body one byte every delayMs
        Flood,           // the reply's head alone, then floodBytes bytes as fast as the client reads
        CloseMidReply,   // the head and part of the body, then close
    };
    struct Script
    {
        Behaviour behaviour = Behaviour::Answer;
        QByteArray reply; // the raw reply: status line, headers, body
        int delayMs = 0;
        qint64 floodBytes = 0;
    };
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QList<std::pair<QByteArray, QByteArray>> headers; // in the order received
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
    };

    // A reply "200 OK" with the body, its length and the extra header lines ("Name: value\r\n").
    static QByteArray reply(const QByteArray &body,
                            const QByteArray &extraHeaders = "Content-Type: text/plain; charset=utf-8\r\n",
                            const QByteArray &status = "200 OK");

    ScriptedHttpServer();
    ~ScriptedHttpServer() override;

    // "127.0.0.1:port"
    QString host() const;
    // Each new request takes the next script; the last one stays for all that follow.
    void queue(const Script &script);
    // Answers every request held so far; returns how many there were.
    int releaseHeld();

    QList<Request> requests() const;
    // Connections the client closed or that ended, and bytes written by floods.
    int closedConnections() const;
    qint64 floodedBytes() const;

private:
    void read(QTcpSocket *socket);
    void perform(QTcpSocket *socket, const Script &script);
    void flood(QTcpSocket *socket);

    mutable QMutex m_mutex;
    QList<Script> m_scripts;
    QList<Request> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_held; // on the server's thread only
    int m_closed = 0;
    qint64 m_flooded = 0;
    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
};
