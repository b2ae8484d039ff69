/*
 * Each dialog takes the front answer of its own list through next(), so answers are used once and
 * in the order queued.
 */
#include "support/scripted_file_dialogs.h"

namespace {

template <typename T> std::optional<T> next(QList<T> &answers)
{
    if (answers.isEmpty())
        return std::nullopt;
    return answers.takeFirst();
}

} // namespace

std::optional<QString> ScriptedFileDialogs::openFile(const QString &, const QString &, const QString &)
{
    return next(openAnswers);
}

std::optional<QString> ScriptedFileDialogs::saveFile(const QString &, const QString &suggestedPath,
                                                     const QString &)
{
    // Noted before the answer is taken, so a save that is then cancelled leaves its path as well.
    suggestedSavePaths.append(suggestedPath);
    return next(saveAnswers);
}

std::optional<QFont> ScriptedFileDialogs::font(const QFont &)
{
    return next(fontAnswers);
}

std::optional<QColor> ScriptedFileDialogs::colour(const QColor &)
{
    return next(colourAnswers);
}
