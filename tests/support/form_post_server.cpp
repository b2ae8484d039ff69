#include "support/form_post_server.h"

#include <QTcpSocket>

namespace {

QByteArray header(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

FormPostServer::FormPostServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            answer(socket);
        }
    });
}

QString FormPostServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void FormPostServer::serve(const QString &path, const QByteArray &html)
{
    m_pages.insert(path, html);
}

void FormPostServer::answer(QTcpSocket *socket)
{
    // Answer once the head and the body it announces are both in.
    const QByteArray request = socket->peek(1024 * 1024);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (socket->property("answered").toBool() || headEnd < 0)
        return;
    const QByteArray head = request.left(headEnd);
    const qsizetype length = header(head, "Content-Length").toLongLong();
    if (request.size() < headEnd + 4 + length)
        return;
    socket->setProperty("answered", true);
    socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = requestLine.value(1);

    QByteArray status = "200 OK";
    QByteArray body;
    if (requestLine.value(0) == "POST") {
        posts.append({path, header(head, "Cookie"), request.mid(headEnd + 4, length)});
        body =
            "<html><head><title>answer</title></head><body>received " + posts.last().body + "</body></html>";
    } else if (m_pages.contains(path)) {
        body = m_pages.value(path);
    } else {
        status = "404 Not Found";
        body = "not found";
    }
    socket->write("HTTP/1.1 " + status +
                  "\r\nContent-Type: text/html\r\nSet-Cookie: login=velbrin; Path=/\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
