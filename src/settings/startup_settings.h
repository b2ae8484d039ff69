#pragma once

#include "search/search_engines.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class Skin;

// The settings read once at start from vlbr.ini.
struct StartupSettings
{
    // Whether the update check runs at start.
    bool updateCheck = false;
    // Unset when the reading stopped before them: a number beyond the range of a double stops it.
    std::optional<double> hue;
    std::optional<double> saturation;
    // 0 also when the stored number does not fit 16 bits.
    qint16 brightness = 0;
    // 搜索引擎, the engine the search bar selects: the one chosen last (chosenEngineIndex).
    int searchEngine = ShoppingEngine;
    // 补报错过的提醒: the reminders missed while the program was not running pop up at its start.
    bool missedReminders = true;
    // False when vlbr.ini exists but was not read: the start promises to leave it as it is for the run.
    bool mayWrite = true;
    // Why vlbr.ini was not read although it exists (FileRead::problem); every value is then its
    // default. Empty when it was read or is missing.
    QString problem;
};

// 运行设置: reads the file once, for the whole start: the search engine and whether the file may be
// written, the update switch, then hue, saturation and brightness; a colour step whose number does
// not fit skips the colour steps after it.
StartupSettings readStartupSettings(const QString &iniPath);

// Shifts the freshly attached skin by the stored colours, once, also by 0, 0, 0. A negative hue is
// first brought to a whole number of at least hueMinimum (the low end of the main window's hidden
// hue slider, -180). Nothing is shifted when hue or saturation is unset or a value does not fit
// 16 bits after rounding.
void applyStartupColours(const StartupSettings &settings, Skin &skin, int hueMinimum);
