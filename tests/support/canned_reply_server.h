#pragma once

#include "support/http_request_reader.h"

#include <QAtomicInt>
#include <QHostAddress>
#include <QObject>

#include <memory>

// A server for one test that gives every request the same reply, for what LocalHttpServer does not
// answer: a redirect to itself, a login wall, a page over TLS. Over TLS it shows a self-signed
// certificate of its own, made with openssl as it starts: a new one for each server, because the
// engine, once a certificate is accepted, loads its site with it without asking for the rest of the
// process. Like LocalHttpServer it runs on a thread of its own.
class CannedReplyServer final : public QObject
{
    Q_OBJECT
public:
    enum class Transport
    {
        Plain,
        Tls,
    };

    explicit CannedReplyServer(const QByteArray &reply, Transport transport = Transport::Plain,
                               const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    ~CannedReplyServer() override;

    // False when it could not listen, or for TLS could not make its certificate.
    bool isListening() const { return m_reader && m_reader->isListening(); }
    // "http://127.0.0.1:port/", "https://…" over TLS.
    QString baseUrl() const;
    // How many requests reached it, over TLS only those after an accepted certificate.
    int requestCount() const { return m_requests.loadRelaxed(); }

    // A reply with this page.
    static QByteArray page(const QByteArray &html);

private:
    QString m_baseScheme;
    QHostAddress m_address;
    QAtomicInt m_requests;
    // None when the certificate could not be made.
    std::unique_ptr<HttpRequestReader> m_reader;
};
