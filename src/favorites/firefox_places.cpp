#include "favorites/firefox_places.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int BookmarkType = 1;
constexpr int FolderType = 2;

struct Row
{
    qint64 id;
    int type;
    QString title;
    QString guid;
    QString url;
};

// The roots by the names the browser shows for them; the tags root holds no bookmarks of its own.
QString rootName(const QString &guid)
{
    if (guid == u"menu________")
        return QStringLiteral("书签菜单");
    if (guid == u"toolbar_____")
        return QStringLiteral("书签工具栏");
    if (guid == u"unfiled_____")
        return QStringLiteral("其他书签");
    if (guid == u"mobile______")
        return QStringLiteral("移动设备书签");
    return {};
}

// The rows by their parent, each parent's in the browser's order, a bookmark without a title of its
// own named by its page's; nothing when the query fails.
std::optional<QHash<qint64, QList<Row>>> childrenOf(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT b.id, b.type, b.parent, COALESCE(NULLIF(b.title, ''), p.title), b.guid, p.url "
            "FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk "
            "ORDER BY b.parent, b.position, b.id")))
        return std::nullopt;
    QHash<qint64, QList<Row>> children;
    while (query.next()) {
        children[query.value(2).toLongLong()].append({query.value(0).toLongLong(), query.value(1).toInt(),
                                                      query.value(3).toString(), query.value(4).toString(),
                                                      query.value(5).toString()});
    }
    return children;
}

QList<FoundBookmark> bookmarksOf(const QHash<qint64, QList<Row>> &children)
{
    QList<FoundBookmark> found;
    // The root is the one row without a parent; its children are the roots the browser shows.
    const QList<Row> top = children.value(0);
    if (top.isEmpty())
        return found;
    struct Level
    {
        QList<Row> rows;
        qsizetype next;
        QStringList folders;
    };
    QList<Level> levels;
    for (const Row &root : children.value(top.first().id)) {
        const QString name = rootName(root.guid);
        if (!name.isEmpty())
            levels.append({children.value(root.id), 0, {name}});
    }
    std::reverse(levels.begin(), levels.end());
    // Depth first without recursion; a folder met twice (a damaged file's loop) is passed over.
    QSet<qint64> seen;
    while (!levels.isEmpty()) {
        Level &level = levels.last();
        if (level.next == level.rows.size()) {
            levels.removeLast();
            continue;
        }
        const Row row = level.rows.at(level.next++);
        if (row.type == BookmarkType && !row.url.isEmpty()) {
            found.append({row.url, row.title, level.folders});
        } else if (row.type == FolderType && !seen.contains(row.id)) {
            seen.insert(row.id);
            QStringList folders = level.folders;
            folders.append(row.title);
            levels.append({children.value(row.id), 0, folders});
        }
    }
    return found;
}

} // namespace

namespace FirefoxPlaces {

std::optional<QList<FoundBookmark>> read(const QString &placesPath)
{
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("places.sqlite"));
    if (!copyFolder.isValid() || !QFileInfo(placesPath).isFile() || !QFile::copy(placesPath, copy))
        return std::nullopt;
    // What Firefox has not yet moved into the database itself is in its log.
    const QString log = placesPath + QStringLiteral("-wal");
    if (QFileInfo(log).isFile())
        QFile::copy(log, copy + QStringLiteral("-wal"));
    const QString connection = QStringLiteral("velbrin-firefox-places");
    std::optional<QList<FoundBookmark>> found;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(copy);
        if (database.open()) {
            if (const auto children = childrenOf(database))
                found = bookmarksOf(*children);
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return found;
}

} // namespace FirefoxPlaces
