/*
 * Keeps the order as a list of ids and the rows in a hash by id, so a row's position can shift
 * while its id stays. Each edit finishes both containers before it emits its signal, so a slot
 * reading the list finds them in step.
 */
#include "reminders/reminder_list.h"

const ReminderRow *ReminderList::find(Id id) const
{
    const auto row = m_rows.constFind(id);
    return row == m_rows.cend() ? nullptr : &row.value();
}

QList<ReminderRow> ReminderList::rows() const
{
    QList<ReminderRow> result;
    result.reserve(m_order.size());
    for (const Id id : m_order)
        result.append(m_rows.value(id));
    return result;
}

ReminderList::Id ReminderList::create(ReminderRow row)
{
    row.xh = QString::number(m_order.size() + 1);
    return insertAtTop(row);
}

ReminderList::Id ReminderList::replace(Id id, const ReminderRow &row)
{
    // Added before the removal, so both rows stand for a moment: an old row at position 2 is
    // reported as removed from 3.
    const Id added = insertAtTop(row);
    remove(id);
    return added;
}

bool ReminderList::update(Id id, const ReminderRow &row)
{
    const auto found = m_rows.find(id);
    if (found == m_rows.end())
        return false;
    found.value() = row;
    Q_EMIT changed(m_order.indexOf(id));
    return true;
}

bool ReminderList::remove(Id id)
{
    if (!m_rows.remove(id))
        return false;
    const qsizetype position = m_order.indexOf(id);
    m_order.remove(position);
    Q_EMIT removed(position);
    return true;
}

void ReminderList::reset(const QList<ReminderRow> &rows)
{
    // m_nextId runs on through a reset, so an id held from before finds nothing instead of a new
    // row.
    m_order.clear();
    m_rows.clear();
    m_order.reserve(rows.size());
    m_rows.reserve(rows.size());
    for (const ReminderRow &row : rows) {
        m_order.append(m_nextId);
        m_rows.insert(m_nextId++, row);
    }
    Q_EMIT wasReset();
}

ReminderList::Id ReminderList::insertAtTop(const ReminderRow &row)
{
    const Id id = m_nextId++;
    m_order.prepend(id);
    m_rows.insert(id, row);
    Q_EMIT inserted(0);
    return id;
}
