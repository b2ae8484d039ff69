#pragma once

#include <QString>
#include <QStringList>

// A bookmark as a browser or a bookmark file holds it, before the import's rules take it or not.
struct FoundBookmark
{
    QString address;
    QString title;
    QStringList folders; // from the outermost folder to the one that holds it

    bool operator==(const FoundBookmark &) const = default;
};
