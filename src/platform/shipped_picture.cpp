#include "platform/shipped_picture.h"

#include <QFileInfo>
#include <QWidget>

namespace {

// The larger picture is a PNG whatever the plain one is: the logos are GIFs, whose pixels are
// either opaque or clear, and smooth edges are what the larger size is for.
QString doubleSizePath(const QString &path)
{
    const QFileInfo file(path);
    return file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.png");
}

} // namespace

QPixmap shippedPicture(const QString &path, const QWidget &widget)
{
    QPixmap picture;
    if (widget.devicePixelRatioF() > 1 && picture.load(doubleSizePath(path))) {
        picture.setDevicePixelRatio(2);
        return picture;
    }
    picture.load(path);
    return picture;
}
