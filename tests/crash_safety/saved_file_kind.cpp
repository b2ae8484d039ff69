/*
 * Generates three fixed contents for each kind of file, saves a chosen one through the matching
 * storage class, and recognises later which of them a file holds. Recognition works by building
 * the contents again and comparing them with what was loaded, so the generators must give the same
 * value on each call and differ from one another. Callers address a content by its index from 0 to
 * 2. The kind picks the branch in load, save and path, and these three must agree on the file they
 * mean.
 */
#include "saved_file_kind.h"

#include "core/profile_snapshot.h"
#include "settings/settings_file.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr int ContentCount = SavedFileKind::ContentCount;
// In the order of the enumerators of Kind: nameOf uses the kind as an index, and fromName and
// savingFile turn an index back into a kind. A new kind needs its name at the same position.
constexpr std::array<const char16_t *, 5> KindNames = {u"settings", u"favorites", u"reminders", u"note-index",
                                                       u"note"};
// Shared by path, load and save; with different titles, load would look for a note that save did
// not write.
constexpr char16_t NoteTitle[] = u"每日记事";

using Texts = std::array<const char16_t *, ContentCount>;

// The text of this content among one text for each content.
QString pick(const Texts &texts, int content)
{
    // The index is not checked, so content must be 0, 1 or 2.
    return QString::fromUtf16(texts[size_t(content)]);
}

// What the settings dialog saves: the update switch and the three colour shifts.
QList<ProfileEntry> settings(int content)
{
    // Contents 0 and 2 have the same switch, so only the colour shifts tell them apart.
    constexpr std::array<SettingsFile::DialogValues, ContentCount> contents{{
        {true, {0, 0, 0}},
        {false, {-35, 12, 40}},
        {true, {180, -7, 15}},
    }};
    return SettingsFile::entries(contents[size_t(content)]);
}

// Forty favourites of both types; the contents differ in every name.
QList<Favorite> favorites(int content)
{
    QList<Favorite> entries;
    for (int i = 1; i <= 40; ++i) {
        // The address and type are the same in each content. The name's suffix has 0, 3 or 4
        // characters, so the list also changes in length from save to save, and shrinks when the
        // turn goes from 2 back to 0.
        entries.append({QStringLiteral("http://www.site%1.example.cn/").arg(i),
                        QStringLiteral("常用网站%1").arg(i) + pick({u"", u"（新）", u"（旧版）"}, content),
                        i % 3 == 0 ? QStringLiteral("M") : QStringLiteral("G")});
    }
    return entries;
}

// Thirty reminders; in contents 0 and 2 every text has line breaks, so that the saves switch the
// whole-text keys on and off.
QList<ReminderRow> reminders(int content)
{
    QList<ReminderRow> rows;
    for (int i = 1; i <= 30; ++i) {
        // The day is i % 28 + 1, padded to two digits, and so stays between 01 and 28: reminder 27
        // gets 28, reminder 28 gets 01 and reminder 30 gets 03.
        rows.append({QString::number(i),
                     QStringLiteral("2024-06-%1 9:%2:00").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(i * 2),
                     QStringLiteral("交电费%1").arg(i) +
                         pick({u"\r\n带上银行卡", u"", u"\r\n去营业厅\r\n排队"}, content),
                     pick({u"暂无", u"已改期", u"每月一次"}, content)});
    }
    return rows;
}

// Sixty titles, so an index that reads as an empty list matches no content.
QStringList noteTitles(int content)
{
    QStringList titles;
    for (int i = 1; i <= 60; ++i)
        titles.append(QStringLiteral("记事%1").arg(i) + pick({u"", u"（已整理）", u"（归档）"}, content));
    return titles;
}

// About 6,000 bytes of GBK in 200 lines.
QString noteText(int content)
{
    QStringList lines;
    // The endings of contents 0 and 2 are equally long, so these two texts have the same size and
    // only their characters differ.
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("第%1行：今天的记事，").arg(i) +
                     pick({u"初稿", u"改过的稿", u"定稿"}, content));
    return lines.join(QStringLiteral("\r\n"));
}

// The content whose value the file read as, if any.
template <typename Value> std::optional<int> contentMatching(const Value &loaded, Value (*content)(int))
{
    // Compares whole values: one entry too few, too many or changed means no match. The content
    // function is called again for each comparison, so nothing is kept between loads.
    for (int c = 0; c < ContentCount; ++c) {
        if (loaded == content(c))
            return c;
    }
    return std::nullopt;
}

// The file each kind saves, as its owner declares it.
UserFile declared(SavedFileKind::Kind kind)
{
    switch (kind) {
    case SavedFileKind::Kind::Settings:
        return SettingsFile::File;
    case SavedFileKind::Kind::Favorites:
        return FavoritesFile::File;
    case SavedFileKind::Kind::Reminders:
        return ReminderFile::File;
    case SavedFileKind::Kind::NoteIndex:
        return NoteStore::Index;
    case SavedFileKind::Kind::Note:
        break;
    }
    // For a note this is the folder, not a file; path adds the file name to it.
    return NoteStore::Folder;
}

std::optional<int> settingsContent(const QString &path)
{
    const ProfileSnapshot file(path, FileKind::Settings);
    if (!file.isReadable())
        return std::nullopt;
    // Looks only at the entries the dialog saves, so other lines in the settings file neither help
    // nor prevent a match. A mixture of two contents matches neither, since all entries of one
    // content must be there.
    for (int c = 0; c < ContentCount; ++c) {
        const QList<ProfileEntry> entries = settings(c);
        if (std::all_of(entries.cbegin(), entries.cend(), [&file](const ProfileEntry &entry) {
                return file.value(entry.section, entry.key) == entry.value;
            }))
            return c;
    }
    return std::nullopt;
}

} // namespace

// The three stores are built whatever the kind, though load and save use at most the one that
// belongs to it. Settings have no store here and are read and written by path.
SavedFileKind::SavedFileKind(Kind kind, const AppDir &appDir)
    : m_kind(kind), m_appDir(appDir), m_favorites(appDir.path(FavoritesFile::File)),
      m_reminders(appDir.path(ReminderFile::File)), m_notes(appDir)
{
}

QString SavedFileKind::nameOf(Kind kind)
{
    return QString::fromUtf16(KindNames[size_t(kind)]);
}

// The name must match exactly, including case; anything else gives nothing.
std::optional<SavedFileKind::Kind> SavedFileKind::fromName(QStringView name)
{
    for (size_t i = 0; i < KindNames.size(); ++i) {
        if (name == QStringView(KindNames[i]))
            return Kind(i);
    }
    return std::nullopt;
}

std::optional<SavedFileKind::Kind> SavedFileKind::savingFile(const UserFile &file)
{
    for (size_t i = 0; i < KindNames.size(); ++i) {
        // Compares the literal alone. For a note that is the folder's, so the folder's declaration
        // is what finds Kind::Note.
        if (declared(Kind(i)).literal == file.literal)
            return Kind(i);
    }
    return std::nullopt;
}

QString SavedFileKind::path() const
{
    const UserFile file = declared(m_kind);
    if (!file.isFolder())
        return m_appDir.path(file);
    // Joins folder, title and suffix with a backslash, the separator of the declared paths, and
    // leaves it to AppDir to make the real path.
    return m_appDir.path(
        QStringLiteral("%1\\%2%3").arg(file.literal, QString::fromUtf16(NoteTitle), file.suffix));
}

// For a note this is the note folder, as the parent is taken from the complete file path.
QString SavedFileKind::folder() const
{
    return QFileInfo(path()).absolutePath();
}

std::optional<int> SavedFileKind::load()
{
    switch (m_kind) {
    case Kind::Settings:
        return settingsContent(path());
    case Kind::Favorites: {
        const FavoritesFile::Loaded loaded = m_favorites.load();
        if (loaded.outcome != FavoritesFile::Loaded::Outcome::Entries)
            return std::nullopt;
        return contentMatching(loaded.entries, favorites);
    }
    case Kind::Reminders: {
        const ReminderFile::Loaded loaded = m_reminders.load();
        // Rows can be absent without a problem being reported, so both are checked before the rows
        // are dereferenced.
        if (loaded.problem != ReminderFile::Loaded::Problem::None || !loaded.rows)
            return std::nullopt;
        return contentMatching(*loaded.rows, reminders);
    }
    case Kind::NoteIndex:
        // The index comes without an outcome to check; the comparison alone decides.
        return contentMatching(m_notes.loadIndex(), noteTitles);
    case Kind::Note:
        break;
    }
    const NoteStore::OpenedNote note = m_notes.openNote(QString::fromUtf16(NoteTitle));
    if (note.outcome != NoteStore::OpenedNote::Outcome::Opened)
        return std::nullopt;
    // A note reads back as it was saved.
    for (int c = 0; c < ContentCount; ++c) {
        if (note.content == noteText(c))
            return c;
    }
    return std::nullopt;
}

// Brings the different results of the writers down to one bool: the two enums count as success
// only when they are Yes, the other results are converted. The content must be 0, 1 or 2.
bool SavedFileKind::save(int content)
{
    switch (m_kind) {
    case Kind::Settings:
        return bool(ProfileWriteMany(settings(content), path(), FileKind::Settings));
    case Kind::Favorites:
        return m_favorites.save(favorites(content)) == FavoritesFile::Saved::Yes;
    case Kind::Reminders:
        return m_reminders.save(reminders(content)) == ReminderFile::Saved::Yes;
    case Kind::NoteIndex:
        return bool(m_notes.writeIndex(noteTitles(content)));
    case Kind::Note:
        break;
    }
    return bool(m_notes.writeNote(QString::fromUtf16(NoteTitle), noteText(content)));
}
