#pragma once

#include "core/app_dir.h"

#include <QByteArray>
#include <QTemporaryDir>

// A fresh program folder for one test: empty, or holding a copy of the shipped data tree.
class TempAppDir
{
public:
    enum class Content
    {
        Empty,
        ShippedData
    };

    explicit TempAppDir(Content content = Content::Empty);

    AppDir appDir() const { return AppDir(m_dir.path()); }
    // The real path of a program literal such as "\vlbr.ini".
    QString path(QStringView literal) const { return appDir().path(literal); }

    void write(QStringView literal, const QByteArray &bytes) const;
    QByteArray read(QStringView literal) const;
    void remove(QStringView literal) const;

private:
    QTemporaryDir m_dir;
};
