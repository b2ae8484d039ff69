#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>

// Undoes a reply's content coding (gzip or deflate) as its bytes arrive, stopping once the decoded
// text passes a limit, so that a small compressed reply cannot unfold into a huge one in memory.
class HttpContentDecoder
{
public:
    enum class Coding
    {
        Identity,
        Gzip,
        Deflate
    };

    // The coding named by a Content-Encoding header; nothing for one this decoder does not know.
    static std::optional<Coding> codingNamed(QByteArrayView header);

    explicit HttpContentDecoder(Coding coding);
    ~HttpContentDecoder();
    HttpContentDecoder(const HttpContentDecoder &) = delete;
    HttpContentDecoder &operator=(const HttpContentDecoder &) = delete;

    // Appends the decoded form of the bytes to decoded; a compressed stream stops unfolding once
    // decoded holds more than limit bytes. False when the bytes are not of the coding.
    bool decode(QByteArrayView bytes, QByteArray &decoded, qsizetype limit);
    // True when the compressed stream has ended, or for the identity coding.
    bool isComplete() const;

private:
    bool start(QByteArrayView firstBytes);

    struct Stream;
    Coding m_coding;
    std::unique_ptr<Stream> m_stream;
    bool m_ended = false;
};
