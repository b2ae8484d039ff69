#pragma once

#include "core/guarded_file.h"
#include "core/user_file.h"
#include "reminders/reminder_row.h"

#include <QList>
#include <QString>

#include <optional>

// The reminder file ABC.ini: the row count under [统计项] 总行数 (and 总列数, always 3), then one
// section per row in list order, [第1行], [第2行] ..., holding the four texts as 第1列 ... 第4列.
//
// A text with line breaks cannot stand on one line: its column key keeps the first line, which is
// all an older reader sees, and the key 第n列全文 beside it holds the whole text with "\" written
// as "\\", CR as "\r" and LF as "\n". Files written without that key read as they always did.
//
// What an older version does not know stands in keys of its own, which it passes by. 重复 holds
// a repeating reminder's rule and the time text it was written beside (每天|2013-05-25 9:05:00):
// an older version, which sees the row as the one-time reminder of its next time, may move
// another row into the section, and the rule then no longer counts. 稍后提醒 holds a snoozed
// pop-up's second and the time text it showed (2013-05-24 9:10:00|2013-05-24 9:05:00); it counts
// while that is the row's time text, or the row repeats. 上次检查 under 统计项 is the last second
// the reminders were checked, from which the next start looks for the ones missed.
class ReminderFile : public GuardedFile
{
public:
    // A file of the user's: listed in userFiles() (app/user_files.h), so that it lives in the user folder.
    static constexpr UserFile File{u"\\ABC.ini", FileKind::Reminders};

    explicit ReminderFile(QString path);

    struct Loaded
    {
        enum class Problem
        {
            None,
            Unreadable, // the file exists but cannot be read
            Damaged,    // the file was not written by the program (see isDamagedListFile)
        };
        // The rows that replace the list; nothing when the list is to stay as it is (no file, a
        // count of 0, or a file with a problem).
        std::optional<QList<ReminderRow>> rows;
        // After a problem the file is withheld, so that the reminders it may hold survive.
        Problem problem = Problem::None;
        QString reason;              // Unreadable: why, in the user's words (FileRead::problem)
        bool lostCharacters = false; // an editor's UTF-8 or UTF-16 file held characters GBK cannot
        QDateTime checkedUpTo{};     // 上次检查; invalid when the file has none
    };

    // Reads the file once.
    Loaded load();

    // Writes the count and sections 1..n in one atomic replace; sections beyond n stay as they
    // are and are never read. An empty list removes the file (a missing one is no failure).
    // checkedUpTo, when valid, becomes 上次检查.
    Saved save(const QList<ReminderRow> &rows, const QDateTime &checkedUpTo = {});
    // Removes the file; a missing one is no failure. A read-only file fails, as a write to it
    // would: the user who made it so wants it kept.
    Saved remove();

private:
    Loaded withheld(Loaded::Problem problem, const QString &reason = {});
    // The rows written over what the file holds now.
    WriteResult write(const QList<ReminderRow> &rows, const QDateTime &checkedUpTo) const;
};
