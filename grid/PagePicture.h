// A picture for a printed page: drawing commands over an area of a size in their own
// units (a window's pixels), kept as drawn so that its texts stay texts on the page.
#pragma once

#include <QPicture>
#include <QSizeF>

class QImage;

struct PagePicture {
    QPicture Drawing = QPicture();
    QSizeF Size;

    // True for a picture without width or height.
    [[nodiscard]] bool IsEmpty() const { return !(Size.width() > 0 && Size.height() > 0); }
};

// The image as a picture of its pixel size.
[[nodiscard]] PagePicture PictureOfImage(const QImage& image);
