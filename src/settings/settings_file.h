#pragma once

#include "core/file_read.h"
#include "core/guarded_file.h"
#include "core/profile_file.h"
#include "core/user_file.h"

#include <QList>
#include <QString>

#include <array>

// vlbr.ini, the user's settings: its keys, what a missing key reads as, and the order in which
// they are written. The start-up, the settings dialog and the search bar go through this alone.
// A load answers every key as GetFromINI would have at that moment; the saves go to the file as it
// is when they run, and refuse one that cannot be read then. It is withheld only by its owner: the
// search bar withholds it after a start that could not read it.
class SettingsFile : public GuardedFile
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
        bool missedReminders = true;
    };

    // One reading of the file.
    struct Loaded
    {
        // How the reading went, without the bytes: problem() when the file exists but was not read
        // (every key then reads as missing), lostCharacters when a save would turn some of it into "?".
        FileRead read;
        // 检测更新: on when it holds 是 anywhere; a missing key is off.
        bool updateCheck = false;
        // The stored text of each colour shift, by Colour, "0" when missing.
        std::array<QString, ColourCount> colours;
        // 搜索引擎, the engine chosen last, by its place in the list: "4" (淘宝) when missing.
        QString searchEngine;
        // 补报错过的提醒: the reminders missed while the program was not running pop up at its
        // start; on unless it holds 否.
        bool missedReminders = true;
        // 下载文件夹, the folder a download was last saved to; empty when missing.
        QString downloadFolder;

        const QString &colour(Colour colour) const { return colours[size_t(colour)]; }
    };

    explicit SettingsFile(QString path);

    // Reads the file once, as readGbkFile reads a settings file.
    Loaded load() const;

    // 检测更新 as 是 or 否, then 颜色, 色调 and 亮度 in plain decimal: what save() stores, in its order.
    static QList<ProfileEntry> entries(const DialogValues &values);
    // entries(values) in one write of the file, then 补报错过的提醒 as 是 or 否 when it is off or
    // was stored before.
    Saved save(const DialogValues &values);
    // 搜索引擎 alone, the place in plain decimal. Fails, leaving the file as it is, when the file
    // holds characters GBK cannot: the settings dialog asks before it turns them into "?", and a
    // choice in a list is no reason to do it unasked.
    Saved saveSearchEngine(int index);
    // 下载文件夹 alone: the folder a download was last saved to. Fails as saveSearchEngine does.
    Saved saveDownloadFolder(const QString &folder);

private:
    // The entries in one reading and one write, unless the file holds characters GBK cannot.
    Saved saveKeepingEveryCharacter(const QList<ProfileEntry> &entries);
};
