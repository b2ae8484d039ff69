#pragma once

#include <QString>

#include <system_error>

// Why a file was left as it was, beside the system's own causes (errno): the reasons of the
// program itself for not writing a file.
enum class FileProblem
{
    NotRegularFile = 1,  // a folder, pipe, device or socket stands where the file should be
    TooLarge,            // the file is larger than the program reads, so it cannot be changed
    Unreadable,          // the file could not be read, so writing it could lose what it holds
    NotStorable,         // a name or value holds what the file cannot keep (a line break)
    WouldLoseCharacters, // the file holds characters GBK cannot, which a save would turn into "?"
};

const std::error_category &fileProblemCategory();
std::error_code make_error_code(FileProblem problem);

template <> struct std::is_error_code_enum<FileProblem> : std::true_type
{
};

// The cause of a failed save in the user's words, added to the save's own message: "磁盘空间不足"
// for a full disk or quota, "没有写入权限" where the user may not write (a read-only file),
// "文件系统是只读的" for a read-only mount, the program's own reasons in words, and the system's
// own text for any other cause.
QString saveFailureCause(const std::error_code &error);
