#pragma once

#include "platform/http_request.h"

#include <memory>

class HttpClient;

// The translator's two requests, each a request object of its own that ends with a signal; the
// program keeps working meanwhile, and replies may come back in any order.
namespace GetPostByXmlHttp {

// A GET of the URL, with no header of its own.
std::unique_ptr<HttpRequest> XmlHttpGet(HttpClient &client, const QString &url, HttpRequest::Limits limits);

// A form POST of the body (ASCII) to the URL, with the header set the service expects.
std::unique_ptr<HttpRequest> XmlHttpPost(HttpClient &client, const QString &url, const QString &body,
                                         HttpRequest::Limits limits);

} // namespace GetPostByXmlHttp
