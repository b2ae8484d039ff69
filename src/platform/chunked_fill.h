#pragma once

#include <QTimer>

#include <functional>

// Fills a view with a long list a chunk at a time: the first chunk at once, every other one from
// a zero timer, so that the window goes on answering while a list of thousands of entries fills.
// A command that needs the whole list calls finish() first.
class ChunkedFill
{
public:
    // add(from, to) puts the items from to to - 1 of the list being filled into the view.
    explicit ChunkedFill(std::function<void(qsizetype from, qsizetype to)> add);

    // Starts filling a list of count items; what is left of a list started before is dropped.
    void start(qsizetype count);
    // Adds every item still left, at once.
    void finish();
    // Drops the items still left.
    void cancel();

private:
    void addChunk();

    std::function<void(qsizetype, qsizetype)> m_add;
    QTimer m_timer;
    qsizetype m_next = 0;
    qsizetype m_count = 0;
};
