/*
 * Draws the diagram's drive, brake-unit and application pictures from plain painter shapes. The
 * two entry points that take a number check it, then pick a drawing function from a table. Drive
 * pictures use the diagram's coordinates directly, while application pictures are drawn on a 1000
 * x 1000 field scaled into the caller's box. The helpers change the brush and leave it changed, so
 * each entry point saves the painter, sets the outline pen and restores the painter at the end.
 */
#include "app/views/BasicPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// Where the drive, the supply and the motor stand in every drive picture.
const QRectF kDrive(150, 700, 600, 1200);
const QRectF kMotor(1300, 1350, 550, 450);
// The vertical middle of the motor: 1350 + 450 / 2. The shaft and the motor wires are both centred
// on it.
constexpr double kWireY = 1575;
constexpr double kPen = 18;

void Box(QPainter& p, const QRectF& r, const QColor& fill)
{
    p.setBrush(fill);
    p.drawRoundedRect(r, 40, 40);
}

// Everything is placed relative to `drive`, so the panel follows a smaller body. The last button
// ends 465 units from the left edge, which still fits the 480-unit body of Compact.
void Panel(QPainter& p, const QRectF& drive)
{
    p.setBrush(QColor(40, 60, 90));
    p.drawRect(QRectF(drive.left() + 120, drive.top() + 150, drive.width() - 240, 260));
    p.setBrush(QColor(200, 200, 200));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(drive.left() + 180 + i * 120, drive.top() + 560), 45, 45);
    }
}

void Grill(QPainter& p, const QRectF& drive, int fans)
{
    for (int f = 0; f < fans; ++f) {
        // Spreads the fans evenly about the drive's centre, 260 units apart: one fan has offset 0,
        // two have -130 and +130. With a radius of 110, that leaves 40 units between two fans.
        const QPointF c(drive.center().x() + (f - (fans - 1) / 2.0) * 260, drive.bottom() - 230);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 110, 110);
        p.drawLine(c - QPointF(110, 0), c + QPointF(110, 0));
        p.drawLine(c - QPointF(0, 110), c + QPointF(0, 110));
    }
}

// The three supply wires leave the drive near its right edge, clear of the voltage
// label that stands at the picture's left edge.
void Supply(QPainter& p)
{
    // The wires run at x 600, 660 and 720, and the bar beneath them reaches from 540 to 780.
    // WithReactor's block depends on these positions.
    const double x = kDrive.right() - 150;
    for (int i = 0; i < 3; ++i) {
        const double lx = x + i * 60;
        p.drawLine(QPointF(lx, kDrive.bottom()), QPointF(lx, 2350));
    }
    p.drawLine(QPointF(x - 60, 2350), QPointF(x + 180, 2350));
}

void Motor(QPainter& p)
{
    p.setBrush(QColor(150, 170, 200));
    p.drawRoundedRect(kMotor, 60, 60);
    for (int i = 1; i < 5; ++i) {
        const double x = kMotor.left() + i * kMotor.width() / 5;
        p.drawLine(QPointF(x, kMotor.top() + 40), QPointF(x, kMotor.bottom() - 40));
    }
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(kMotor.right(), kWireY - 40, 260, 80));
    p.drawRect(QRectF(kMotor.left() + 150, kMotor.bottom(), 250, 80));
}

void Wires(QPainter& p, const QRectF& drive)
{
    for (int i = -1; i <= 1; ++i) {
        p.drawLine(QPointF(drive.right(), kWireY + i * 60), QPointF(kMotor.left(), kWireY + i * 60));
    }
}

// The drive pictures differ in the drive: its size, panel, fans and option card.
void Standard(QPainter& p)
{
    Box(p, kDrive, QColor(225, 225, 215));
    Panel(p, kDrive);
    Grill(p, kDrive, 1);
}

void Compact(QPainter& p)
{
    // Narrower by 60 on both sides and 200 lower at the top, but with the same bottom edge, where
    // the supply wires begin.
    const QRectF drive = kDrive.adjusted(60, 200, -60, 0);
    Box(p, drive, QColor(230, 230, 230));
    Panel(p, drive);
}

void WithReactor(QPainter& p)
{
    Standard(p);
    p.setBrush(QColor(120, 90, 60));
    // Spans x 570 to 870, which covers all three supply wires; it hides them only because Supply
    // has already been drawn.
    p.drawRect(QRectF(kDrive.right() - 180, 2000, 300, 180));  // on the supply wires
}

void WithOptionCard(QPainter& p)
{
    Standard(p);
    p.setBrush(QColor(60, 140, 80));
    p.drawRect(QRectF(kDrive.right() - 180, kDrive.top() + 700, 140, 300));
}

void SinglePhase(QPainter& p)
{
    Compact(p);
    p.setBrush(QColor(240, 210, 120));
    p.drawRect(QRectF(kDrive.left() + 80, kDrive.top() + 250, 120, 120));
}

void Large(QPainter& p)
{
    // Only the body grows. The panel and the fans are placed from kDrive, so they keep the size
    // and height they have in Standard.
    Box(p, kDrive.adjusted(-60, -120, 60, 0), QColor(210, 215, 225));
    Panel(p, kDrive);
    Grill(p, kDrive, 2);
}

using Drawing = void (*)(QPainter&);
// The position in this table is the picture index. Raising kDrivePictures without adding an entry
// would leave a null function pointer that DrawDrivePicture would call.
constexpr std::array<Drawing, kDrivePictures> kDrives = {Standard,       Compact,     WithReactor,
                                                         WithOptionCard, SinglePhase, Large};

// The application pictures, each in a box of 1000 x 1000 units.
void Horizontal(QPainter& p)
{
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(50, 560, 900, 80));
    p.setBrush(QColor(230, 160, 60));
    p.drawRect(QRectF(350, 360, 300, 200));
    for (const double x : {120.0, 320.0, 520.0, 720.0, 880.0}) {
        p.drawEllipse(QPointF(x, 700), 60, 60);
    }
    p.drawLine(QPointF(700, 460), QPointF(900, 460));
    p.drawLine(QPointF(850, 420), QPointF(900, 460));
    p.drawLine(QPointF(850, 500), QPointF(900, 460));
}

void Running(QPainter& p)
{
    p.setBrush(QColor(90, 140, 210));
    p.drawRoundedRect(QRectF(150, 300, 700, 350), 60, 60);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(300, 700), 100, 100);
    p.drawEllipse(QPointF(700, 700), 100, 100);
    p.drawLine(QPointF(50, 820), QPointF(950, 820));
}

void Lift(QPainter& p)
{
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(QPointF(500, 150), 110, 110);
    p.drawLine(QPointF(390, 150), QPointF(390, 600));
    p.drawLine(QPointF(610, 150), QPointF(610, 450));
    p.setBrush(QColor(230, 160, 60));
    p.drawRect(QRectF(290, 600, 200, 300));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(540, 450, 140, 200));
}

void FanPump(QPainter& p)
{
    p.setBrush(QColor(200, 220, 240));
    p.drawEllipse(QPointF(500, 500), 380, 380);
    p.setBrush(QColor(70, 110, 170));
    for (int i = 0; i < 4; ++i) {
        // Each blade starts from the unrotated painter, giving angles of 20, 110, 200 and 290
        // degrees; without the save and restore the moves and turns would add up.
        p.save();
        p.translate(500, 500);
        p.rotate(90.0 * i + 20.0);
        p.drawEllipse(QRectF(40, -70, 300, 140));
        p.restore();
    }
    // The hub comes last: the blades begin 40 units from the centre, and its radius of 60 covers
    // their inner ends.
    p.drawEllipse(QPointF(500, 500), 60, 60);
}

// Ordered by picture number, starting at kFirstApplicationPicture.
constexpr std::array<Drawing, kApplicationPictures> kApplications = {Horizontal, Running, Lift, FanPump};

QPen Outline()
{
    QPen pen(Qt::black);
    pen.setWidthF(kPen);
    return pen;
}

}  // namespace

void DrawDrivePicture(QPainter& painter, int index)
{
    if (index < 0 || index >= kDrivePictures) {
        return;
    }
    painter.save();
    painter.setPen(Outline());
    // Supply and motor wires go first so that the drive body covers their ends; the body of Large
    // reaches 60 units over the motor wires.
    Supply(painter);
    Wires(painter, kDrive);
    kDrives[static_cast<std::size_t>(index)](painter);
    Motor(painter);
    painter.restore();
}

void DrawBrakeUnitPicture(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setPen(Outline());
    painter.setBrush(QColor(245, 235, 200));
    painter.drawRect(box);
    QPainterPath zigzag;
    const double y = box.center().y();
    // For a box 360 wide the step is 45. The line starts 22.5 from the left and advances 39.375
    // per point, so its seventh and last point lies at 298.125. Odd points go up and even ones
    // down by a quarter of the height.
    const double step = box.width() / 8;
    zigzag.moveTo(box.left() + step / 2, y);
    for (int i = 1; i < 8; ++i) {
        zigzag.lineTo(box.left() + step / 2 + i * step * 7 / 8, y + (i % 2 == 1 ? -1 : 1) * box.height() / 4);
    }
    // drawPath fills with the current brush, which would colour the areas enclosed by the zigzag.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(zigzag);
    painter.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.left(), box.bottom() + 200));
    painter.restore();
}

bool DrawApplicationPicture(QPainter& painter, int number, const QRectF& box)
{
    // 6957 gives index 2, Lift. The 0 that hides the picture gives a negative index and so returns
    // false.
    const int index = number - kFirstApplicationPicture;
    if (index < 0 || index >= kApplicationPictures) {
        return false;
    }
    painter.save();
    // Moving before scaling keeps the offset in the caller's units. A box of 1100 x 1100 gives a
    // factor of 1.1, which also widens the outline from 18 to 19.8.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 1000.0, box.height() / 1000.0);
    painter.setPen(Outline());
    kApplications[static_cast<std::size_t>(index)](painter);
    painter.restore();
    return true;
}
