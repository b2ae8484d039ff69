#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The locale's general form of a date and time: its short date, one blank and its time with
// seconds (the long time form without the time zone).
QString generalDateTimeText(const QDateTime &moment, const QLocale &locale);
