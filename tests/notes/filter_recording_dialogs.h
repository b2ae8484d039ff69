/*
 * Stands in for the file, font and colour dialogs in tests. Each call goes on to the scripted
 * dialogs and their answer comes back unchanged; open and save calls first leave their filter in a
 * list, in call order, for the test to read afterwards.
 */
#pragma once

#include "platform/file_dialogs.h"
#include "support/scripted_file_dialogs.h"

#include <QStringList>

// The scripted dialogs, recording the filter each open or save dialog was shown with.
class FilterRecordingDialogs final : public FileDialogs
{
public:
    std::optional<QString> openFile(const QString &title, const QString &folder,
                                    const QString &filter) override
    {
        // Appended before the script answers, so a dialog that returns no file is recorded too.
        openFilters.append(filter);
        return script.openFile(title, folder, filter);
    }
    std::optional<QString> saveFile(const QString &title, const QString &suggestedPath,
                                    const QString &filter) override
    {
        saveFilters.append(filter);
        return script.saveFile(title, suggestedPath, filter);
    }
    std::optional<QFont> font(const QFont &initial) override { return script.font(initial); }
    std::optional<QColor> colour(const QColor &initial) override { return script.colour(initial); }

    ScriptedFileDialogs script;
    QStringList openFilters;
    QStringList saveFilters;
};
