#include "settings/settings_file.h"

#include "core/setting_key.h"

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
constexpr SettingKey DownloadFolder{InformationSection, u"下载文件夹", u""};

constexpr char16_t UpdateCheckOn[] = u"是";
constexpr char16_t UpdateCheckOff[] = u"否";

} // namespace

SettingsFile::SettingsFile(const QString &path) : m_path(path), m_file(path, File.kind) {}

bool SettingsFile::updateCheck() const
{
    return UpdateCheck.read(m_file).contains(QStringView(UpdateCheckOn));
}

QString SettingsFile::colour(Colour colour) const
{
    return Colours[size_t(colour)].read(m_file);
}

QString SettingsFile::searchEngine() const
{
    return SearchEngine.read(m_file);
}

QString SettingsFile::downloadFolder() const
{
    return DownloadFolder.read(m_file);
}

QList<ProfileEntry> SettingsFile::entries(const DialogValues &values)
{
    QList<ProfileEntry> entries{
        UpdateCheck.entry(QString::fromUtf16(values.updateCheck ? UpdateCheckOn : UpdateCheckOff))};
    for (size_t i = 0; i < Colours.size(); ++i)
        entries.append(Colours[i].entry(QString::number(values.colours[i])));
    return entries;
}

WriteResult SettingsFile::write(const DialogValues &values) const
{
    return ProfileWriteMany(entries(values), m_path, File.kind);
}

WriteResult SettingsFile::writeSearchEngine(int index) const
{
    return ProfileWriteMany({SearchEngine.entry(QString::number(index))}, m_path, File.kind);
}

WriteResult SettingsFile::writeDownloadFolder(const QString &folder) const
{
    return ProfileWriteMany({DownloadFolder.entry(folder)}, m_path, File.kind);
}
