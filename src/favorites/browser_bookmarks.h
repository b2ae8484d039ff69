#pragma once

#include "favorites/found_bookmark.h"

#include <QList>
#include <QString>

#include <optional>

// The bookmarks of the browsers installed for the user, and of bookmark files, as an import reads them.
class BrowserBookmarks
{
public:
    struct Source
    {
        enum class Kind
        {
            Chromium, // a profile's Bookmarks (JSON)
            Firefox,  // a profile's places.sqlite
            File,     // a Netscape bookmark file
        };
        Kind kind;
        QString caption; // "Chromium（Default）", "Firefox（abcd.default-release）", the file's name
        QString path;
    };

    // The profiles of Chromium and Chrome (~/.config/chromium/*/, ~/.config/google-chrome/*/) and of
    // Firefox (~/.mozilla/firefox/*/) that hold bookmarks, under the home folder.
    static QList<Source> installed(const QString &homeFolder);

    static Source file(const QString &path);

    struct Read
    {
        std::optional<QList<FoundBookmark>> bookmarks; // nothing when the source could not be read
        QString problem;                               // then why, in the user's words
    };
    static Read read(const Source &source);
};
