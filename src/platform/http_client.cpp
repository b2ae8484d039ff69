#include "platform/http_client.h"

#include <QNetworkRequest>

std::unique_ptr<HttpRequest> HttpClient::get(QNetworkRequest request, HttpRequest::Limits limits)
{
    return std::make_unique<HttpRequest>(m_network.get(withCodings(std::move(request))), limits);
}

std::unique_ptr<HttpRequest> HttpClient::post(QNetworkRequest request, const QByteArray &body,
                                              HttpRequest::Limits limits)
{
    return std::make_unique<HttpRequest>(m_network.post(withCodings(std::move(request)), body), limits);
}

QNetworkRequest HttpClient::withCodings(QNetworkRequest request)
{
    // Left alone, Qt would offer brotli and zstd as well and undo the coding itself, out of reach
    // of the size limit.
    if (!request.hasRawHeader("Accept-Encoding"))
        request.setRawHeader("Accept-Encoding", "gzip, deflate");
    return request;
}
