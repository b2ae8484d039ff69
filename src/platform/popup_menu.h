#pragma once

#include <initializer_list>

class QMenu;
class QWidget;

struct PopupMenuItem
{
    const char *name; // nullptr for a separator
    const char *caption;
};

// A pop-up menu and its items, each named for the code and the tests that find it.
QMenu *popupMenu(QWidget *owner, const char *name, const char *title,
                 std::initializer_list<PopupMenuItem> items);
