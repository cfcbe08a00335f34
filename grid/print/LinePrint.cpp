/*
 * Measures a printer's page for a line document and later draws the finished document's pages.
 * Both halves build their own PrintDevice and take the font through PrintFont, so text is drawn
 * with the widths it was measured with as long as the printer's settings and the font stay the
 * same in between. Positions stay in twips until just before an item is drawn.
 */
#include "grid/print/LinePrint.h"

#include "grid/print/PrintDevice.h"
#include "grid/print/PrintFont.h"
#include "grid/print/PrintJob.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

// The picture scaled into the target rectangle, nothing of it outside. A picture plays
// at its own size on any device (its units are pixels of its resolution), so the
// device's resolution is taken out of the scale.
void DrawPicture(QPainter& painter, const QRectF& target, const PagePicture& picture)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.Size.width(), target.height() / picture.Size.height());
    // Clipped while the units are still those of picture.Size; after the next scale the same
    // rectangle would cover another area.
    painter.setClipRect(QRectF(QPointF(0, 0), picture.Size));
    const QPaintDevice& device = *painter.device();
    painter.scale(double(picture.Drawing.logicalDpiX()) / device.logicalDpiX(),
                  double(picture.Drawing.logicalDpiY()) / device.logicalDpiY());
    painter.drawPicture(QPointF(0, 0), picture.Drawing);
    painter.restore();
}

}  // namespace

LineDocument NewLineDocument(QPrinter& printer, const QFont& font)
{
    const PrintDevice device(printer);
    const QFontMetricsF metrics(PrintFont(font), &printer);
    const LinePageMetrics page{device.Area().width(), device.Area().height(), device.ToTwips(metrics.lineSpacing())};
    // Both are captured by copy, so the measure stays valid after this function has returned.
    return LineDocument(
        page, [device, metrics](const QString& text) { return device.ToTwips(metrics.horizontalAdvance(text)); });
}

PrintOutcome PrintLineDocument(QPrinter& printer, const QFont& font, const LineDocument& document)
{
    PrintJob job(printer);
    if (!job.Begin()) {
        return PrintOutcome::Failed;
    }
    QPainter& painter = job.Painter();
    const PrintDevice device(printer);
    const QFont print = PrintFont(font);
    painter.setFont(print);
    painter.setPen(QPen(Qt::black, 0));
    const double ascent = QFontMetricsF(print, &printer).ascent();
    const auto at = [&device](const QPointF& twips) {
        return QPointF(device.ToDevice(twips.x()), device.ToDevice(twips.y()));
    };
    bool first = true;
    for (const LinePage& page : document.Pages()) {
        // The painter's start opens the first page, so a new one is asked for only before later
        // pages. A refusal leaves the job unfinished, and its destructor cleans up.
        if (!first && !printer.newPage()) {
            return PrintOutcome::Failed;
        }
        first = false;
        for (const LineItem& item : page) {
            switch (item.Type) {
            case LineItem::Kind::Text:
                // At is the top left of the text while drawText wants the baseline; ascent is
                // already in device units, so it is added after the conversion.
                painter.drawText(at(item.At) + QPointF(0, ascent), item.Text);
                break;
            case LineItem::Kind::Rule:
                painter.drawLine(at(item.At), at(item.At + QPointF(item.Length, 0)));
                break;
            case LineItem::Kind::Picture:
                DrawPicture(painter, QRectF(at(item.At), at(item.At + QPointF(item.Size.width(), item.Size.height()))),
                            item.Picture);
                break;
            }
        }
    }
    return job.Finish() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
