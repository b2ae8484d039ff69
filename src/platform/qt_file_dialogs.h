/*
 * Each request opens one of Qt's dialogs over the window set beforehand and gives back no value
 * when the user cancels.
 */
#pragma once

#include "platform/file_dialogs.h"

#include <QPointer>
#include <QWidget>

// The common dialogs as Qt's own, modal to the given window.
class QtFileDialogs final : public FileDialogs
{
public:
    void setParentWindow(QWidget *window) { m_parent = window; }

    std::optional<QString> openFile(const QString &title, const QString &folder,
                                    const QString &filter) override;
    std::optional<QString> saveFile(const QString &title, const QString &suggestedPath,
                                    const QString &filter) override;
    std::optional<QFont> font(const QFont &initial) override;
    std::optional<QColor> colour(const QColor &initial) override;

private:
    // Becomes null by itself when the window is destroyed, so a later dialog opens without a
    // parent rather than over a dangling pointer.
    QPointer<QWidget> m_parent;
};
