/*
 * Writes a small SQLite database with the tables moz_places and moz_bookmarks for tests to read
 * back. The constructor opens a named Qt SQL connection, creates the tables and inserts the root
 * folders; a test then adds rows, and each row or statement goes through one insert helper that
 * looks the connection up again by its name. A failed open or statement ends the whole run through
 * qFatal, so a test needs no checks of its own. A test that wants the database closed before it
 * reads the file keeps the fixture in an inner scope.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTest>

// A places.sqlite of Firefox's own schema, in the parts an import reads, built through Qt SQL.
class PlacesFixture
{
public:
    // The path is part of the connection name, so fixtures on different files can live side by
    // side; Qt replaces a connection when its name is added again.
    explicit PlacesFixture(const QString &path) : m_connection(QStringLiteral("places-fixture-") + path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        database.setDatabaseName(path);
        if (!database.open())
            qFatal("cannot create %s", qPrintable(path));
        run(QStringLiteral(
            "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, "
            "guid TEXT UNIQUE)"));
        run(QStringLiteral(
            "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT "
            "NULL, parent INTEGER, position INTEGER, title LONGVARCHAR, dateAdded INTEGER, "
            "lastModified INTEGER, guid TEXT UNIQUE)"));
        // The roots as Firefox makes them.
        folder(1, 0, 0, QString(), QStringLiteral("root________"));
        folder(2, 1, 0, QStringLiteral("menu"), QStringLiteral("menu________"));
        folder(3, 1, 1, QStringLiteral("toolbar"), QStringLiteral("toolbar_____"));
        folder(4, 1, 2, QStringLiteral("tags"), QStringLiteral("tags________"));
        folder(5, 1, 3, QStringLiteral("unfiled"), QStringLiteral("unfiled_____"));
        folder(6, 1, 4, QStringLiteral("mobile"), QStringLiteral("mobile______"));
    }
    ~PlacesFixture()
    {
        QSqlDatabase::database(m_connection).close();
        // The temporary handle of the line above is gone by now. Qt warns when a connection is
        // removed while a handle or query still uses it.
        QSqlDatabase::removeDatabase(m_connection);
    }

    // Type 2 in the statement marks a folder. An empty guid is stored as NULL, because a UNIQUE
    // column takes many NULLs but only one empty string.
    void folder(int id, int parent, int position, const QString &title, const QString &guid = {})
    {
        insert(QStringLiteral("INSERT INTO moz_bookmarks (id, type, parent, position, title, guid) "
                              "VALUES (?, 2, ?, ?, ?, ?)"),
               {id, parent, position, title, guid.isEmpty() ? QVariant() : QVariant(guid)});
    }

    // A bookmark titled title, of a page titled pageTitle.
    void bookmark(int id, int parent, int position, const QString &title, const QString &url,
                  const QString &pageTitle = {})
    {
        // The page gets the same id as its bookmark, which is why id is bound twice below, the
        // second time as fk. Two bookmarks of one fixture therefore cannot share an id.
        insert(QStringLiteral("INSERT INTO moz_places (id, url, title) VALUES (?, ?, ?)"),
               {id, url, pageTitle});
        insert(QStringLiteral("INSERT INTO moz_bookmarks (id, type, fk, parent, position, title) "
                              "VALUES (?, 1, ?, ?, ?, ?)"),
               {id, id, parent, position, title});
    }

    void run(const QString &statement) { insert(statement, {}); }

    // Inserts between begin and commit form one transaction; otherwise SQLite commits each
    // statement by itself, which is slow for many rows.
    void begin() { QSqlDatabase::database(m_connection).transaction(); }
    void commit() { QSqlDatabase::database(m_connection).commit(); }

private:
    // Values are bound by position, so their order must follow the question marks of the
    // statement.
    void insert(const QString &statement, const QVariantList &values)
    {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qFatal("%s", qPrintable(statement));
    }

    QString m_connection;
};
