#pragma once

#include <QIcon>
#include <QPixmap>

// For the dialogs that show no icon: an empty icon would fall back to the application's, a
// transparent one leaves the title bar bare.
inline QIcon noWindowIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}
