#include "platform/http_request.h"

#include "core/gbk_codec.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QStringDecoder>

namespace {

// The transfer itself went wrong, as opposed to a server answering with an error status.
bool isTransferError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError &&
           (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset="))
            return trimmed.mid(8).trimmed().replace('"', "").toLower();
    }
    return {};
}

} // namespace

HttpRequest::HttpRequest(QNetworkReply *reply, Limits limits) : m_reply(reply), m_limits(limits)
{
    // Qt receives on a thread of its own; without a bound on its buffer a fast server would fill
    // the memory before the size check here got to see the bytes.
    reply->setReadBufferSize(64 * 1024);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::takeHead);
    connect(reply, &QNetworkReply::readyRead, this, &HttpRequest::takeBody);
    connect(reply, &QNetworkReply::finished, this, &HttpRequest::takeEnd);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { end(Outcome::TimedOut); });
    m_deadline.start(limits.timeout);
}

HttpRequest::~HttpRequest()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

QString HttpRequest::text() const
{
    const QByteArray charset = charsetOf(m_contentType);
    if (charset == "gbk" || charset == "gb2312" || charset == "gb18030" || charset == "cp936")
        return GbkCodec::decode(m_body);
    QStringDecoder decoder(
        QStringConverter::encodingForName(charset.constData()).value_or(QStringConverter::Utf8));
    return decoder.decode(m_body);
}

void HttpRequest::waitForFinished()
{
    if (m_announced)
        return;
    QEventLoop loop;
    connect(this, &HttpRequest::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void HttpRequest::takeHead()
{
    if (m_outcome != Outcome::Pending)
        return;
    m_statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_contentType = m_reply->rawHeader("Content-Type");
    const std::optional<HttpContentDecoder::Coding> coding =
        HttpContentDecoder::codingNamed(m_reply->rawHeader("Content-Encoding"));
    if (!coding) {
        end(Outcome::Failed);
        return;
    }
    m_decoder = std::make_unique<HttpContentDecoder>(*coding);
    // A reply that announces more than the limit is refused before it is received.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (*coding == HttpContentDecoder::Coding::Identity && announced > m_limits.maxBytes)
        end(Outcome::TooLarge);
}

void HttpRequest::takeBody()
{
    if (m_outcome != Outcome::Pending)
        return;
    if (!m_decoder)
        takeHead();
    if (m_outcome != Outcome::Pending)
        return;
    if (!m_decoder->decode(m_reply->readAll(), m_body, m_limits.maxBytes))
        end(Outcome::Failed);
    else if (m_body.size() > m_limits.maxBytes)
        end(Outcome::TooLarge);
}

void HttpRequest::takeEnd()
{
    if (m_outcome != Outcome::Pending)
        return;
    if (isTransferError(m_reply->error())) {
        end(Outcome::Failed);
        return;
    }
    takeBody();
    if (m_outcome == Outcome::Pending)
        end(m_decoder && m_decoder->isComplete() ? Outcome::Complete : Outcome::Failed);
}

void HttpRequest::end(Outcome outcome)
{
    m_outcome = outcome;
    m_deadline.stop();
    m_finalUrl = m_reply->url();
    if (outcome != Outcome::Complete)
        m_body.clear();
    m_decoder.reset();
    // This may run inside one of the reply's own signals, so it goes away later.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply.clear();
    // Whoever listens may open a dialog or delete this request; neither belongs inside the
    // network code's signals.
    QMetaObject::invokeMethod(this, &HttpRequest::announce, Qt::QueuedConnection);
}

void HttpRequest::announce()
{
    m_announced = true;
    Q_EMIT finished();
}
