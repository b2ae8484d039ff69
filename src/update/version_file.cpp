/*
 * Decides whether a reply can be the version file and words the question for the user. The checks
 * run from the transfer to the content, and the first that fails ends the matter.
 */
#include "update/version_file.h"

namespace VersionFile {

std::optional<QString> latestVersion(const Reply &reply, const QUrl &versionFileUrl)
{
    if (!reply.complete || reply.statusCode < 200 || reply.statusCode > 299)
        return std::nullopt;
    if (reply.finalUrl.host().compare(versionFileUrl.host(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // 64 bytes still pass, 65 do not.
    if (reply.body.isEmpty() || reply.body.size() > MaxBytes || reply.body.contains('<'))
        return std::nullopt;
    return reply.text;
}

QString newerVersionQuestion(const QString &latest)
{
    return QStringLiteral("您当前使用的为旧版软件!\r\n \r\n最新版本为:【") + latest +
           QStringLiteral("】是否到官网更新?");
}

} // namespace VersionFile
