/*
 * Sorts an engine error code into a cause once, at construction, and words that cause for the user
 * on request. The code is kept beside the cause because the sentence about a certificate is chosen
 * a second time, by the exact code. HTTP statuses are positive and network errors negative, so
 * both can share one switch without clashing.
 */
#include "platform/load_failure.h"

namespace {

// The engine's network error codes told apart here, as its list of network errors numbers them.
enum NetError
{
    TimedOut = -7,
    NetworkChanged = -21,
    ConnectionRefused = -102,
    NameNotResolved = -105,
    InternetDisconnected = -106,
    AddressUnreachable = -109,
    ConnectionTimedOut = -118,
    ProxyAuthRequested = -127,
    NameResolutionFailed = -137,
    SslPinnedKeyNotInChain = -150,
    CertCommonNameInvalid = -200,
    CertDateInvalid = -201,
    CertAuthorityInvalid = -202,
    CertRevoked = -206,
    CertWeakSignature = -208,
    CertWeakKey = -211,
    // Only a bound for the range test in causeOf, as are DnsFirst and DnsLast; the codes between
    // the bounds need no names of their own.
    CertEnd = -299,
    TooManyRedirects = -310,
    UnexpectedProxyAuth = -323,
    InvalidAuthCredentials = -338,
    TooManyAuthRetries = -375,
    DnsFirst = -800, // the engine's own resolver: a name it could not look up
    DnsLast = -899,
};

constexpr int Unauthorized = 401;
constexpr int ProxyAuthenticationRequired = 407;

LoadFailure::Cause causeOf(int code)
{
    using Cause = LoadFailure::Cause;
    // Single codes are matched first; what no case names falls through to the two ranges below,
    // and then to Other.
    switch (code) {
    case InternetDisconnected:
    case NetworkChanged:
    case AddressUnreachable:
        return Cause::NoNetwork;
    case NameNotResolved:
    case NameResolutionFailed:
        return Cause::NameNotFound;
    case ConnectionRefused:
        return Cause::Refused;
    case TimedOut:
    case ConnectionTimedOut:
        return Cause::TimedOut;
    case TooManyRedirects:
        return Cause::TooManyRedirects;
    // At -150 this lies outside the certificate range of -200 to -299, so it needs a case of its
    // own.
    case SslPinnedKeyNotInChain:
        return Cause::UntrustedCertificate;
    // The engine ends a login it got no credentials for with these, or, when the login was
    // cancelled over an empty reply, with its own page for the reply's status.
    case Unauthorized:
    case ProxyAuthenticationRequired:
    case ProxyAuthRequested:
    case UnexpectedProxyAuth:
    case InvalidAuthCredentials:
    case TooManyAuthRetries:
        return Cause::LoginCancelled;
    }
    // The codes are negative, so the range runs downwards: -207 is at most -200 and at least -299
    // and counts as a certificate error, while -300 fails the second test.
    if (code <= CertCommonNameInvalid && code >= CertEnd)
        return Cause::UntrustedCertificate;
    // In the same way -803 is a name that was not found, and -900 goes on to Other.
    if (code <= DnsFirst && code >= DnsLast)
        return Cause::NameNotFound;
    return Cause::Other;
}

QString certificateReason(int code)
{
    switch (code) {
    case CertAuthorityInvalid:
        return QStringLiteral("颁发证书的机构不受信任");
    case CertDateInvalid:
        return QStringLiteral("证书已过期或尚未生效");
    case CertCommonNameInvalid:
        return QStringLiteral("证书上的网站名称与网址不符");
    case CertRevoked:
        return QStringLiteral("证书已被吊销");
    case CertWeakSignature:
    case CertWeakKey:
        return QStringLiteral("证书的加密强度太弱");
    // Reached by the certificate codes without wording of their own, such as -150 or -207.
    default:
        return QStringLiteral("证书无效");
    }
}

} // namespace

LoadFailure::LoadFailure(int engineErrorCode) : m_code(engineErrorCode), m_cause(causeOf(engineErrorCode)) {}

QString LoadFailure::text() const
{
    switch (m_cause) {
    case Cause::NoNetwork:
        return QStringLiteral("网络没有连通，请检查网络连接后再试。");
    case Cause::NameNotFound:
        return QStringLiteral("找不到这个网站：网址中的域名无法解析，请检查网址是否正确。");
    case Cause::Refused:
        return QStringLiteral("网站拒绝了连接，请稍后再试。");
    case Cause::TimedOut:
        return QStringLiteral("连接网站超时，网站长时间没有响应，请稍后再试。");
    case Cause::TooManyRedirects:
        return QStringLiteral("网站的重定向次数过多，网页在几个地址之间来回跳转，无法打开。");
    case Cause::UntrustedCertificate:
        return QStringLiteral("这个网站的安全证书不可信：%1。").arg(certificateReason(m_code));
    case Cause::LoginCancelled:
        return QStringLiteral("这个网站需要登录，登录已取消。");
    // Leaves the switch for the general sentence at the end, which also gives the function a value
    // on every path.
    case Cause::Other:
        break;
    }
    return QStringLiteral("网络可能没有连通，或者网站正忙，请稍后再试。");
}
