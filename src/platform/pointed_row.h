#pragma once

#include <QAbstractItemView>
#include <QPoint>

// A list's commands act on the row under the pointer, or on none over blank space, never on one
// chosen earlier: the pointed row becomes the selected one. Tells whether a row was pointed at.
inline bool selectPointedRow(QAbstractItemView &view, QPoint inViewport)
{
    const QModelIndex pointed = view.indexAt(inViewport);
    if (!pointed.isValid()) {
        view.clearSelection();
        return false;
    }
    view.setCurrentIndex(pointed.siblingAtColumn(0));
    return true;
}
