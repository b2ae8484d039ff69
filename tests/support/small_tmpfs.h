#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A real 64 KiB file system (tmpfs) mounted on an empty folder for one test, so that a disk can be
// filled up and a save onto it fails the way it does on a full disk. Mounting needs root; where
// it is refused, whyNotMounted() says why. Unmounted when it goes, with everything on it.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0)
            m_whyNotMounted = QStringLiteral("cannot mount a 64 KiB tmpfs on %1 (root only): %2")
                                  .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallTmpfs()
    {
        if (m_whyNotMounted.isEmpty())
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    // Empty once mounted.
    QString whyNotMounted() const { return m_whyNotMounted; }

    // Writes zeros to a file on it until the file system reports that it is full; true when it did.
    bool fillUp() const
    {
        const int descriptor = ::open((m_folder + "/zeros").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (descriptor < 0)
            return false;
        const QByteArray block(4096, '\0');
        ssize_t written = 0;
        do
            written = ::write(descriptor, block.constData(), size_t(block.size()));
        while (written > 0);
        const bool full = errno == ENOSPC;
        ::close(descriptor);
        return full;
    }

private:
    QByteArray m_folder;
    QString m_whyNotMounted;
};
