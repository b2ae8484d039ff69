#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// What the user reads when the pointer rests at `at` on `control`: the tip Qt shows on the help
// event such a rest brings, or an empty text when none shows.
inline QString shownToolTip(QWidget &control, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &rest);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

inline QString shownToolTip(QWidget &control)
{
    return shownToolTip(control, control.rect().center());
}
