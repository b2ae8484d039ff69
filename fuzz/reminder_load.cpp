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

} // namespace

// Any reminder file: one that cannot be read or is damaged is never written or removed, and the
// rows loaded from any other are saved over it and load again as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FuzzFile file(QStringLiteral("ABC.ini"), bytes);
    ReminderFile reminders(file.path());
    const ReminderFile::Loaded loaded = reminders.load();
    if (loaded.problem != ReminderFile::Loaded::Problem::None) {
        FUZZ_CHECK(!loaded.rows);
        FUZZ_CHECK(reminders.save({{}}) == ReminderFile::Saved::Withheld);
        FUZZ_CHECK(reminders.remove() == ReminderFile::Saved::Withheld && file.bytes() == bytes);
        return 0;
    }
    if (!loaded.rows || std::any_of(loaded.rows->cbegin(), loaded.rows->cend(), holdsUndecodedBytes))
        return 0;
    FUZZ_CHECK(reminders.save(*loaded.rows) == ReminderFile::Saved::Yes);
    const ReminderFile::Loaded reloaded = ReminderFile(file.path()).load();
    FUZZ_CHECK(reloaded.problem == ReminderFile::Loaded::Problem::None && reloaded.rows == loaded.rows);
    return 0;
}
