/*
 * Paints the percentage text into an image first and then lays the bar over it with an inverting
 * raster operation, so one pass gives both colours of the text.
 */
#include "app/core/widgets/PercentBar.h"

#include "app/core/WindowHelpers.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

void DrawPercentBar(QLabel& box, double fraction, bool complete)
{
    const QColor fore(0, 0, 128);
    const QColor back(Qt::white);
    const int width = box.width();
    const int height = box.height();
    // At least 1 by 1, since a painter cannot work on an empty image.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(back);

    const QString text = QString::number(PercentBarValue(fraction, complete)) + QLatin1Char('%');
    QPainter painter(&image);
    painter.setFont(box.font());
    const QFontMetrics metrics(box.font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const int x = static_cast<int>(std::lround(width / 2.0 - w / 2.0));
    const int y = static_cast<int>(std::lround(height / 2.0 - h / 2.0));
    painter.fillRect(x, y, w, h, back);
    painter.setPen(fore);
    painter.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, text);

    // The result is (not source) xor destination: the dark blue turns white into dark blue and
    // dark blue into white. A white source changes nothing, so at fraction 0 the picture stays as
    // drawn.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (fraction > 0) {
        painter.fillRect(0, 0, static_cast<int>(width * fraction), height, fore);
    } else {
        painter.fillRect(0, 0, width, height, back);
    }
    painter.end();
    box.setPixmap(QPixmap::fromImage(image));
    box.repaint();
}
