#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the program's files are. Data paths are written as the program's backslash-led literals
// ("\vlbr.ini", "\Data\Txt\"); this is the one place that turns them into real paths.
//
// Everything shipped (pages, pictures, the skin, the cursor, the link list) is read from the
// folder of the executable. The files the program writes (the settings, favourites, reminder and
// note files) live in the user folder: the same folder when it can be written to, as in a copy on
// a USB stick, otherwise a folder of the user's own, so that an installed copy keeps them too.
class AppDir
{
public:
    // userRoot empty: the user's files live in root as well.
    explicit AppDir(QString root, QString userRoot = {});

    // The executable's folder, and the user folder decided once: that folder when a file can be
    // created in it, otherwise $XDG_DATA_HOME/velbrin (~/.local/share/velbrin), created with its
    // note folder.
    static AppDir ofExecutable();
    // The same for a program in root, with fallbackUserRoot in place of the user's data folder.
    static AppDir forProgramIn(const QString &root, const QString &fallbackUserRoot);

    // What copyFilesToUserFolder did.
    struct CopiedFiles
    {
        QStringList copied;    // the files' literals: "\vlbr.ini", "\Data\Txt\日记.txt"
        QStringList notCopied; // "numlist.cfg：" and why, for each file that could not be copied
        // The message that tells the user where their files live now; empty when nothing was
        // copied or failed to be.
        QString message(const AppDir &dir) const;
    };

    // When the user folder is not the executable's folder, copies the user's files that lie
    // beside the executable (vlbr.ini, numlist.cfg, ABC.ini, Txt.ini and the notes of Data\Txt)
    // into the user folder, so that a program folder made read-only does not hide them. Nothing
    // is moved, and a file already in the user folder is never overwritten.
    CopiedFiles copyFilesToUserFolder() const;

    // The folders themselves, without a trailing separator.
    QString root() const { return m_root; }
    QString userRoot() const { return m_userRoot; }

    // The folder + literal, with every backslash of the literal turned into the path separator:
    // the user folder for the files the program writes, the executable's folder for the rest.
    QString path(QStringView literal) const;

private:
    QString m_root;
    QString m_userRoot;
};
