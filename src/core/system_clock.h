/*
 * Takes dates from the wall clock but steadyMs from Qt's monotonic timer, which clock changes
 * leave alone.
 */
#pragma once

#include "core/clock.h"

#include <QDeadlineTimer>

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); }
};
