#include "favorites/favorites_file.h"

#include "core/profile_file.h"
#include "core/profile_snapshot.h"

#include <optional>

namespace {

const QString CountSection = QStringLiteral("MEUserData");
const QString CountKey = QStringLiteral("Incout");
const QString AddressKey = QStringLiteral("Imis1");
const QString NameKey = QStringLiteral("Imis2");
const QString TypeKey = QStringLiteral("Imis3");

// The program writes the count as plain decimal digits within 16 bits; anything else was not
// written by it, and loading nothing from it would let the next save overwrite its entries.
std::optional<int> entryCount(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int count = text.toInt(&ok);
    return ok && count <= 32767 ? std::optional<int>(count) : std::nullopt;
}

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

FavoritesFile::FavoritesFile(QString path) : m_path(std::move(path)) {}

FavoritesFile::Loaded FavoritesFile::load()
{
    const ProfileSnapshot file(m_path, FileKind::Favorites);
    if (!file.isReadable()) {
        m_withheld = true;
        return {Loaded::Outcome::Unreadable, {}};
    }
    const QString countText = file.value(CountSection, CountKey);
    if (countText.isEmpty())
        return {Loaded::Outcome::NoCount, {}};
    const std::optional<int> count = entryCount(countText);
    if (!count) {
        m_withheld = true;
        return {Loaded::Outcome::Unreadable, {}};
    }
    QList<Favorite> entries;
    for (int i = 1; i <= *count; ++i) {
        const QString section = QString::number(i);
        const QString type = file.value(section, TypeKey);
        if (type != u"G" && type != u"M")
            continue;
        entries.append(
            {firstLine(file.value(section, AddressKey)), firstLine(file.value(section, NameKey)), type});
    }
    return {Loaded::Outcome::Entries, entries};
}

FavoritesFile::Saved FavoritesFile::save(const QList<Favorite> &entries)
{
    if (m_withheld)
        return Saved::Withheld;
    QList<ProfileEntry> keys;
    keys.reserve(1 + 3 * entries.size());
    keys.append({CountSection, CountKey, QString::number(entries.size())});
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString section = QString::number(i + 1);
        keys.append({section, AddressKey, entries[i].address});
        keys.append({section, NameKey, entries[i].name});
        keys.append({section, TypeKey, entries[i].type});
    }
    m_lastSave = ProfileWriteMany(keys, m_path, FileKind::Favorites);
    return m_lastSave ? Saved::Yes : Saved::Failed;
}
