#include "reminders/reminder_file.h"

#include "fuzz_check.h"
#include "fuzz_file.h"

#include <algorithm>

namespace {

// U+FFFD stands for bytes that are no GBK; it is saved as "?", so such a row cannot come back.
bool holdsUndecodedBytes(const ReminderRow &row)
{
    return row.xh.contains(QChar::ReplacementCharacter) || row.sj1.contains(QChar::ReplacementCharacter) ||
           row.ts1.contains(QChar::ReplacementCharacter) || row.bz.contains(QChar::ReplacementCharacter);
}

// The row as a save stores it: a value loses its trailing blanks, which a row can hold only when a
// NUL byte cut its value short behind them.
ReminderRow asStored(const ReminderRow &row)
{
    const auto stored = [](QString text) {
        while (text.endsWith(u' ') || text.endsWith(u'\t'))
            text.chop(1);
        return text;
    };
    return {stored(row.xh), stored(row.sj1), stored(row.ts1), stored(row.bz)};
}

} // namespace

// Any reminder file: an unreadable one is never written or removed, and the rows loaded from any
// other are saved over it and load again as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FuzzFile file(QStringLiteral("ABC.ini"), bytes);
    ReminderFile reminders(file.path());
    const ReminderFile::Loaded loaded = reminders.load();
    if (loaded.unreadable) {
        FUZZ_CHECK(reminders.save({{}}) == ReminderFile::Saved::Withheld);
        FUZZ_CHECK(reminders.remove() == ReminderFile::Saved::Withheld && file.bytes() == bytes);
        return 0;
    }
    if (!loaded.rows || std::any_of(loaded.rows->cbegin(), loaded.rows->cend(), holdsUndecodedBytes))
        return 0;
    FUZZ_CHECK(reminders.save(*loaded.rows) == ReminderFile::Saved::Yes);
    const ReminderFile::Loaded reloaded = ReminderFile(file.path()).load();
    QList<ReminderRow> expected;
    for (const ReminderRow &row : *loaded.rows)
        expected.append(asStored(row));
    FUZZ_CHECK(!reloaded.unreadable && reloaded.rows == expected);
    return 0;
}
