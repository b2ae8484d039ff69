#include "downloads/transfer_rate.h"

namespace {

// The span the speed is measured over.
constexpr qint64 WindowMs = 3000;

} // namespace

void TransferRate::note(const QDateTime &at, qint64 receivedBytes)
{
    m_notes.append({at, receivedBytes});
    // Keep one note older than the span, so that the span is always covered whole.
    while (m_notes.size() > 2 && m_notes.at(1).at.msecsTo(at) >= WindowMs)
        m_notes.removeFirst();
}

double TransferRate::bytesPerSecond() const
{
    if (m_notes.size() < 2)
        return 0;
    const Note &first = m_notes.constFirst();
    const Note &last = m_notes.constLast();
    const qint64 ms = first.at.msecsTo(last.at);
    if (ms <= 0)
        return 0;
    return double(last.bytes - first.bytes) * 1000 / double(ms);
}
