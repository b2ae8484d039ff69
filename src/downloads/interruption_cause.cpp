/*
 * Maps the engine's reason for a stopped download to a short Chinese phrase, several reasons
 * sharing one; DownloadRow puts it behind "下载失败：".
 */
#include "downloads/interruption_cause.h"

QString interruptionCause(QWebEngineDownloadRequest::DownloadInterruptReason reason)
{
    using R = QWebEngineDownloadRequest;
    // The engine's own number for a reply that ended before the length it announced; Qt's list
    // leaves it out.
    constexpr int ReplyCutShort = 38;
    // Tested as an int before the switch, since there is no enumerator to use as a case label.
    // Without this it would end as "服务器出错".
    if (int(reason) == ReplyCutShort)
        return QStringLiteral("网络连接中断");
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // reason missing here.
    switch (reason) {
    case R::FileNoSpace:
        return QStringLiteral("磁盘已满");
    case R::FileAccessDenied:
        return QStringLiteral("没有写入这个文件夹的权限");
    case R::FileNameTooLong:
        return QStringLiteral("文件名太长");
    case R::FileTooLarge:
        return QStringLiteral("文件太大，磁盘放不下");
    case R::FileVirusInfected:
    case R::FileBlocked:
    case R::FileSecurityCheckFailed:
        return QStringLiteral("文件被系统的安全设置拦下");
    case R::FileFailed:
    case R::FileTransientError:
    case R::FileTooShort:
    case R::FileHashMismatch:
        return QStringLiteral("无法写入文件");
    case R::NetworkTimeout:
        return QStringLiteral("网络超时");
    case R::NetworkFailed:
    case R::NetworkDisconnected:
        return QStringLiteral("网络连接中断");
    case R::NetworkServerDown:
    case R::ServerUnreachable:
        return QStringLiteral("无法连接到服务器");
    case R::NetworkInvalidRequest:
        return QStringLiteral("下载地址无效");
    case R::ServerBadContent:
        return QStringLiteral("服务器上没有这个文件");
    case R::ServerUnauthorized:
        return QStringLiteral("服务器要求登录");
    case R::ServerCertProblem:
        return QStringLiteral("网站的证书不可信");
    case R::ServerForbidden:
        return QStringLiteral("服务器拒绝了下载");
    case R::UserCanceled:
        return QStringLiteral("下载已取消");
    // These two leave the switch for the general answer below, where a number without a case
    // arrives as well.
    case R::ServerFailed:
    case R::NoReason:
        break;
    }
    return QStringLiteral("服务器出错");
}
