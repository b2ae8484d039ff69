#pragma once

#include <QString>

// A control made with its object name in one expression: the name is how tests and the program
// find it again.
template <class Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromUtf8(name));
    return control;
}
