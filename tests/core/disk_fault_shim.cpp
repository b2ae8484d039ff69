// Preloaded into the storage tests (LD_PRELOAD), it makes the kernel fail as a failing disk does,
// for the one file or folder a test names, so that the program's own error paths run for real:
//   VELBRIN_FAIL_READ_OF=<path>    read() of that file fails with EIO once 4,096 bytes are read;
//   VELBRIN_FAIL_SYNC_IN=<folder>  fsync() of any file in that folder fails with EIO;
//   VELBRIN_HANG_SYNC_IN=<folder>  fsync() of any file in that folder never returns, so that a
//                                  save stands still with its temporary written, to be killed.
// The paths are compared as the kernel reports them, so the test names them canonically.

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr off_t ReadableBytes = 4096;

template <typename Function> Function *next(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

// The path the descriptor was opened with; empty when the kernel does not say.
struct DescriptorPath
{
    explicit DescriptorPath(int descriptor)
    {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
        const ssize_t length = readlink(link, path, sizeof path - 1);
        path[std::max<ssize_t>(length, 0)] = '\0';
    }
    char path[PATH_MAX];
};

bool isInFolder(const char *path, const char *folder)
{
    const size_t length = std::strlen(folder);
    return std::strncmp(path, folder, length) == 0 && path[length] == '/';
}

} // namespace

// Found by a test that needs the faults, to tell whether they can be switched on.
extern "C" void velbrinDiskFaultsPreloaded() {}

extern "C" ssize_t read(int descriptor, void *buffer, size_t count)
{
    static const auto realRead = next<ssize_t(int, void *, size_t)>("read");
    const char *failing = std::getenv("VELBRIN_FAIL_READ_OF");
    if (failing && std::strcmp(DescriptorPath(descriptor).path, failing) == 0) {
        const off_t at = lseek(descriptor, 0, SEEK_CUR);
        if (at >= ReadableBytes) {
            errno = EIO;
            return -1;
        }
        count = std::min(count, size_t(ReadableBytes - at));
    }
    return realRead(descriptor, buffer, count);
}

extern "C" int fsync(int descriptor)
{
    static const auto realFsync = next<int(int)>("fsync");
    const char *failing = std::getenv("VELBRIN_FAIL_SYNC_IN");
    if (failing && isInFolder(DescriptorPath(descriptor).path, failing)) {
        errno = EIO;
        return -1;
    }
    const char *hanging = std::getenv("VELBRIN_HANG_SYNC_IN");
    if (hanging && isInFolder(DescriptorPath(descriptor).path, hanging)) {
        for (;;)
            pause();
    }
    return realFsync(descriptor);
}
