#pragma once

#include <QObject>

// The child of the given kind and object name, the way a test finds a control; a test whose
// control is missing stops at once, naming it.
template <class T> T *namedChild(const QObject &parent, const QString &name)
{
    T *child = parent.findChild<T *>(name);
    if (!child)
        qFatal("%s holds no %s named %s", qPrintable(parent.objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return child;
}
