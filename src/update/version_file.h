#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The vendor's version file and the version built into the program.
namespace VersionFile {

inline const QString BuiltInVersion = QStringLiteral("Tide3");
// The file holds a short label; anything longer is not that file.
constexpr qsizetype MaxBytes = 64;

// What came back when the version file was asked for.
struct Reply
{
    bool complete = false; // a whole reply arrived, within the time and the size limit
    int statusCode = 0;
    QUrl finalUrl; // after any redirect
    QByteArray body;
    QString text; // the body decoded
};

// The latest version the reply names, exactly as received, or nothing when the check failed: no
// whole reply, an error status, a redirect away from the vendor's host, an empty or overlong body,
// or markup, which is a login page of a hotel or office network rather than the file.
std::optional<QString> latestVersion(const Reply &reply, const QUrl &versionFileUrl);

// The question put when the vendor names another version than the built-in one.
QString newerVersionQuestion(const QString &latest);

} // namespace VersionFile
