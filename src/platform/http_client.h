#pragma once

#include "platform/http_request.h"

#include <QNetworkAccessManager>

#include <memory>

class QNetworkRequest;

// The program's HTTP client: each call makes a request object of its own. The client asks for
// gzip or deflate and undoes them itself, so that a request may name exactly these codings. The
// requests must be deleted before the client.
class HttpClient final
{
public:
    std::unique_ptr<HttpRequest> get(QNetworkRequest request, HttpRequest::Limits limits);
    std::unique_ptr<HttpRequest> post(QNetworkRequest request, const QByteArray &body,
                                      HttpRequest::Limits limits);

private:
    static QNetworkRequest withCodings(QNetworkRequest request);

    QNetworkAccessManager m_network;
};
