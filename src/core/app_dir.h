#pragma once

#include "core/user_file.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Where the program's files are. Data paths are written as the program's backslash-led literals
// ("\vlbr.ini", "\Data\Txt\"); this is the one place that turns them into real paths.
//
// Everything shipped (pages, pictures, the skin, the cursor, the link list) is read from the
// folder of the executable. The files the program writes, as their owners declare them (UserFile),
// live in the user folder: the same folder when it can be written to, as in a copy on a USB stick,
// otherwise a folder of the user's own, so that an installed copy keeps them too.
class AppDir
{
public:
    // Every file in root, shipped or written.
    explicit AppDir(QString root);
    // The userFiles in userRoot, everything else in root.
    AppDir(QString root, QString userRoot, QList<UserFile> userFiles);

    // The executable's folder, and the user folder decided once: that folder when a file can be
    // created in it, otherwise $XDG_DATA_HOME/velbrin (~/.local/share/velbrin), created with the
    // folders that userFiles are saved in.
    static AppDir ofExecutable(QList<UserFile> userFiles);
    // The same for a program in root, with fallbackUserRoot in place of the user's data folder.
    static AppDir forProgramIn(const QString &root, const QString &fallbackUserRoot,
                               QList<UserFile> userFiles);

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
    // beside the executable (each declared file, and the files of each declared folder) into the
    // user folder, so that a program folder made read-only does not hide them. Nothing is moved,
    // and a file already in the user folder is never overwritten.
    CopiedFiles copyFilesToUserFolder() const;

    // Removes the temporaries that saves cut short by a crash left beside the user's files
    // (removeStaleSaveTemporaries), in every folder that holds one.
    void removeSaveLeftovers() const;

    // The folders themselves, without a trailing separator.
    QString root() const { return m_root; }
    QString userRoot() const { return m_userRoot; }

    // The folder + literal, with every backslash of the literal turned into the path separator:
    // the user folder for the files the program writes, the executable's folder for the rest.
    QString path(QStringView literal) const;
    QString path(const UserFile &file) const { return path(file.literal); }

private:
    bool isUserFile(QStringView literal) const;
    // The folder the file is saved in, or the declared folder itself.
    QString folderOf(const UserFile &file) const;

    QString m_root;
    QString m_userRoot;
    QList<UserFile> m_userFiles;
};
