#include "app/shell/WindowCapture.h"

#include <QWidget>

PagePicture DrawWholeWindow(QWidget& window)
{
    PagePicture picture;
    if (window.width() <= 0 || window.height() <= 0) {
        return picture;
    }
    picture.Size = QSizeF(window.size());
    window.render(&picture.Drawing, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    picture.Drawing.setBoundingRect(QRect(QPoint(0, 0), window.size()));
    return picture;
}
