/*
 * Paints a needle meter in layers: background, scale arc, ticks, needles and last the hub. Drawing
 * after the background is done in dial units, which DialToWidget maps to the widget's pixels, so
 * the needle tips can be taken from the meter as they are. The meter is held by reference and read
 * at each paint; whoever changes it has to call update(), as the dial does not notice by itself.
 */
#include "app/monitor/widgets/MeterDial.h"

#include "app/link/widgets/WaitingLook.h"
#include "app/monitor/MeterBoard.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kHalfSpan = 1000.0;
constexpr double kScaleRadius = 850.0;
constexpr double kHubRadius = 400.0;
constexpr double kStartDegrees = 225.0;
constexpr double kArcDegrees = 270.0;
constexpr int kTicks = 9;

// Angles run counter-clockwise from the right with y up. The scale starts at 225 degrees, which
// for radius 850 is about (-601, -601), the lower left.
QPointF OnCircle(double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return {radius * std::cos(a), radius * std::sin(a)};
}

}  // namespace

MeterDial::MeterDial(const Meter& meter, QWidget* parent) : QWidget(parent), meter_(meter)
{
    // Qt does not clear the widget beforehand, so paintEvent must cover every pixel; its fillRect
    // does that before the transform is set.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QTransform MeterDial::DialToWidget() const
{
    QTransform t;
    t.translate(width() / 2.0, height() / 2.0);
    // A point is scaled first and then moved to the middle, and the negative factor turns y
    // upwards. In a widget of 200 by 100 pixels (1000, 1000) becomes (200, 0), the top right
    // corner.
    t.scale(width() / (2.0 * kHalfSpan), -height() / (2.0 * kHalfSpan));
    return t;
}

void MeterDial::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face(255, 255, 192);
    p.fillRect(rect(), face);
    p.setTransform(DialToWidget());

    // The face: the grey scale arc, open at the bottom, with a green tick every eighth.
    QPen arc(QColor(0x80, 0x80, 0x80), 3.0);
    // A cosmetic pen keeps its width in pixels; otherwise the transform would shrink it along with
    // the dial units, and unevenly when the widget is not square.
    arc.setCosmetic(true);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    QPolygonF scale;
    for (int step = 0; step <= 270; ++step) {
        scale << OnCircle(kScaleRadius, kStartDegrees - kArcDegrees * step / 270.0);
    }
    p.drawPolyline(scale);
    QPen tick(QColor(0, 0xA0, 0), 2.0);
    tick.setCosmetic(true);
    p.setPen(tick);
    for (int i = 0; i < kTicks; ++i) {
        // Nine ticks bound eight steps of 33.75 degrees: tick 0 stands at 225, tick 4 at 90
        // (straight up) and tick 8 at -45.
        const double degrees = kStartDegrees - kArcDegrees * i / (kTicks - 1);
        p.drawLine(OnCircle(kScaleRadius - 90.0, degrees), OnCircle(kScaleRadius + 60.0, degrees));
    }
    // An empty dial ends here, without a hub. A state that is neither Empty nor Needles still gets
    // the hub below.
    if (meter_.Dial == DialState::Empty) {
        return;
    }
    if (meter_.Dial == DialState::Needles) {
        const auto ink = [this, &face](const QColor& colour) {
            return meter_.Waiting ? WaitingColour(colour, face) : colour;
        };
        QPen needle(ink(Qt::red), 2.0);
        needle.setCosmetic(true);
        if (meter_.RedNeedle) {
            p.setPen(needle);
            p.drawLine(meter_.MaxTip, QPointF(0, 0));
        }
        needle.setColor(ink(Qt::black));
        p.setPen(needle);
        p.drawLine(meter_.NowTip, QPointF(0, 0));
    }
    // Drawn after the needles so that it covers their inner ends, which run to the pivot.
    QPen rim(QColor(255, 255, 0), 1.0);
    rim.setCosmetic(true);
    p.setPen(rim);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
}
