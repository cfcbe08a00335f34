/*
 * Records an image into a picture, one unit to a pixel; a null image gives an empty one.
 */
#include "grid/PagePicture.h"

#include <QImage>
#include <QPainter>

PagePicture PictureOfImage(const QImage& image)
{
    PagePicture picture;
    picture.Size = QSizeF(image.size());
    if (!image.isNull()) {
        // The painter's scope ends the recording before the picture is returned.
        QPainter painter(&picture.Drawing);
        painter.drawImage(QPointF(0, 0), image);
    }
    return picture;
}
