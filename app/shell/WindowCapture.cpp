#include "app/shell/WindowCapture.h"

#include "platform/Units.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QImage GrabFormArea(QWidget& form, const QSizeF& twips)
{
    const double dpi = form.logicalDpiX();
    const QSize size(TwipsToPixels(twips.width(), dpi), TwipsToPixels(twips.height(), dpi));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QRect shown = QRect(QPoint(0, 0), size).intersected(form.rect());
    if (!shown.isEmpty()) {
        QPainter painter(&picture);
        painter.drawPixmap(shown, form.grab(shown));
    }
    return picture;
}

QImage GrabWholeWindow(QWidget& form)
{
    if (form.width() <= 0 || form.height() <= 0) {
        return {};
    }
    QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    return picture;
}
