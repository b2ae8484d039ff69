#pragma once

#include <QString>
#include <QStringView>

// The folder of the program's executable, where every file of the program lives.
// Data paths are written as the program's backslash-led literals ("\vlbr.ini", "\Data\Txt\");
// this is the one place that turns them into real paths.
class AppDir
{
public:
    explicit AppDir(QString root);

    static AppDir ofExecutable();

    // The folder itself, without a trailing separator.
    QString root() const { return m_root; }

    // root + literal, with every backslash of the literal turned into the path separator.
    QString path(QStringView literal) const;

private:
    QString m_root;
};
