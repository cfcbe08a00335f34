// Where a picture goes inside a box on a page: as large as the box allows with its
// proportions kept, anchored at the box's top-left corner (not centred).
#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

// The picture's place; nothing for a picture without width or height.
[[nodiscard]] std::optional<QRectF> FitImageInBox(const QSizeF& picture, const QRectF& box);
