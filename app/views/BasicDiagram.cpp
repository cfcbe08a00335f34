/*
 * Paints two pictures in fixed logical coordinates that the painter stretches to the widget's
 * pixel size. The setters only store state and ask for a repaint. The next paintEvent sets up the
 * mapping and the font, then calls the subclass's Draw, which reads that state. Label texts sit in
 * a map shared by both pictures' drawing code, and a label with no entry is drawn as empty text.
 * Within a Draw, later calls paint over earlier ones, so their order matters.
 */
#include "app/views/BasicDiagram.h"

#include "app/views/BasicLabelBox.h"
#include "app/views/BasicPictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kTextHeight = 150;
const QRectF kUnitPicture(864, 1044, 360, 240);
const QRectF kApplicationBox(1995, 0, 1300, 1300);
const QPointF kModelLabel(100, 150);
const QPointF kMotorLabel(1450, 792);

// Label positions in diagram units.
struct Place {
    BasicLabel Label;
    double X;
    double Y;
};
// The Application label is absent here because Draw writes it only together with an application
// picture.
constexpr Place kDiagramPlaces[] = {{BasicLabel::Poles, 1440, 1152},
                                    {BasicLabel::Kw, 1332, 972},
                                    {BasicLabel::Unit, 864, 650},
                                    {BasicLabel::Voltage, 0, 2100}};
constexpr Place kGraphPlaces[] = {
    {BasicLabel::Speed, 0, 346}, {BasicLabel::AccelTime, 790, 1348}, {BasicLabel::DecelTime, 2976, 1348}};

// The text in the painter's font on a picture of `logical` units, its top left at
// (x, y) where the picture has room for all of it.
void DrawText(QPainter& painter, QSizeF logical, double x, double y, const QString& text)
{
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;
    // The font's pixel size is set in logical units, so the measured size is in logical units too
    // and can be compared with `logical`.
    const QSizeF size = QFontMetricsF(painter.font(), painter.device()).boundingRect(QRectF(), kFlags, text).size();
    painter.drawText(BasicLabelBox(QPointF(x, y), size, logical), kFlags, text);
}

}  // namespace

LogicalPicture::LogicalPicture(QSizeF logical, QWidget* parent) : QWidget(parent), logical_(logical)
{
    // Without a click focus policy a click would never reach focusInEvent, and FocusTaken would
    // not be emitted.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void LogicalPicture::SetLabel(BasicLabel label, const QString& text)
{
    labels_[label] = text;
    update();
}

QString LogicalPicture::Label(BasicLabel label) const
{
    // A lookup with find keeps this const; operator[] would insert an empty entry for each unset
    // label.
    const auto it = labels_.find(label);
    return it == labels_.end() ? QString() : it->second;
}

void LogicalPicture::Text(QPainter& painter, BasicLabel label, double x, double y) const
{
    DrawText(painter, logical_, x, y, Label(label));
}

void LogicalPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width and height scale independently, so the aspect ratio follows the widget. On a 396 x 252
    // widget the 3960 x 2520 diagram is drawn at a tenth of its units.
    painter.setWindow(0, 0, static_cast<int>(logical_.width()), static_cast<int>(logical_.height()));
    painter.setViewport(rect());
    QFont font = painter.font();
    // 150 x 0.8 gives 120 logical units; the painter's mapping applies to text as well, so labels
    // grow and shrink with the picture.
    font.setPixelSize(static_cast<int>(kTextHeight * 0.8));
    painter.setFont(font);
    Draw(painter);
}

void LogicalPicture::focusInEvent(QFocusEvent* event)
{
    // The base class handles the event first, because a slot on FocusTaken may move the focus away
    // at once.
    QWidget::focusInEvent(event);
    emit FocusTaken();
}

BasicDiagram::BasicDiagram(QWidget* parent) : LogicalPicture(QSizeF(3960, 2520), parent)
{
    setObjectName(QStringLiteral("picYoto"));
}

void BasicDiagram::SetModelText(const QString& text)
{
    model_ = text;
    update();
}

void BasicDiagram::SetMotorText(const QString& text)
{
    motor_ = text;
    update();
}

void BasicDiagram::SetPicture(int index)
{
    picture_ = index;
    update();
}

void BasicDiagram::ShowUnit(bool shown)
{
    unit_ = shown;
    update();
}

void BasicDiagram::SetApplicationPicture(int number)
{
    application_ = number;
    update();
}

void BasicDiagram::Draw(QPainter& painter)
{
    DrawDrivePicture(painter, picture_);
    if (unit_) {
        DrawBrakeUnitPicture(painter, kUnitPicture);
    }
    // The picture gets x 2095 to 3195 and y 0 to 1100 of the box. The caption starts at y 1120,
    // just below it, and is skipped when the number has no picture.
    if (DrawApplicationPicture(painter, application_, kApplicationBox.adjusted(100, 0, -100, -200))) {
        Text(painter, BasicLabel::Application, kApplicationBox.left() + 100, kApplicationBox.bottom() - 180);
    }
    DrawText(painter, Logical(), kModelLabel.x(), kModelLabel.y(), model_);
    DrawText(painter, Logical(), kMotorLabel.x(), kMotorLabel.y(), motor_);
    for (const Place& p : kDiagramPlaces) {
        Text(painter, p.Label, p.X, p.Y);
    }
}

SpeedGraph::SpeedGraph(QWidget* parent) : LogicalPicture(QSizeF(3936, 1476), parent)
{
    setObjectName(QStringLiteral("picGrf"));
}

void SpeedGraph::Draw(QPainter& painter)
{
    QPen axis(Qt::black);
    axis.setWidthF(14);
    painter.setPen(axis);
    // The curve is a fixed shape that does not follow the entered values: it rises over 800 units,
    // holds at y 450 and falls over 800 units. The dashed guides drop from its two corners to the
    // time axis.
    const QPointF origin(500, 1250);
    painter.drawLine(origin, QPointF(3850, 1250));
    painter.drawLine(origin, QPointF(500, 200));
    QPen curve(QColor(0, 0, 200));
    curve.setWidthF(28);
    painter.setPen(curve);
    const QPointF top1(1300, 450);
    const QPointF top2(2900, 450);
    const QPointF end(3700, 1250);
    painter.drawPolyline(QList<QPointF>{origin, top1, top2, end});
    QPen guide(Qt::darkGray, 10, Qt::DashLine);
    painter.setPen(guide);
    painter.drawLine(QPointF(500, 450), top1);
    painter.drawLine(top1, QPointF(1300, 1250));
    painter.drawLine(top2, QPointF(2900, 1250));
    // Text is drawn in the pen's colour, so the pen goes back to black after the grey guides.
    painter.setPen(Qt::black);
    for (const Place& p : kGraphPlaces) {
        Text(painter, p.Label, p.X, p.Y);
    }
}
