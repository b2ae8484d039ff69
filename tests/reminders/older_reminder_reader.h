#pragma once

#include "reminders/reminder_row.h"

#include <QList>
#include <QString>

#include <optional>

// The reading of ABC.ini as the versions before repeating reminders, snoozes and the missed
// reminders had it, kept as it stood: what such a version makes of a file written now. Nothing
// when it would leave its list as it is (no file, a count of 0, a damaged file).
std::optional<QList<ReminderRow>> olderVersionRead(const QString &path);
