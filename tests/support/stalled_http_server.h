#pragma once

#include "support/http_request_reader.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QObject>

// A site on 127.0.0.1 whose page never finishes: every request gets the reply's head, which
// promises more than is sent, and the first part of the page, and then nothing until the server is
// gone. A page loading from it stays loading. It runs on a thread of its own, as LocalHttpServer.
class StalledHttpServer final : public QObject
{
    Q_OBJECT
public:
    explicit StalledHttpServer(const QByteArray &firstPart);

    // "http://127.0.0.1:port/"
    QString baseUrl() const { return m_reader.baseUrl(); }
    // How many requests came in.
    int requestCount() const { return m_requests.loadAcquire(); }

private:
    QByteArray m_firstPart;
    QAtomicInt m_requests;
    // Last, so that its thread has stopped before the rest is gone.
    HttpRequestReader m_reader;
};
