#pragma once

#include <QCursor>
#include <QString>

#include <optional>

// A pointer from a Windows cursor file (.cur), with the hot spot the file names.
std::optional<QCursor> loadCursorFile(const QString &path);
