/*
 * Gives the program's own reasons an error category, so that they travel in the same
 * std::error_code as errno values, and puts both into words for the user. The category has to be
 * checked before the number: 2 is TooLarge here but ENOENT on Linux.
 */
#include "core/file_error.h"

#include <cerrno>

namespace {

class FileProblemCategory final : public std::error_category
{
public:
    const char *name() const noexcept override { return "velbrin-file"; }
    std::string message(int problem) const override
    {
        // Without a default case the compiler can warn when a new FileProblem is not handled; the
        // return below the switch serves values outside the enum.
        switch (FileProblem(problem)) {
        case FileProblem::NotRegularFile:
            return "not a regular file";
        case FileProblem::TooLarge:
            return "file too large";
        case FileProblem::Unreadable:
            return "file could not be read";
        case FileProblem::NotStorable:
            return "text the file cannot hold";
        case FileProblem::WouldLoseCharacters:
            return "characters the encoding cannot hold";
        }
        return "unknown file problem";
    }
};

bool isQuotaExceeded(const std::error_code &error)
{
#ifdef EDQUOT
    // std::errc has no name for an exceeded quota, so the raw errno value is compared.
    return error.default_error_condition() == std::error_condition(EDQUOT, std::generic_category());
#else
    Q_UNUSED(error);
    return false;
#endif
}

} // namespace

const std::error_category &fileProblemCategory()
{
    // Categories are compared by address, so the whole program must share this one object.
    static const FileProblemCategory category;
    return category;
}

// is_error_code_enum makes std::error_code call this, so a FileProblem can be returned directly as
// an error code.
std::error_code make_error_code(FileProblem problem)
{
    return {int(problem), fileProblemCategory()};
}

QString saveFailureCause(const std::error_code &error)
{
    if (error.category() == fileProblemCategory()) {
        switch (FileProblem(error.value())) {
        case FileProblem::NotRegularFile:
            return QStringLiteral("它不是普通文件，而是文件夹、管道或设备之类");
        case FileProblem::TooLarge:
            return QStringLiteral("文件大得超出了程序能读的上限，程序不会改动它");
        case FileProblem::Unreadable:
            return QStringLiteral("文件无法读取，为免丢失其中的内容，程序不会改动它");
        case FileProblem::NotStorable:
            return QStringLiteral("要保存的文字中有这个文件存不下的字符，例如换行");
        case FileProblem::WouldLoseCharacters:
            return QStringLiteral("文件中有 GBK 编码无法保存的字符，程序不改动它");
        }
    }
    if (error == std::errc::no_space_on_device || isQuotaExceeded(error))
        return QStringLiteral("磁盘空间不足");
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return QStringLiteral("没有写入权限");
    if (error == std::errc::read_only_file_system)
        return QStringLiteral("文件系统是只读的");
    // A save creates a missing file itself, so "no such file" can only mean its folder.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return QStringLiteral("文件所在的文件夹不存在");
    return QString::fromLocal8Bit(error.message());
}
