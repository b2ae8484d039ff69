#pragma once

#include "core/clock.h"

// A clock that stands still until the test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2013, 5, 24), QTime(9, 4, 58)));

    QDateTime now() const override { return m_now; }
    qint64 steadyMs() const override { return m_steadyMs; }
    // The clock set: its reading jumps, the timers' clock does not move.
    void set(const QDateTime &now) { m_now = now; }
    // Time passes, on both clocks.
    void advanceMSecs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_steadyMs += ms;
    }
    void advanceSeconds(int seconds) { advanceMSecs(1000 * qint64(seconds)); }

private:
    QDateTime m_now;
    qint64 m_steadyMs = 0;
};
