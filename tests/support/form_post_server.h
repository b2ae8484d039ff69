#pragma once

#include "support/http_request_reader.h"

#include <QHash>
#include <QList>
#include <QObject>

// An HTTP server on 127.0.0.1 for pages that post forms, served on the test's own thread (the
// test waits by running the event loop): GET of a known path answers its page and sets a login
// cookie; a POST is kept, cookie and body, and answered with a page that shows its body.
class FormPostServer final : public QObject
{
    Q_OBJECT
public:
    struct Post
    {
        QString path;
        QByteArray cookie;
        QByteArray body;
    };

    FormPostServer();

    // "http://127.0.0.1:port/"
    QString baseUrl() const { return m_reader.baseUrl(); }
    void serve(const QString &path, const QByteArray &html);

    QList<Post> posts;

private:
    void answer(const HttpRequestReader::Request &request, QTcpSocket *socket);

    QHash<QString, QByteArray> m_pages;
    HttpRequestReader m_reader;
};
