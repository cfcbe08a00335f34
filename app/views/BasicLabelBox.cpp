/*
 * Limits each coordinate separately; the max with 0 comes last, so oversized text starts at the
 * edge.
 */
#include "app/views/BasicLabelBox.h"

#include <algorithm>

QRectF BasicLabelBox(QPointF place, QSizeF text, QSizeF picture)
{
    const double x = std::max(0.0, std::min(place.x(), picture.width() - text.width()));
    const double y = std::max(0.0, std::min(place.y(), picture.height() - text.height()));
    return {QPointF(x, y), text};
}
