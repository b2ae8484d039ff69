/*
 * Pins down which cause and which Chinese sentence LoadFailure gives for the number of a failed
 * load. The data function lists one code per row with both expected results; the test function
 * runs once per row, builds a LoadFailure from the code alone and compares the two. Negative codes
 * are the engine's errors, positive ones HTTP statuses. Rows share no state, so their order does
 * not matter.
 */
#include "platform/load_failure.h"

#include <QTest>

// Makes the enum known to Qt's meta-type system, by which addColumn and QFETCH store and check the
// column.
Q_DECLARE_METATYPE(LoadFailure::Cause)

// What the offline page says for each error the engine reports, without a window.
class TestLoadFailure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void causeOfAnEngineError_data()
    {
        using Cause = LoadFailure::Cause;
        QTest::addColumn<int>("code");
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QString>("text");
        const QString noNetwork = "网络没有连通，请检查网络连接后再试。";
        const QString notFound = "找不到这个网站：网址中的域名无法解析，请检查网址是否正确。";
        const QString timedOut = "连接网站超时，网站长时间没有响应，请稍后再试。";
        const QString login = "这个网站需要登录，登录已取消。";
        const QString other = "网络可能没有连通，或者网站正忙，请稍后再试。";
        QTest::newRow("internet disconnected") << -106 << Cause::NoNetwork << noNetwork;
        // Codes are not grouped by closeness: -21 means no network, while its neighbour -20
        // further down is Other.
        QTest::newRow("network changed") << -21 << Cause::NoNetwork << noNetwork;
        QTest::newRow("address unreachable") << -109 << Cause::NoNetwork << noNetwork;
        QTest::newRow("name not resolved") << -105 << Cause::NameNotFound << notFound;
        QTest::newRow("name resolution failed") << -137 << Cause::NameNotFound << notFound;
        // With the next row this holds both ends of a range: -800 and -899 give the same cause and
        // text.
        QTest::newRow("dns malformed response") << -800 << Cause::NameNotFound << notFound;
        QTest::newRow("dns last of its range") << -899 << Cause::NameNotFound << notFound;
        QTest::newRow("connection refused") << -102 << Cause::Refused << "网站拒绝了连接，请稍后再试。";
        QTest::newRow("timed out") << -7 << Cause::TimedOut << timedOut;
        QTest::newRow("connection timed out") << -118 << Cause::TimedOut << timedOut;
        QTest::newRow("too many redirects") << -310 << Cause::TooManyRedirects
                                            << "网站的重定向次数过多，网页在几个地址之间来回跳转，无法打开。";
        QTest::newRow("unknown issuer")
            << -202 << Cause::UntrustedCertificate << "这个网站的安全证书不可信：颁发证书的机构不受信任。";
        QTest::newRow("expired") << -201 << Cause::UntrustedCertificate
                                 << "这个网站的安全证书不可信：证书已过期或尚未生效。";
        QTest::newRow("wrong name") << -200 << Cause::UntrustedCertificate
                                    << "这个网站的安全证书不可信：证书上的网站名称与网址不符。";
        QTest::newRow("revoked") << -206 << Cause::UntrustedCertificate
                                 << "这个网站的安全证书不可信：证书已被吊销。";
        QTest::newRow("weak key") << -211 << Cause::UntrustedCertificate
                                  << "这个网站的安全证书不可信：证书的加密强度太弱。";
        QTest::newRow("certificate invalid")
            << -207 << Cause::UntrustedCertificate << "这个网站的安全证书不可信：证书无效。";
        // A certificate error without a sentence of its own gets the general one, as -207 does.
        // The same goes for -150, which lies outside the range -200 to -299.
        QTest::newRow("last of the certificate range")
            << -299 << Cause::UntrustedCertificate << "这个网站的安全证书不可信：证书无效。";
        QTest::newRow("pinned key missing")
            << -150 << Cause::UntrustedCertificate << "这个网站的安全证书不可信：证书无效。";
        QTest::newRow("login without credentials, retried") << -375 << Cause::LoginCancelled << login;
        // An HTTP status counts as a cancelled login only for 401 and 407; 500 below falls to
        // Other.
        QTest::newRow("login cancelled over an empty reply") << 401 << Cause::LoginCancelled << login;
        QTest::newRow("proxy login cancelled over an empty reply") << 407 << Cause::LoginCancelled << login;
        QTest::newRow("proxy login asked") << -127 << Cause::LoginCancelled << login;
        QTest::newRow("wrong credentials") << -338 << Cause::LoginCancelled << login;
        QTest::newRow("connection closed") << -100 << Cause::Other << other;
        QTest::newRow("connection reset") << -101 << Cause::Other << other;
        QTest::newRow("empty response") << -324 << Cause::Other << other;
        QTest::newRow("blocked") << -20 << Cause::Other << other;
        QTest::newRow("server error over an empty reply") << 500 << Cause::Other << other;
        // The two codes next to the certificate range, -300 and -199, guard against a bound that
        // is off by one.
        QTest::newRow("just past the certificate range") << -300 << Cause::Other << other;
        QTest::newRow("just before the certificate range") << -199 << Cause::Other << other;
    }
    void causeOfAnEngineError()
    {
        QFETCH(int, code);
        QFETCH(LoadFailure::Cause, cause);
        QFETCH(QString, text);
        const LoadFailure failure(code);
        // The cause comes first because QCOMPARE leaves the function on a mismatch: a wrong cause
        // is then reported as such, not as a wrong sentence.
        QCOMPARE(failure.cause(), cause);
        QCOMPARE(failure.text(), text);
    }
};

// Runs without an application object, so LoadFailure must work without one.
QTEST_APPLESS_MAIN(TestLoadFailure)
#include "tst_load_failure.moc"
