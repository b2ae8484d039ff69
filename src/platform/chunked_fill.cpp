#include "platform/chunked_fill.h"

#include <algorithm>

namespace {

// Well under the 100 ms a user notices, on a slow machine too: a list item takes microseconds.
constexpr qsizetype ChunkSize = 1000;

} // namespace

ChunkedFill::ChunkedFill(std::function<void(qsizetype from, qsizetype to)> add) : m_add(std::move(add))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { addChunk(); });
}

void ChunkedFill::start(qsizetype count)
{
    cancel();
    m_count = count;
    addChunk();
}

void ChunkedFill::finish()
{
    m_timer.stop();
    if (m_next < m_count)
        m_add(m_next, m_count);
    cancel();
}

void ChunkedFill::cancel()
{
    m_timer.stop();
    m_next = m_count = 0;
}

void ChunkedFill::addChunk()
{
    const qsizetype from = m_next;
    m_next = std::min(m_count, from + ChunkSize);
    if (from < m_next)
        m_add(from, m_next);
    if (m_next < m_count)
        m_timer.start();
}
