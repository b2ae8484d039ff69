#pragma once

#include "reminders/reminder_row.h"

#include <QHash>
#include <QList>
#include <QObject>

// The reminder list, top to bottom. Every row has an identity of its own for as long as it is in
// the list, so that a dialog or a pop-up finds the row it was opened for wherever it stands by
// then, or learns it is gone. Views follow the list through its signals.
class ReminderList final : public QObject
{
    Q_OBJECT
public:
    using Id = quint64;

    qsizetype size() const { return m_order.size(); }
    bool isEmpty() const { return m_order.isEmpty(); }
    Id idAt(qsizetype position) const { return m_order[position]; }
    const ReminderRow &at(qsizetype position) const { return m_rows.find(m_order[position]).value(); }
    // The row of that identity, or nothing once it has left the list.
    const ReminderRow *find(Id id) const;
    // The identities from top to bottom.
    QList<Id> ids() const { return m_order; }
    QList<ReminderRow> rows() const;

    // A new reminder goes on top, numbered one past the rows the list holds.
    Id create(ReminderRow row);
    // The row goes on top as a new one and the row id stands for leaves the list, when it is still
    // there.
    Id replace(Id id, const ReminderRow &row);
    // The row keeps its place and identity with these contents; false when it had left the list.
    bool update(Id id, const ReminderRow &row);
    // False when the row had left the list already.
    bool remove(Id id);
    // The list becomes these rows, or none.
    void reset(const QList<ReminderRow> &rows = {});

Q_SIGNALS:
    void inserted(qsizetype position);
    void removed(qsizetype position);
    void changed(qsizetype position);
    void wasReset();

private:
    Id insertAtTop(const ReminderRow &row);

    QList<Id> m_order;
    QHash<Id, ReminderRow> m_rows;
    Id m_nextId = 1;
};
