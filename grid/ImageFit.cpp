/*
 * Compares the proportions of picture and box to find which side limits the size.
 */
#include "grid/ImageFit.h"

std::optional<QRectF> FitImageInBox(const QSizeF& picture, const QRectF& box)
{
    if (!(picture.width() > 0) || !(picture.height() > 0) || !(box.height() > 0)) {
        return std::nullopt;
    }
    const double ratioPicture = picture.width() / picture.height();
    const double ratioBox = box.width() / box.height();
    // A 200 by 100 picture in a 100 by 100 box has ratio 2 against 1, so the width limits it and
    // it becomes 100 by 50.
    if (ratioPicture >= ratioBox) {
        return QRectF(box.topLeft(), QSizeF(box.width(), box.width() / ratioPicture));
    }
    return QRectF(box.topLeft(), QSizeF(box.height() * ratioPicture, box.height()));
}
