#include "platform/http_client.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "translate/compressed.h"
#include "translate/event_loop_pause_meter.h"
#include "translate/scripted_http_server.h"
#include "translate/xml_http_requests.h"

#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>

using namespace std::chrono_literals;
using namespace GetPostByXmlHttp;
using Outcome = HttpRequest::Outcome;
using Behaviour = ScriptedHttpServer::Behaviour;

namespace {

// The time limit comes first, then the body limit in bytes. Tests about size or slow replies pass
// their own pair, so that only the limit they are about can end the request.
constexpr HttpRequest::Limits testLimits{1500ms, 64 * 1024};

// The target is appended as it stands: it has to begin with a slash and be percent-escaped
// already. The port is part of host().
QString urlOf(const ScriptedHttpServer &server, const char *target)
{
    return QStringLiteral("http://") + server.host() + QString::fromLatin1(target);
}

// Waits for the request's end, long past its time-out.
bool ends(HttpRequest &request)
{
    // The spy counts only signals sent after it is made, so this must be called before the event
    // loop runs again after the request was started. A request that had already finished would
    // make the wait run its full 30 s and return false.
    QSignalSpy finished(&request, &HttpRequest::finished);
    return waitUntil([&] { return finished.size() == 1; }, 30000);
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Each test makes its own server and client, so no script or count carries over from one test
// to the next.
class TestHttpClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getSendsTheUrlAndNoHeaderOfItsOwn();
    void postSendsTheHeaderSetInOrder();
    void compressedRepliesArriveAsText_data();
    void compressedRepliesArriveAsText();
    void decodesTheCharacterSetTheReplyNames_data();
    void decodesTheCharacterSetTheReplyNames();
    void anErrorStatusStillHandsOverItsBody();
    void aServerThatNeverAnswersEndsAtTheTimeOut();
    void aTricklingServerEndsAtTheTimeOutWhileTheLoopRuns();
    void aFloodIsCutOffAtTheSizeLimit_data();
    void aFloodIsCutOffAtTheSizeLimit();
    void aCompressedBombIsCutOffAtTheSizeLimit();
    void aReplyCutShortFails();
    void damagedCompressionFails();
    void noServerFails();
    void deletingARequestAbortsIt();
    void waitingKeepsTheProgramRunning();
};

void TestHttpClient::getSendsTheUrlAndNoHeaderOfItsOwn()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply("ok")});
    HttpClient client;
    const auto request =
        XmlHttpGet(client, urlOf(server, "/translate_a/t?client=t&text=%E4%B8%AD%20x&sl=en"), testLimits);
    // The target mixes escaped bytes (%E4%B8%AD, %20) with plain letters, and is later compared as
    // raw bytes. Unescaping it, or escaping the percent signs again as %25, would show there.
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Complete);
    QCOMPARE(request->text(), QStringLiteral("ok"));
    QCOMPARE(request->statusCode(), 200);

    // The list is a copy, and value(0) yields an empty Request if nothing arrived, so a missing
    // request fails the comparisons instead of reading past the end.
    const ScriptedHttpServer::Request received = server.requests().value(0);
    QCOMPARE(received.method, "GET");
    QCOMPARE(received.target, "/translate_a/t?client=t&text=%E4%B8%AD%20x&sl=en");
    // Only the headers the client itself manages.
    QCOMPARE(received.header("Accept-Encoding"), "gzip, deflate");
    QVERIFY(received.header("Referer").isEmpty());
    QVERIFY(received.header("Content-Type").isEmpty());
    QVERIFY(received.header("Cache-Control").isEmpty());
}

void TestHttpClient::postSendsTheHeaderSetInOrder()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply("ok")});
    HttpClient client;
    const QString url = urlOf(server, "/");
    // %61 is a plain "a" that needed no escape; it must arrive as these three characters. The body
    // is pure ASCII, so its 31 characters are also 31 bytes, which is why body.size() can serve as
    // the expected Content-Length.
    const QString body = QStringLiteral("js=y&text=%61%E4%B8%AD&sl=zh-CN");
    const auto request = XmlHttpPost(client, url, body, testLimits);
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Complete);

    const ScriptedHttpServer::Request received = server.requests().value(0);
    QCOMPARE(received.method, "POST");
    QCOMPARE(received.target, "/");
    QCOMPARE(received.body, body.toLatin1());
    const QList<std::pair<QByteArray, QByteArray>> expected = {
        {"Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
                   "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, "
                   "application/x-silverlight, */*"},
        {"Referer", url.toLatin1()},
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"Accept-Encoding", "gzip, deflate"},
        {"Content-Length", QByteArray::number(body.size())},
        {"Connection", "Keep-Alive"},
        {"Cache-Control", "no-cache"},
    };
    // Keeps the received headers whose names are expected, in the order received, and drops others
    // such as Host. Only the name is matched here, so a wrong value, a wrong order or a header
    // sent twice still reaches the comparison and fails it.
    QList<std::pair<QByteArray, QByteArray>> inOrder;
    for (const auto &header : received.headers)
        if (std::any_of(expected.cbegin(), expected.cend(),
                        [&](const auto &e) { return e.first == header.first; }))
            inOrder.append(header);
    QCOMPARE(inOrder, expected);
}

void TestHttpClient::compressedRepliesArriveAsText_data()
{
    // The numbers follow zlib's convention for window bits: 15 gives the zlib wrapper, 15 + 16 =
    // 31 gives gzip, and -15 gives deflate data with no wrapper.
    QTest::addColumn<int>("windowBits");
    QTest::addColumn<QByteArray>("coding");
    QTest::addColumn<QByteArray>("text");

    // Long enough to span several of the decoder's 64 KB pieces.
    QByteArray lines;
    // Each line takes 12 bytes plus its digits, 328890 bytes in all: five full pieces of 65536
    // bytes and a rest, yet still below the 1 MB limit the test sets.
    for (int n = 0; n < 20000; ++n)
        lines += "第" + QByteArray::number(n) + "行 line\n";
    QTest::newRow("gzip") << 15 + 16 << QByteArray("gzip") << lines;
    // This row and the next send the same coding name with different bytes, so the client has to
    // tell the two forms apart from the data itself.
    QTest::newRow("deflate in its zlib form") << 15 << QByteArray("deflate") << lines;
    QTest::newRow("bare deflate") << -15 << QByteArray("deflate") << lines;
    // All input is taken while the last byte is still inside zlib.
    QTest::newRow("bare deflate one byte past a piece")
        << -15 << QByteArray("deflate") << QByteArray(65537, 'a');
}

void TestHttpClient::compressedRepliesArriveAsText()
{
    QFETCH(int, windowBits);
    QFETCH(QByteArray, coding);
    QFETCH(QByteArray, text);
    ScriptedHttpServer server;
    // Giving extra headers replaces the default ones, so Content-Type has to be repeated beside
    // Content-Encoding.
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply(compressed(text, windowBits),
                                                               "Content-Type: text/plain; charset=utf-8\r\n"
                                                               "Content-Encoding: " +
                                                                   coding + "\r\n")});
    HttpClient client;
    // The limit has to hold the unfolded text, not just the compressed reply; the 64 KB of
    // testLimits would end these rows as TooLarge.
    const auto request = XmlHttpGet(client, urlOf(server, "/"), {5s, 1024 * 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Complete);
    QCOMPARE(request->body(), text);
    QCOMPARE(request->text(), QString::fromUtf8(text));
}

void TestHttpClient::decodesTheCharacterSetTheReplyNames_data()
{
    // Only text() depends on the character set; body() must return the bytes as sent in every row.
    // The GBK row also puts the name in quotes, which are not part of it.
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    // "中文" in UTF-8
    QTest::newRow("UTF-8 when none is named")
        << QByteArray("text/plain") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << QStringLiteral("中文");
    // "中文" in GBK
    QTest::newRow("GBK") << QByteArray("text/html; charset=\"GBK\"") << QByteArray("\xD6\xD0\xCE\xC4")
                         << QStringLiteral("中文");
    // Each bad byte becomes one U+FFFD of its own, so five bytes give five characters. The literal
    // is split before "b" because b is a hex digit and would otherwise be read as part of the \xFE
    // escape.
    QTest::newRow("bytes that are not UTF-8 become U+FFFD") << QByteArray("text/plain; charset=utf-8")
                                                            << QByteArray("a\xFF\xFE"
                                                                          "b\xC0")
                                                            << QStringLiteral("a\uFFFD\uFFFDb\uFFFD");
    QTest::newRow("an unknown set is read as UTF-8")
        << QByteArray("text/plain; charset=x-nonsense") << QByteArray("\xE4\xB8\xAD") << QStringLiteral("中");
}

void TestHttpClient::decodesTheCharacterSetTheReplyNames()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    ScriptedHttpServer server;
    server.queue(
        {Behaviour::Answer, ScriptedHttpServer::reply(body, "Content-Type: " + contentType + "\r\n")});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), testLimits);
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Complete);
    QCOMPARE(request->body(), body);
    QCOMPARE(request->text(), text);
}

void TestHttpClient::anErrorStatusStillHandsOverItsBody()
{
    ScriptedHttpServer server;
    // The empty string leaves out the default Content-Type line, so the body is read with no
    // character set named.
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply("gone", "", "404 Not Found")});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/x"), testLimits);
    QVERIFY(ends(*request));
    // Complete says that the whole reply arrived, whatever its status; a caller that cares about
    // 404 has to look at statusCode() as well.
    QCOMPARE(request->outcome(), Outcome::Complete);
    QCOMPARE(request->statusCode(), 404);
    QCOMPARE(request->text(), QStringLiteral("gone"));
}

void TestHttpClient::aServerThatNeverAnswersEndsAtTheTimeOut()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::NeverAnswer, {}});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), testLimits);
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::TimedOut);
    QVERIFY(request->body().isEmpty());
    // The connection was given up, not left open.
    QVERIFY(waitUntil([&] { return server.closedConnections() == 1; }));
}

void TestHttpClient::aTricklingServerEndsAtTheTimeOutWhileTheLoopRuns()
{
    ScriptedHttpServer server;
    // At one byte a second the 100 bytes would take some 100 s. The pause between two bytes is
    // shorter than the 2.5 s limit, so a timer restarted by each byte would never run out: the
    // limit has to cover the request as a whole.
    server.queue({Behaviour::Trickle, ScriptedHttpServer::reply(QByteArray(100, 'x')), 1000});
    HttpClient client;
    EventLoopPauseMeter meter;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), {2500ms, 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::TimedOut);
    // A byte or two of the body had arrived by then; a request that did not complete hands over
    // none of it.
    QVERIFY(request->body().isEmpty());
    qInfo("longest event loop pause while the trickle ran: %lld ms over %d ticks", meter.longestPauseMs(),
          meter.ticks());
    // Generous: the loop kept turning; a blocked loop would have paused the whole 2.5 s.
    QVERIFY2(meter.longestPauseMs() < 1000, qPrintable(QString::number(meter.longestPauseMs())));
}

void TestHttpClient::aFloodIsCutOffAtTheSizeLimit_data()
{
    // The first head announces 104857600 bytes, which is 100 * 1024 * 1024, so the size is known
    // before any body arrives. The second gives no length, so the excess shows only by counting
    // what comes in.
    QTest::addColumn<QByteArray>("head");

    QTest::newRow("announced by its length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 104857600\r\n\r\n");
    QTest::newRow("ended by the close")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
}

void TestHttpClient::aFloodIsCutOffAtTheSizeLimit()
{
    QFETCH(QByteArray, head);
    ScriptedHttpServer server;
    server.queue({Behaviour::Flood, head, 0, 100LL * 1024 * 1024});
    HttpClient client;
    // The 20 s are there so that the size limit ends the request and not the clock.
    const auto request = XmlHttpGet(client, urlOf(server, "/"), {20s, 1024 * 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::TooLarge);
    QVERIFY(request->body().isEmpty());
    QVERIFY(waitUntil([&] { return server.closedConnections() == 1; }));
    // Read after the connection has closed. The bound is well above the 1 MB limit because the
    // server also counts bytes that sit in socket buffers and were never read by the client; it
    // still shows that most of the 100 MB was not sent.
    QVERIFY2(server.floodedBytes() < 20 * 1024 * 1024, qPrintable(QString::number(server.floodedBytes())));
}

void TestHttpClient::aCompressedBombIsCutOffAtTheSizeLimit()
{
    // 64 MB of zeros compress to some 64 KB, under the limit; unfolded they are far over it.
    const QByteArray bomb = compressed(QByteArray(64 * 1024 * 1024, '\0'), 15 + 16);
    // If the compressed data itself were over the limit, the request could end as TooLarge without
    // anything being unfolded, and the test would prove nothing.
    QVERIFY(bomb.size() < 1024 * 1024);
    ScriptedHttpServer server;
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply(bomb, "Content-Encoding: gzip\r\n")});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), {10s, 1024 * 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::TooLarge);
    QVERIFY(request->body().isEmpty());
}

void TestHttpClient::aReplyCutShortFails()
{
    ScriptedHttpServer server;
    // The head announces 4000 bytes but the connection closes before they have all been sent. Both
    // limits are far away, so only the missing bytes can end the request.
    server.queue({Behaviour::CloseMidReply, ScriptedHttpServer::reply(QByteArray(4000, 'x'))});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), {10s, 1024 * 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Failed);
    QVERIFY(request->body().isEmpty());
}

void TestHttpClient::damagedCompressionFails()
{
    ScriptedHttpServer server;
    // A gzip header alone is 10 bytes, so 8 bytes end inside it. reply() states the length of the
    // shortened body, so the HTTP transfer is whole and only the decoder can notice the damage.
    server.queue({Behaviour::Answer, ScriptedHttpServer::reply(compressed("hello", 15 + 16).left(8),
                                                               "Content-Encoding: gzip\r\n")});
    HttpClient client;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), testLimits);
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Failed);
}

void TestHttpClient::noServerFails()
{
    // A port that was just free: nothing listens there.
    QTcpServer probe;
    // Port 0 lets the system pick a free port. It has to be read before close(), after which
    // serverPort() returns 0.
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    HttpClient client;
    const auto request = XmlHttpGet(client, QStringLiteral("http://127.0.0.1:%1/").arg(port), {10s, 1024});
    QVERIFY(ends(*request));
    QCOMPARE(request->outcome(), Outcome::Failed);
}

void TestHttpClient::deletingARequestAbortsIt()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::NeverAnswer, {}});
    HttpClient client;
    auto request = XmlHttpGet(client, urlOf(server, "/"), {20s, 1024});
    // The request must have reached the server before it is deleted, so that an open connection is
    // there to be dropped. The zero count that follows shows that the later close comes from
    // reset(); the 5 s wait also ends well before the 20 s time-out could close it.
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    QCOMPARE(server.closedConnections(), 0);
    request.reset();
    QVERIFY(waitUntil([&] { return server.closedConnections() == 1; }, 5000));
}

void TestHttpClient::waitingKeepsTheProgramRunning()
{
    ScriptedHttpServer server;
    // The 800 ms delay stays below the 1500 ms limit, so the request completes, but is long enough
    // for the meter to tick many times.
    server.queue({Behaviour::AnswerLate, ScriptedHttpServer::reply("late"), 800});
    HttpClient client;
    EventLoopPauseMeter meter;
    const auto request = XmlHttpGet(client, urlOf(server, "/"), testLimits);
    request->waitForFinished();
    QCOMPARE(request->outcome(), Outcome::Complete);
    QCOMPARE(request->text(), QStringLiteral("late"));
    // The meter ticks only while the event loop turns, so this shows that waitForFinished() runs
    // the loop instead of blocking the thread.
    QVERIFY(meter.ticks() > 5);
    // Waiting again after the end returns at once.
    request->waitForFinished();
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
VELBRIN_TEST_MAIN(TestHttpClient)
#include "tst_http_client.moc"
