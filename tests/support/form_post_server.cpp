/*
 * Serves pages with forms and records what is posted back. The reader works on the caller's
 * thread, so posts and the page table need no lock, but nothing is answered until that thread runs
 * its event loop.
 */
#include "support/form_post_server.h"

#include <QTcpSocket>

#include <functional>

FormPostServer::FormPostServer()
    : m_reader(HttpRequestReader::Thread::Caller, std::bind_front(&FormPostServer::answer, this))
{
}

void FormPostServer::serve(const QString &path, const QByteArray &html)
{
    m_pages.insert(path, html);
}

void FormPostServer::answer(const HttpRequestReader::Request &request, QTcpSocket *socket)
{
    QByteArray status = "200 OK";
    QByteArray body;
    if (request.method == "POST") {
        // A POST is kept and answered whatever its path, even one that was never served.
        posts.append({request.target, request.header("Cookie"), request.body});
        body =
            "<html><head><title>answer</title></head><body>received " + posts.last().body + "</body></html>";
    } else if (m_pages.contains(request.target)) {
        body = m_pages.value(request.target);
    } else {
        status = "404 Not Found";
        body = "not found";
    }
    // The cookie goes out with every reply, the 404 included.
    socket->write(HttpRequestReader::closingReply(
        status, "Content-Type: text/html\r\nSet-Cookie: login=velbrin; Path=/\r\n", body));
    socket->disconnectFromHost();
}
