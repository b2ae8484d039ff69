/*
 * Each request goes from the reader to answer(), which counts it by path and, for the one
 * protected page, compares the decoded login byte for byte with the expected pair. One reply is
 * then written and the connection closed, so a retry with a login needs a new connection.
 */
#include "support/login_http_server.h"

#include <QTcpSocket>
#include <QUrl>

#include <functional>

namespace {

// An empty value or another scheme gives an empty login; "Basic dTpw" gives "u:p".
QByteArray basicLogin(const QByteArray &credentials)
{
    if (!credentials.startsWith("Basic "))
        return {};
    return QByteArray::fromBase64(credentials.mid(6).trimmed());
}

} // namespace

LoginHttpServer::LoginHttpServer(Role role, QByteArray userName, QByteArray password)
    : m_role(role), m_expected(userName + ':' + password),
      m_reader(HttpRequestReader::Thread::Caller, std::bind_front(&LoginHttpServer::answer, this))
{
}

void LoginHttpServer::answer(const HttpRequestReader::Request &request, QTcpSocket *socket)
{
    // A proxy is asked for the whole address, a site for its path.
    const QString path = QUrl(request.target).path();
    // A query does not matter here: "/private.html?x=1" counts as "/private.html".
    m_requests[path] += 1;

    QByteArray status = "404 Not Found";
    QByteArray challenge;
    QByteArray body = "not found";
    if (path == pagePath()) {
        const bool proxy = m_role == Role::Proxy;
        const QByteArray login = basicLogin(request.header(proxy ? "Proxy-Authorization" : "Authorization"));
        m_logins.append(login);
        if (login == m_expected) {
            status = "200 OK";
            body = pageBody();
        } else {
            status = proxy ? "407 Proxy Authentication Required" : "401 Unauthorized";
            // The challenge brings its own line end because Content-Type is appended straight to
            // it.
            challenge = (proxy ? "Proxy-Authenticate" : "WWW-Authenticate") +
                        QByteArray(": Basic realm=\"velbrin\"\r\n");
            body = refusalBody();
        }
    }
    socket->write(HttpRequestReader::closingReply(status, challenge + "Content-Type: text/html\r\n", body));
    socket->disconnectFromHost();
}
