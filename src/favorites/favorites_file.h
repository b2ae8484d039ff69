#pragma once

#include "core/guarded_file.h"
#include "core/user_file.h"
#include "favorites/favorite.h"

#include <QList>
#include <QString>

// The favourites file numlist.cfg: the count under [MEUserData] Incout, then one section per
// entry, numbered from 1 in list order, with Imis1 (address), Imis2 (name) and Imis3 (type).
class FavoritesFile : public GuardedFile
{
public:
    // A file of the user's: listed in userFiles() (app/user_files.h), so that it lives in the user folder.
    static constexpr UserFile File{u"\\numlist.cfg", FileKind::Favorites};

    explicit FavoritesFile(QString path);

    struct Loaded
    {
        enum class Outcome
        {
            NoCount,    // no file, or one of nothing but blanks: there is nothing to load
            Entries,    // the entries of types "G" and "M" among the first Incout sections
            Unreadable, // the file exists but cannot be read
            Damaged,    // the file was not written by the program (see isDamagedListFile)
        };
        Outcome outcome;
        QList<Favorite> entries;
        QString reason;              // Unreadable: why, in the user's words (FileRead::problem)
        bool lostCharacters = false; // an editor's UTF-8 or UTF-16 file held characters GBK cannot
    };

    // Reads the file once. After an Unreadable or Damaged load the file is withheld, so that the
    // favourites it may still hold are not overwritten.
    Loaded load();

    // Rewrites the count and sections 1..n in one atomic replace; higher sections stay as they are.
    Saved save(const QList<Favorite> &entries);

private:
    Loaded withheld(Loaded::Outcome outcome, const QString &reason = {});
};
