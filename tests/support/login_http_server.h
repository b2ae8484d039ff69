#pragma once

#include "support/http_request_reader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// An HTTP server on 127.0.0.1 that keeps one page behind a Basic login, as a site (401 with
// WWW-Authenticate) or as a proxy (407 with Proxy-Authenticate) does. Every request for the page
// without the right login gets the refusal page; every other path is 404. It counts the requests
// and keeps the logins sent, so that a test sees how often the engine asked. It answers from the
// event loop of the thread that made it, which the tests' waits keep running.
class LoginHttpServer final : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        Site,
        Proxy
    };

    LoginHttpServer(Role role, QByteArray userName, QByteArray password);

    quint16 port() const { return m_reader.port(); }
    // "http://127.0.0.1:port/"
    QString baseUrl() const { return m_reader.baseUrl(); }
    // The page behind the login.
    static QString pagePath() { return QStringLiteral("/private.html"); }
    static QByteArray pageBody() { return "<html><body><p id=p>private page</p></body></html>"; }
    static QByteArray refusalBody() { return "<html><body><h1 id=p>login required</h1></body></html>"; }

    int requestCount(const QString &path) const { return m_requests.value(path); }
    // The logins the page's requests carried, "user:password", an empty one for a request without.
    QList<QByteArray> loginsSent() const { return m_logins; }

private:
    void answer(const HttpRequestReader::Request &request, QTcpSocket *socket);

    Role m_role;
    QByteArray m_expected; // "user:password"
    QHash<QString, int> m_requests;
    QList<QByteArray> m_logins;
    HttpRequestReader m_reader;
};
