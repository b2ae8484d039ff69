#include "favorites/favorites_file.h"

#include "fuzz_check.h"
#include "fuzz_file.h"

#include <algorithm>

namespace {

// U+FFFD stands for bytes that are no GBK; it is saved as "?", so such an entry cannot come back.
bool holdsUndecodedBytes(const Favorite &favorite)
{
    return favorite.address.contains(QChar::ReplacementCharacter) ||
           favorite.name.contains(QChar::ReplacementCharacter) ||
           favorite.type.contains(QChar::ReplacementCharacter);
}

} // namespace

// Any favourites file: one that cannot be read or is damaged is never written, and the entries
// loaded from any other are saved over it and load again as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FuzzFile file(QStringLiteral("numlist.cfg"), bytes);
    FavoritesFile favorites(file.path());
    const FavoritesFile::Loaded loaded = favorites.load();
    if (loaded.outcome == FavoritesFile::Loaded::Outcome::Unreadable ||
        loaded.outcome == FavoritesFile::Loaded::Outcome::Damaged) {
        FUZZ_CHECK(favorites.save({}) == FavoritesFile::Saved::Withheld && file.bytes() == bytes);
        return 0;
    }
    if (std::any_of(loaded.entries.cbegin(), loaded.entries.cend(), holdsUndecodedBytes))
        return 0;
    FUZZ_CHECK(favorites.save(loaded.entries) == FavoritesFile::Saved::Yes);
    const FavoritesFile::Loaded reloaded = FavoritesFile(file.path()).load();
    FUZZ_CHECK(reloaded.outcome == FavoritesFile::Loaded::Outcome::Entries);
    FUZZ_CHECK(reloaded.entries == loaded.entries);
    return 0;
}
