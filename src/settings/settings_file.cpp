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

constexpr char16_t UpdateCheckOn[] = u"是";
constexpr char16_t UpdateCheckOff[] = u"否";

} // namespace

SettingsFile::SettingsFile(QString path) : GuardedFile(std::move(path)) {}

SettingsFile::Loaded SettingsFile::load() const
{
    const ProfileSnapshot file(path(), File.kind);
    Loaded loaded{file.read(),
                  UpdateCheck.read(file).contains(QStringView(UpdateCheckOn)),
                  {},
                  SearchEngine.read(file)};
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
    return saveUnlessWithheld([&] { return ProfileWriteMany(entries(values), path(), File.kind); });
}

SettingsFile::Saved SettingsFile::saveSearchEngine(int index)
{
    return saveUnlessWithheld([&]() -> WriteResult {
        if (readGbkFile(path(), File.kind).lostCharacters)
            return FileProblem::WouldLoseCharacters;
        return ProfileWriteMany({SearchEngine.entry(QString::number(index))}, path(), File.kind);
    });
}
