#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

// Switches on one fault of the disk fault library (disk_fault_shim.cpp, preloaded by ctest) for as
// long as it lives, so that the kernel really fails the calls the program makes.
class DiskFault
{
public:
    static bool isPreloaded() { return dlsym(RTLD_DEFAULT, "velbrinDiskFaultsPreloaded") != nullptr; }

    // read() of the file fails with EIO once its first 4,096 bytes are read.
    static DiskFault failingReadOf(const QString &file) { return DiskFault("VELBRIN_FAIL_READ_OF", file); }
    // fsync() of every file in the folder fails with EIO.
    static DiskFault failingSyncIn(const QString &folder)
    {
        return DiskFault("VELBRIN_FAIL_SYNC_IN", folder);
    }
    // fsync() of every file in the folder never returns.
    static DiskFault hangingSyncIn(const QString &folder)
    {
        return DiskFault("VELBRIN_HANG_SYNC_IN", folder);
    }

    ~DiskFault() { qunsetenv(m_variable); }
    DiskFault(const DiskFault &) = delete;
    DiskFault &operator=(const DiskFault &) = delete;

private:
    // The library compares the paths the kernel reports, which are canonical.
    DiskFault(const char *variable, const QString &path) : m_variable(variable)
    {
        qputenv(m_variable, QFile::encodeName(QFileInfo(path).canonicalFilePath()));
    }

    const char *m_variable;
};
