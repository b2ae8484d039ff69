#pragma once

#include "platform/file_dialogs.h"

#include <QList>

// Answers each kind of common dialog from its own script; an empty script means Cancel.
class ScriptedFileDialogs final : public FileDialogs
{
public:
    std::optional<QString> openFile(const QString &title, const QString &folder,
                                    const QString &filter) override;
    std::optional<QString> saveFile(const QString &title, const QString &suggestedPath,
                                    const QString &filter) override;
    std::optional<QFont> font(const QFont &initial) override;
    std::optional<QColor> colour(const QColor &initial) override;

    QList<QString> openAnswers;
    QList<QString> saveAnswers;
    // The path each save dialog was opened on, in order.
    QList<QString> suggestedSavePaths;
    QList<QFont> fontAnswers;
    QList<QColor> colourAnswers;
};
