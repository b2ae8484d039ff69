#pragma once

#include <QPixmap>

class QWidget;

// The shipped pictures come in two sizes: "name.png" (or "name.gif") and, drawn at twice the size
// beside it, "name@2x.png". Where the widget has more than one device pixel to the pixel, the
// larger one is read and marked as such, so that it takes the plain one's place at the same
// logical size instead of being scaled up. Null when neither can be read.
QPixmap shippedPicture(const QString &path, const QWidget &widget);
