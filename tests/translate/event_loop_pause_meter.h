#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Measures how long the event loop went without turning, as a ticking 10 ms timer sees it: the
// longest pause the user would have felt in the window while it ran.
class EventLoopPauseMeter
{
public:
    EventLoopPauseMeter()
    {
        m_sinceTick.start();
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longestMs = std::max(m_longestMs, m_sinceTick.restart());
            ++m_ticks;
        });
        m_ticker.start(10);
    }

    qint64 longestPauseMs() const { return m_longestMs; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
    int m_ticks = 0;
};
