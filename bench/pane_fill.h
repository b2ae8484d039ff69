#pragma once

#include "translate/event_loop_pause_meter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// How a pane on screen took a large list: the time until the list held everything, or -1 when it
// never did within a minute, and the longest time the event loop did not turn meanwhile.
struct PaneFill
{
    double filledMs = -1;
    qint64 longestPauseMs = 0;
};

// Shows the pane, starts the fill on the next turn of the event loop and watches it, a few seconds
// past the end too, for the layout and the paints of the full list.
inline PaneFill measurePaneFill(QWidget &pane, const std::function<void()> &startFill,
                                const std::function<bool()> &isFilled)
{
    PaneFill fill;
    pane.resize(729, 457);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return fill;

    EventLoopPauseMeter meter;
    QElapsedTimer timer;
    QTimer::singleShot(0, [&] {
        timer.start();
        startFill();
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (fill.filledMs < 0 && timer.isValid() && isFilled())
            fill.filledMs = double(timer.nsecsElapsed()) / 1e6;
        if (timer.isValid() && timer.elapsed() > (fill.filledMs < 0 ? 60'000 : fill.filledMs + 3'000))
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    fill.longestPauseMs = meter.longestPauseMs();
    return fill;
}
