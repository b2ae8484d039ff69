/*
 * Turns an address, and for the form request a body, into a request object from the client, which
 * the caller then owns. The limits are passed on unchanged.
 */
#include "translate/xml_http_requests.h"

#include "platform/http_client.h"

#include <QNetworkRequest>

namespace GetPostByXmlHttp {

std::unique_ptr<HttpRequest> XmlHttpGet(HttpClient &client, const QString &url, HttpRequest::Limits limits)
{
    return client.get(QNetworkRequest(QUrl(url)), limits);
}

std::unique_ptr<HttpRequest> XmlHttpPost(HttpClient &client, const QString &url, const QString &body,
                                         HttpRequest::Limits limits)
{
    // Converted once, so that Content-Length counts the very bytes that are posted; with an ASCII
    // body that is one byte per character, 300 characters giving 300.
    const QByteArray bytes = body.toUtf8();
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
                                   "application/x-shockwave-flash, application/vnd.ms-excel, "
                                   "application/vnd.ms-powerpoint, application/msword, "
                                   "application/x-silverlight, */*");
    // The address itself is given as the referring page.
    request.setRawHeader("Referer", url.toUtf8());
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("Content-Length", QByteArray::number(bytes.size()));
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Cache-Control", "no-cache");
    return client.post(request, bytes, limits);
}

} // namespace GetPostByXmlHttp
