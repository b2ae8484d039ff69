#include "favorites/favorites_file.h"

#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "core/list_file_rules.h"
#include "core/profile_file.h"
#include "core/profile_snapshot.h"
#include "core/profile_text.h"

#include <array>
#include <optional>
#include <vector>

namespace {

const QString CountSection = QStringLiteral("MEUserData");
const QString CountKey = QStringLiteral("Incout");
const QString AddressKey = QStringLiteral("Imis1");
const QString NameKey = QStringLiteral("Imis2");
const QString TypeKey = QStringLiteral("Imis3");

// A value can hold a CR that no save could write back on its line; it is read up to it as up to
// the line's end, trailing blanks dropped, so that every entry loaded saves and loads as it was.
QString firstLine(const QString &value)
{
    const qsizetype cr = value.indexOf(u'\r');
    if (cr < 0)
        return value;
    qsizetype end = cr;
    while (end > 0 && (value[end - 1] == u' ' || value[end - 1] == u'\t'))
        --end;
    return value.first(end);
}

} // namespace

FavoritesFile::FavoritesFile(QString path) : GuardedFile(std::move(path)) {}

FavoritesFile::Loaded FavoritesFile::load()
{
    const FileRead file = readGbkFile(path(), File.kind);
    if (!file.isUsable())
        return withheld(Loaded::Outcome::Unreadable, file.problem());
    const QByteArray &bytes = file.bytes;
    // Only the count's section and the sections of the entries it counts are kept, never an index
    // of the whole file: a large file of stale sections costs one pass over it.
    const QByteArray countSection = ProfileText::comparableName(GbkCodec::encode(CountSection));
    const ProfileSnapshot counts(bytes, [&](QByteArrayView section) { return section == countSection; });
    const std::optional<int> count = storedCount(counts.value(CountSection, CountKey));
    QList<Favorite> entries;
    if (count && *count > 0) {
        // Imis1, Imis2 and Imis3 of each entry, found in one pass over the file.
        const std::array<QByteArray, 3> keys = {ProfileText::comparableName(AddressKey.toLatin1()),
                                                ProfileText::comparableName(NameKey.toLatin1()),
                                                ProfileText::comparableName(TypeKey.toLatin1())};
        std::vector<std::array<std::optional<QByteArrayView>, 3>> values(*count);
        ProfileText::scan(
            bytes, [&](QByteArrayView section) { return entryNumber(section, *count).has_value(); },
            [&](QByteArrayView section, QByteArrayView key, QByteArrayView value) {
                auto &entry = values[*entryNumber(section, *count) - 1];
                for (std::size_t k = 0; k < keys.size(); ++k) {
                    if (key == keys[k] && !entry[k])
                        entry[k] = value;
                }
            });
        for (const auto &[address, name, type] : values) {
            if (type != "G" && type != "M")
                continue;
            entries.append({firstLine(GbkCodec::decode(address.value_or(QByteArrayView()))),
                            firstLine(GbkCodec::decode(name.value_or(QByteArrayView()))),
                            QString::fromLatin1(*type)});
        }
    }
    if (isDamagedListFile(bytes, count, entries.size()))
        return withheld(Loaded::Outcome::Damaged);
    if (!count)
        return {Loaded::Outcome::NoCount, {}, {}, false};
    return {Loaded::Outcome::Entries, entries, {}, file.lostCharacters};
}

FavoritesFile::Loaded FavoritesFile::withheld(Loaded::Outcome outcome, const QString &reason)
{
    withhold();
    return {outcome, {}, reason};
}

FavoritesFile::Saved FavoritesFile::save(const QList<Favorite> &entries)
{
    QList<ProfileEntry> keys;
    keys.reserve(1 + 3 * entries.size());
    keys.append({CountSection, CountKey, QString::number(entries.size())});
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString section = QString::number(i + 1);
        keys.append({section, AddressKey, entries[i].address});
        keys.append({section, NameKey, entries[i].name});
        keys.append({section, TypeKey, entries[i].type});
    }
    return saveUnlessWithheld([&] { return ProfileWriteMany(keys, path(), File.kind); });
}
