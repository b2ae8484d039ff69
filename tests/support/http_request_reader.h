#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QThread>

#include <functional>
#include <memory>

class QTcpSocket;

// The one place the test servers accept connections and read a request: once its head and the
// body the head announces are in, the request goes to the handler, which writes the reply on the
// socket (or deliberately does not). Later bytes on that connection are ignored. The server runs on
// a thread of its own, so that a test waiting on the main thread never holds up a page loading from
// it, or on the thread that made it, whose event loop the test's waits keep running.
class HttpRequestReader final
{
public:
    enum class Thread
    {
        Own,
        Caller,
    };

    struct Request
    {
        QByteArray method;
        QString target; // as the request line has it: a path, for a proxy the whole address
        QList<QByteArray> headerLines;
        QByteArray body;

        // The value of the named header, empty when the request has none.
        QByteArray header(const QByteArray &name) const;
    };

    using Handler = std::function<void(const Request &request, QTcpSocket *socket)>;

    // Listens on a free port of the address, through a plain QTcpServer unless one (a QSslServer) is given.
    HttpRequestReader(Thread thread, Handler handler, std::unique_ptr<QTcpServer> server = nullptr,
                      const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~HttpRequestReader();
    Q_DISABLE_COPY_MOVE(HttpRequestReader)

    // False when it could not listen.
    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:port/"
    QString baseUrl(const QString &scheme = QStringLiteral("http")) const;

    // A whole reply that closes the connection: the status line, the header lines (each ending in
    // CR LF), the body's length, the body.
    static QByteArray closingReply(const QByteArray &status, const QByteArray &headers,
                                   const QByteArray &body);

private:
    void read(QTcpSocket *socket);

    Handler m_handler;
    QHostAddress m_address;
    std::unique_ptr<QThread> m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
};
