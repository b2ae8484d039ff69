/*
 * Turns the JSON of a Chromium bookmark file into one flat list, giving each bookmark the names of
 * the folders that lead to it. The text is parsed and checked for its roots, then each root is
 * walked with a stack held in a list.
 */
#include "favorites/chromium_bookmarks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace ChromiumBookmarks {

std::optional<QList<FoundBookmark>> read(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject roots = document.object().value(u"roots").toObject();
    // A missing "roots", or one that is no object, also arrives here as an empty object. Roots
    // that merely hold no bookmarks pass and give an empty list.
    if (roots.isEmpty())
        return std::nullopt;
    // The roots by the names the browser shows for them; their own "name" is not translated.
    const std::array<std::pair<QString, QString>, 3> rootNames = {
        {{QStringLiteral("bookmark_bar"), QStringLiteral("书签栏")},
         {QStringLiteral("other"), QStringLiteral("其他书签")},
         {QStringLiteral("synced"), QStringLiteral("移动设备书签")}}};
    QList<FoundBookmark> found;
    for (const auto &[key, name] : rootNames) {
        // Depth first without recursion: a file nested without end cannot exhaust the stack.
        struct Level
        {
            QJsonArray children;
            qsizetype next;
            QStringList folders;
        };
        QList<Level> levels{{roots.value(key).toObject().value(u"children").toArray(), 0, {name}}};
        while (!levels.isEmpty()) {
            Level &level = levels.last();
            if (level.next == level.children.size()) {
                levels.removeLast();
                continue;
            }
            // The index moves on before a folder is entered, so the walk resumes at its next
            // sibling: A, folder F with B, then C gives A, B, C.
            const QJsonObject node = level.children.at(level.next++).toObject();
            const QString type = node.value(u"type").toString();
            if (type == u"url") {
                found.append({node.value(u"url").toString(), node.value(u"name").toString(), level.folders});
            } else if (type == u"folder") {
                QStringList folders = level.folders;
                folders.append(node.value(u"name").toString());
                // The append may move the levels in memory, so the reference level must not be
                // used after it.
                levels.append({node.value(u"children").toArray(), 0, folders});
            }
        }
    }
    return found;
}

} // namespace ChromiumBookmarks
