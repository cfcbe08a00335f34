// Where a label of a Basic Settings 1 picture is written, in the picture's own units:
// at its place, as large as its text, moved in from the picture's right and lower
// edges (and then its left and upper ones) so the whole text lies inside the picture.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

[[nodiscard]] QRectF BasicLabelBox(QPointF place, QSizeF text, QSizeF picture);
