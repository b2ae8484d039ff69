#pragma once

#include <QDateTime>

// The local date and time, and the clock the timers run on.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds of a clock nobody sets, which stands still while the machine sleeps, as the
    // timers' does: only the difference of two readings means anything. Against now() it tells
    // when the wall clock jumped.
    virtual qint64 steadyMs() const = 0;
};
