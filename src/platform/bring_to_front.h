#pragma once

#include <QWidget>

// A window that is open already, asked for again: it comes to the front with the focus, instead
// of a second one opening beside it.
inline void bringToFront(QWidget &window)
{
    window.raise();
    window.activateWindow();
}
