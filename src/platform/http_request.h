#pragma once

#include "platform/http_content_decoder.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;

// One HTTP request on its way, made by HttpClient. It always ends, and says so once with
// finished(), delivered from the event loop: when the reply is complete, when the time-out passes
// (however slowly the bytes still trickle in), when the reply grows past its size limit, or when
// the transfer fails. Deleting the request aborts it without a word.
class HttpRequest final : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        std::chrono::milliseconds timeout; // from the start to the last byte
        qsizetype maxBytes;                // of the decoded body
    };

    enum class Outcome
    {
        Pending,
        Complete, // a whole reply arrived, whatever its status
        TimedOut,
        TooLarge,
        Failed // no connection, no server, a reply cut short or damaged
    };

    HttpRequest(QNetworkReply *reply, Limits limits);
    ~HttpRequest() override;

    Outcome outcome() const { return m_outcome; }
    // The reply's status code; 0 when no status line arrived.
    int statusCode() const { return m_statusCode; }
    // Where the reply came from, after any redirect.
    QUrl finalUrl() const { return m_finalUrl; }
    // The decoded body of a complete reply; empty for every other outcome.
    QByteArray body() const { return m_body; }
    // The body as text, in the character set the reply names (UTF-8 when it names none); bytes
    // that are not of that set become U+FFFD.
    QString text() const;

    // Runs the event loop, so that the program keeps working, until the request has ended.
    void waitForFinished();

Q_SIGNALS:
    void finished();

private:
    void takeHead();
    void takeBody();
    void takeEnd();
    void end(Outcome outcome);
    void announce();

    QPointer<QNetworkReply> m_reply;
    Limits m_limits;
    QTimer m_deadline;
    std::unique_ptr<HttpContentDecoder> m_decoder;
    Outcome m_outcome = Outcome::Pending;
    bool m_announced = false;
    int m_statusCode = 0;
    QUrl m_finalUrl;
    QByteArray m_contentType;
    QByteArray m_body;
};
