/*
 * Ties each setting to its section, key and default, and moves the values between those keys and
 * the file. load() answers from a single snapshot, so its values belong together. Each save reads
 * the file again inside saveUnlessWithheld() and hands that reading to ProfileWriteMany() with the
 * changed entries. save() goes ahead even if characters get lost, so its caller must ask first;
 * the two single-choice saves refuse instead.
 */
#include "settings/settings_file.h"

#include "core/profile_snapshot.h"
#include "core/setting_key.h"

#include <utility>

namespace {

constexpr char16_t InformationSection[] = u"Information";
constexpr char16_t SkinSection[] = u"自定皮肤";

constexpr SettingKey UpdateCheck{InformationSection, u"检测更新", u""};
// By SettingsFile::Colour, which is also their order on disk.
constexpr std::array<SettingKey, SettingsFile::ColourCount> Colours{{
    {SkinSection, u"颜色", u"0"},
    {SkinSection, u"色调", u"0"},
    {SkinSection, u"亮度", u"0"},
}};
// Versions that do not know the key pass it by.
constexpr SettingKey SearchEngine{InformationSection, u"搜索引擎", u"4"};
constexpr SettingKey MissedReminders{InformationSection, u"补报错过的提醒", u"是"};
// The same key with an empty default, which lets save() tell a missing key from a stored 是;
// MissedReminders reads both as 是.
constexpr SettingKey StoredMissedReminders{InformationSection, MissedReminders.key, u""};
constexpr SettingKey DownloadFolder{InformationSection, u"下载文件夹", u""};

constexpr char16_t UpdateCheckOn[] = u"是";
constexpr char16_t UpdateCheckOff[] = u"否";

} // namespace

SettingsFile::SettingsFile(QString path) : GuardedFile(std::move(path)) {}

SettingsFile::Loaded SettingsFile::load() const
{
    const ProfileSnapshot file(path(), File.kind);
    // The values are positional and must follow the field order of Loaded. The two switches treat
    // unknown text differently: "1" turns the update check off but leaves the missed reminders on.
    Loaded loaded{file.read(),
                  UpdateCheck.read(file).contains(QStringView(UpdateCheckOn)),
                  {},
                  SearchEngine.read(file),
                  !MissedReminders.read(file).contains(QStringView(UpdateCheckOff)),
                  DownloadFolder.read(file)};
    for (size_t i = 0; i < Colours.size(); ++i)
        loaded.colours[i] = Colours[i].read(file);
    return loaded;
}

QList<ProfileEntry> SettingsFile::entries(const DialogValues &values)
{
    QList<ProfileEntry> entries{
        UpdateCheck.entry(QString::fromUtf16(values.updateCheck ? UpdateCheckOn : UpdateCheckOff))};
    for (size_t i = 0; i < Colours.size(); ++i)
        entries.append(Colours[i].entry(QString::number(values.colours[i])));
    return entries;
}

SettingsFile::Saved SettingsFile::save(const DialogValues &values)
{
    return saveUnlessWithheld([&] {
        // One reading serves both the test for a stored switch and the write, so the two cannot
        // disagree about the file's content.
        const FileRead old = readGbkFile(path(), File.kind);
        QList<ProfileEntry> written = entries(values);
        // The switch goes into the file once it is turned off, so that a file of the defaults stays
        // as an older version wrote it.
        if (!values.missedReminders ||
            !StoredMissedReminders.read(ProfileSnapshot(old.bytes, [](QByteArrayView) { return true; }))
                 .isEmpty())
            written.append(MissedReminders.entry(
                QString::fromUtf16(values.missedReminders ? UpdateCheckOn : UpdateCheckOff)));
        return ProfileWriteMany(written, old, path());
    });
}

SettingsFile::Saved SettingsFile::saveSearchEngine(int index)
{
    return saveKeepingEveryCharacter({SearchEngine.entry(QString::number(index))});
}

SettingsFile::Saved SettingsFile::saveDownloadFolder(const QString &folder)
{
    return saveKeepingEveryCharacter({DownloadFolder.entry(folder)});
}

SettingsFile::Saved SettingsFile::saveKeepingEveryCharacter(const QList<ProfileEntry> &entries)
{
    // A remembered choice is no reason to turn the file's other text into "?".
    return saveUnlessWithheld([&]() -> WriteResult {
        const FileRead old = readGbkFile(path(), File.kind);
        // Tested on the very reading the write would use, and before it, so a refusal leaves the
        // file untouched.
        if (old.lostCharacters)
            return FileProblem::WouldLoseCharacters;
        return ProfileWriteMany(entries, old, path());
    });
}
