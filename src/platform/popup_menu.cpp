/*
 * Builds a menu from a table of items, kept in their order; a non-null owner is its Qt parent and
 * deletes it.
 */
#include "platform/popup_menu.h"

#include <QMenu>

QMenu *popupMenu(QWidget *owner, const char *name, const char *title,
                 std::initializer_list<PopupMenuItem> items)
{
    QMenu *menu = new QMenu(QString::fromUtf8(title), owner);
    menu->setObjectName(QString::fromUtf8(name));
    for (const PopupMenuItem &item : items) {
        // The null name alone makes the separator, so its caption is never read.
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
    }
    return menu;
}
