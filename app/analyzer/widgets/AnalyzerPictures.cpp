/*
 * Draws its two pictures with QPainter onto transparent pixmaps and returns them by value, so no
 * image files are needed. Shapes are placed as fractions of the requested side, width or height
 * and scale with it; in the machine picture the pen widths, corner rounding and arrowheads are
 * fixed pixel sizes instead. Later shapes cover earlier ones, so the order of the drawing calls is
 * part of the picture.
 */
#include "app/analyzer/widgets/AnalyzerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// A new QPixmap holds undefined pixels, so it is filled before anything is painted on it.
QPixmap Blank(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// An arc arrow around `centre`, from `start` degrees over `span` (counter-clockwise
// when positive), its head at the end.
void ArcArrow(QPainter& p, QPointF centre, double radius, double start, double span)
{
    // Qt measures arc angles from three o'clock, counter-clockwise, inside the box that encloses
    // the whole circle.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    p.drawPath(arc);
    const double end = qDegreesToRadians(start + span);
    // Screen y grows downwards, hence the minus before the sine: an angle of 90 degrees must lie
    // above the centre.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const double sense = span > 0 ? 1.0 : -1.0;
    // Unit vector of travel at the arc's end. With start 97 and span -62 the arc ends at 35
    // degrees and `along` is about (0.57, 0.82), right and down, which is clockwise on screen.
    const QPointF along(-std::sin(end) * sense, -std::cos(end) * sense);
    const QPointF across(-along.y(), along.x());
    const double size = 8.0;
    const QPolygonF head{tip + along * 2.0, tip - along * size + across * (size / 2),
                         tip - along * size - across * (size / 2)};
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

QPixmap CautionPicture(int side)
{
    QPixmap picture = Blank(side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin of 6% leaves room for half the outline, 3.5%, so the round corners are not cut
    // off at the edge.
    const double m = side * 0.06;
    QPolygonF triangle{QPointF(side / 2.0, m), QPointF(side - m, side - m), QPointF(m, side - m)};
    p.setPen(QPen(Qt::black, side * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 0));
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double w = side * 0.1;
    // The bar ends at 67% of the height and the dot below spans 71% to 83%, which leaves a gap
    // between them.
    p.drawRoundedRect(QRectF(side / 2.0 - w / 2, side * 0.34, w, side * 0.33), w / 3, w / 3);
    p.drawEllipse(QPointF(side / 2.0, side * 0.77), w * 0.6, w * 0.6);
    return picture;
}

QPixmap OscillatingMachinePicture(int width, int height)
{
    QPixmap picture = Blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double axis = height * 0.55;
    // Motor body with its fins and terminal box.
    const QRectF motor(width * 0.05, axis - height * 0.2, width * 0.38, height * 0.4);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(70, 110, 170));
    p.drawRoundedRect(motor, 4, 4);
    p.setPen(QPen(QColor(30, 60, 110), 1.2));
    // Five fins divide the body into six equal fields.
    for (int k = 1; k < 6; ++k) {
        const double x = motor.left() + motor.width() * k / 6.0;
        p.drawLine(QPointF(x, motor.top() + 4), QPointF(x, motor.bottom() - 4));
    }
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(110, 140, 190));
    p.drawRect(QRectF(motor.left() + motor.width() * 0.3, motor.top() - height * 0.08, motor.width() * 0.35,
                      height * 0.08));
    // Shaft, coupling and the machine's load.
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(motor.right(), axis - height * 0.03, width * 0.2, height * 0.06));
    p.drawRect(QRectF(motor.right() + width * 0.08, axis - height * 0.07, width * 0.05, height * 0.14));
    const QPointF load(width * 0.78, axis);
    // The smaller limit wins: at 200 by 150 the radius is min(34, 45) = 34, and the arrows at 1.2
    // times that still fit beside the load.
    const double r = std::min(width * 0.17, height * 0.3);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(load, r, r);
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(load, r * 0.25, r * 0.25);
    // Base.
    p.setBrush(QColor(150, 120, 80));
    p.drawRect(QRectF(width * 0.03, motor.bottom(), width * 0.94, height * 0.06));
    // Forward and reverse rotation.
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The arcs start 7 degrees past the top on opposite sides and cross there, ending at 35 and
    // 145 degrees.
    ArcArrow(p, load, r * 1.2, 97, -62);
    ArcArrow(p, load, r * 1.2, 83, 62);
    return picture;
}
