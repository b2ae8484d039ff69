#pragma once

#include "core/atomic_file.h"
#include "core/file_read.h"
#include "core/profile_file.h"
#include "core/profile_snapshot.h"
#include "core/user_file.h"

#include <QList>
#include <QString>

#include <array>

// vlbr.ini, the user's settings: its keys, what a missing key reads as, and the order in which
// they are written. The start-up, the settings dialog and the search bar go through this alone.
// One reading answers every key as GetFromINI would have at that moment; the writes go to the file
// as it is when they run.
class SettingsFile
{
public:
    // A file of the user's: listed in userFiles() (app/user_files.h), so that it lives in the user folder.
    static constexpr UserFile File{u"\\vlbr.ini", FileKind::Settings};

    // The skin's colour shifts, in the order of Skin_AdjustHSV's arguments and of the file.
    enum class Colour
    {
        Hue,        // 颜色
        Saturation, // 色调
        Brightness, // 亮度
    };
    static constexpr int ColourCount = 3;

    // What the settings dialog stores, always all of it.
    struct DialogValues
    {
        bool updateCheck = false;
        std::array<int, ColourCount> colours{}; // by Colour
    };

    // Reads the file once, as readGbkFile reads a settings file.
    explicit SettingsFile(const QString &path);

    // How the reading went: problem() when the file exists but was not read (every key then reads
    // as missing), lostCharacters when a save would turn some of it into "?".
    const FileRead &read() const { return m_file.read(); }

    // 检测更新: on when it holds 是 anywhere; a missing key is off.
    bool updateCheck() const;
    // The stored text of a colour shift, "0" when missing.
    QString colour(Colour colour) const;
    // 搜索引擎, the engine chosen last, by its place in the list: "4" (淘宝) when missing.
    QString searchEngine() const;
    // 下载文件夹, the folder a download was last saved to; empty when missing.
    QString downloadFolder() const;

    // 检测更新 as 是 or 否, then 颜色, 色调 and 亮度 in plain decimal: what write() stores, in its order.
    static QList<ProfileEntry> entries(const DialogValues &values);
    // entries(values) in one write of the file.
    WriteResult write(const DialogValues &values) const;
    // 搜索引擎 alone, the place in plain decimal.
    WriteResult writeSearchEngine(int index) const;
    // 下载文件夹 alone.
    WriteResult writeDownloadFolder(const QString &folder) const;

private:
    QString m_path;
    ProfileSnapshot m_file;
};
