#include "platform/qt_file_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

namespace {

std::optional<QString> unlessEmpty(const QString &path)
{
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const QString &title, const QString &folder,
                                               const QString &filter)
{
    return unlessEmpty(QFileDialog::getOpenFileName(m_parent, title, folder, filter));
}

std::optional<QString> QtFileDialogs::saveFile(const QString &title, const QString &suggestedPath,
                                               const QString &filter)
{
    return unlessEmpty(QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filter));
}

std::optional<QFont> QtFileDialogs::font(const QFont &initial)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, m_parent);
    return accepted ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> QtFileDialogs::colour(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}
