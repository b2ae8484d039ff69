#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A file holding the input's bytes, alone in a temporary folder that goes away with it.
class FuzzFile
{
public:
    FuzzFile(const QString &name, const QByteArray &bytes) : m_path(m_folder.filePath(name))
    {
        QFile file(m_path);
        if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort(); // the machine, not the program: nothing to fuzz without the file
    }

    QString folder() const { return m_folder.path(); }
    QString path() const { return m_path; }

    QByteArray bytes() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
