#pragma once

#include <QString>

// One favourite web address, as the favourites file and the list hold it.
struct Favorite
{
    QString address; // Imis1, as typed
    QString name;    // Imis2, also the caption in the list
    QString type;    // Imis3: "G" for 综合类型, "M" for 影音娱乐

    bool operator==(const Favorite &) const = default;
};
