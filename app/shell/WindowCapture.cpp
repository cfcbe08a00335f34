#include "app/shell/WindowCapture.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr int kMinimumMargin = 4;  // pixels beyond the controls, so their outer edges print

}  // namespace

PagePicture DrawWindow(QWidget& window)
{
    PagePicture picture;
    if (window.width() <= 0 || window.height() <= 0) {
        return picture;
    }
    QSize size = window.size();
    // The controls of a window on the screen are where it shows them.
    if (const QRect controls = window.childrenRect(); window.isVisible() && !controls.isEmpty()) {
        const int margin = std::max({kMinimumMargin, controls.left(), controls.top()});
        size = size.boundedTo(QSize(controls.right() + 1 + margin, controls.bottom() + 1 + margin));
    }
    picture.Size = QSizeF(size);
    window.render(&picture.Drawing, QPoint(), QRegion(QRect(QPoint(0, 0), size)),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    picture.Drawing.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}
