#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// The common dialogs. Cancel is always std::nullopt, so that a cancelled action can end quietly.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    virtual std::optional<QString> openFile(const QString &title, const QString &folder,
                                            const QString &filter) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &suggestedPath,
                                            const QString &filter) = 0;
    virtual std::optional<QFont> font(const QFont &initial) = 0;
    virtual std::optional<QColor> colour(const QColor &initial) = 0;
};
