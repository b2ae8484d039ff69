/*
 * Makes a push button that its parent owns and deletes, reading the caption, name and tip as
 * UTF-8; showing it is left to the parent or caller.
 */
#include "notes/notebook_button.h"

#include <QPushButton>

QPushButton *notebookButton(QWidget *parent, const char *name, const char *caption, const char *tip,
                            const QRect &place)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setGeometry(place);
    return button;
}
