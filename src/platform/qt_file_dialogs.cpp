#include "platform/qt_file_dialogs.h"

#include "platform/readable_file_dialog.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

namespace {

std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const QString &title, const QString &folder,
                                               const QString &filter)
{
    ReadableFileDialog dialog(m_parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<QString> QtFileDialogs::saveFile(const QString &title, const QString &suggestedPath,
                                               const QString &filter)
{
    ReadableFileDialog dialog(m_parent, title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenFile(dialog);
}

std::optional<QFont> QtFileDialogs::font(const QFont &initial)
{
    // The dialog lists only installed families, and a font whose first family is missing would
    // open on the first of the list: it starts from the font as it is drawn instead.
    const QFontInfo drawn(initial);
    QFont start = QFontDatabase::font(drawn.family(), drawn.styleName(), drawn.pointSize());
    start.setUnderline(initial.underline());
    start.setStrikeOut(initial.strikeOut());
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, start, m_parent);
    if (!accepted)
        return std::nullopt;
    // Confirmed without a change, the font comes back as it was given, so that nothing changes.
    return chosen == start ? initial : chosen;
}

std::optional<QColor> QtFileDialogs::colour(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}
