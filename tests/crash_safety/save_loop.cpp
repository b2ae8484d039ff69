// Saves one kind of the program's files over and over, going through its contents in turn, until
// it is killed: crash_save_loop KIND FOLDER. Before each save it writes "<" to its standard output
// and after it the digit of the content saved, so that whoever kills it knows which save was in
// flight and which content was saved last.

#include "saved_file_kind.h"

#include <QString>

#include <cstdio>
#include <unistd.h>

namespace {

// Unbuffered, so that a mark is out before the work it announces starts. False once nobody reads
// the marks any more: the loop then has no reason to go on.
bool mark(char c)
{
    return ::write(STDOUT_FILENO, &c, 1) == 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<SavedFileKind::Kind> kind =
        argc == 3 ? SavedFileKind::fromName(QString::fromLocal8Bit(argv[1])) : std::nullopt;
    if (!kind) {
        std::fprintf(stderr, "usage: crash_save_loop settings|favorites|reminders|note-index|note FOLDER\n");
        return 2;
    }
    SavedFileKind file(*kind, AppDir(QString::fromLocal8Bit(argv[2])));
    // As the program does: read the file at start, then save over what it read. Without a file
    // the turn starts at content 0.
    int next = (file.load().value_or(SavedFileKind::ContentCount - 1) + 1) % SavedFileKind::ContentCount;
    while (mark('<')) {
        if (!file.save(next)) {
            std::fprintf(stderr, "the save of content %d to %s failed\n", next, qPrintable(file.path()));
            return 1;
        }
        if (!mark(char('0' + next)))
            break;
        next = (next + 1) % SavedFileKind::ContentCount;
    }
    return 0;
}
