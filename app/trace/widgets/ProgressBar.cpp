/*
 * Draws a percentage bar by rendering the state to an image and copying that to the widget. The
 * setters write model_ and call Redraw, which copies it to drawn_ and asks for a paint when the
 * picture differs. Painting reads drawn_, so a new limit shows after the next Redraw.
 */
#include "app/trace/widgets/ProgressBar.h"

#include "app/core/Settings.h"
#include "platform/Units.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kBarFontPoints = 9;

QColor Colour(std::uint32_t bgr)
{
    const Rgb rgb = ColorFromBgr(bgr);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    QFont own = font();
    if (!Settings().UiFontName.isEmpty()) {
        own.setFamily(Settings().UiFontName);
    }
    own.setPointSize(kBarFontPoints);
    setFont(own);
    // Qt then skips erasing the background, which is sound because the picture covers the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Redraw();
}

void ProgressBar::setValue(double value)
{
    model_.Value = value;
    Redraw();
}

void ProgressBar::setPercent(double percent)
{
    model_.SetPercent(percent);
    Redraw();
}

void ProgressBar::setForeColor(std::uint32_t bgr)
{
    model_.ForeColor = bgr;
    Redraw();
}

void ProgressBar::setBackColor(std::uint32_t bgr)
{
    model_.BackColor = bgr;
    Redraw();
}

void ProgressBar::SetBarFont(const QFont& font)
{
    // Starts from the control's own font, so attributes not copied here, such as underline, stay.
    // Qt repaints after a font change without Redraw.
    QFont own = this->font();
    own.setFamily(font.family());
    own.setPointSizeF(font.pointSizeF());
    own.setBold(font.bold());
    own.setItalic(font.italic());
    setFont(own);
}

void ProgressBar::ReadProperties(const ControlProperties& store)
{
    ProgressBarModel read;
    read.Read(store);
    setForeColor(read.ForeColor);
    setBackColor(read.BackColor);
    model_.Min = read.Min;
    model_.Max = read.Max;
    model_.Value = read.Value;
}

// Paints again only when the picture changes: a long read moves the value every word.
void ProgressBar::Redraw()
{
    // Both bar widths use the present widget width, so resizing does not count as a change; Qt
    // repaints a resized widget itself.
    const bool changed = drawn_.Text() != model_.Text() || drawn_.BarWidth(width()) != model_.BarWidth(width()) ||
                         drawn_.ForeColor != model_.ForeColor || drawn_.BackColor != model_.BackColor;
    drawn_ = model_;
    if (changed) {
        update();
    }
}

QImage ProgressBar::Picture() const
{
    // A QImage without width or height is null and cannot be painted on.
    const int width = std::max(this->width(), 1);
    const int height = std::max(this->height(), 1);
    const QColor fore = Colour(drawn_.ForeColor);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Colour(drawn_.BackColor));

    QPainter painter(&image);
    painter.setFont(font());
    const QString text = drawn_.Text();
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    painter.setPen(fore);
    painter.drawText(QRect(width / 2 - w / 2, height / 2 - h / 2, w, h), Qt::AlignLeft | Qt::AlignTop, text);

    // Exclusive-or fill with fore XOR back: fore on the background, back on the text.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const int bar = drawn_.BarWidth(width);
    if (bar > 0) {
        // With fore 0x0000FF and back 0xFFFFFF the mask is 0xFFFF00: it turns 0xFFFFFF into
        // 0x0000FF and 0x0000FF into 0xFFFFFF. The final AND keeps the mask to the 24 colour bits.
        painter.fillRect(0, 0, bar, height, Colour((drawn_.ForeColor ^ drawn_.BackColor) & 0xFFFFFF));
    }
    return image;
}

void ProgressBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}
