#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

// A folder mounted read-only onto itself for one test (a bind mount, remounted read-only), so
// that writing in it fails as on a read-only medium, for root as well, who passes every access
// check. Mounting needs root; where it is refused, whyNotMounted() says why. Unmounted when it goes.
class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        if (::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_whyNotMounted = reason(folder);
            return;
        }
        if (::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m_whyNotMounted = reason(folder);
            ::umount2(m_folder.constData(), MNT_DETACH);
        }
    }
    ~ReadOnlyMount()
    {
        if (m_whyNotMounted.isEmpty())
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    // Empty once mounted.
    QString whyNotMounted() const { return m_whyNotMounted; }

private:
    static QString reason(const QString &folder)
    {
        return QStringLiteral("cannot mount %1 read-only (root only): %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }

    QByteArray m_folder;
    QString m_whyNotMounted;
};
