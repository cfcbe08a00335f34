/*
 * Paints one row's value panel in twips. ShowRow compares the row's present look with the last one
 * shown and asks for a repaint only when they differ; paintEvent then reads the row itself,
 * chooses the panel by its kind and places everything relative to PanelTop. The small helpers draw
 * the sunken text, the lamps and their names, taking faded colours from an Ink while the value
 * waits. The row is held by reference, so it has to exist as long as the view is painted.
 */
#include "app/monitor/widgets/DataPanelView.h"

#include "app/core/StringTable.h"
#include "app/link/widgets/WaitingLook.h"
#include "platform/Units.h"

#include <QPainter>

namespace {

constexpr int kPresentText = 2024;
constexpr int kMaxText = 2025;
constexpr int kInsideRange = 2022;
constexpr int kOutOfRange = 2023;
constexpr int kLampSize = 180;
constexpr int kValueWidth = 2300;
// Where the failure of a terminal read stands: right of the lamps' three columns,
// on one line against the panel's right edge.
constexpr int kFailureLeft = 4200;
constexpr int kFailureWidth = 1200;
const QColor kSunken(0xC0, 0xC0, 0xC0);

QColor Bgr(std::uint32_t color)
{
    const Rgb rgb = ColorFromBgr(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// What a panel paints: its colours faded over `behind` while its value waits.
struct Ink {
    // A default Ink, written {} at the call, does not wait and gives back each colour unchanged.
    bool Waiting = false;
    QColor Behind;

    [[nodiscard]] QColor operator()(const QColor& colour) const
    {
        return Waiting ? WaitingColour(colour, Behind) : colour;
    }
};

// A sunken 3-D panel with its text centred.
void SunkenText(QPainter& p, const QRect& r, const QString& text, bool waiting)
{
    // The fill comes first because it would cover the edges. Grey top and left lines against white
    // bottom and right ones make the panel look pressed in; the white lines come later and so take
    // the two corners they share with the grey ones.
    p.fillRect(r, kSunken);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // The text fades towards the panel's own grey and not the window's colour, since that grey is
    // what lies behind it.
    p.setPen(Ink{waiting, kSunken}(Qt::black));
    p.drawText(r, Qt::AlignCenter, text);
}

void Lamp(QPainter& p, int left, int top, std::uint32_t color, const Ink& ink)
{
    const QRect r = TwipsRect(left, top, kLampSize, kLampSize);
    p.setPen(ink(QColor(0x20, 0x20, 0x20)));
    // A lamp whose state is not known is neither lit nor dark.
    p.setBrush(color == kLampUnknown ? QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern) : QBrush(ink(Bgr(color))));
    p.drawRect(r);
}

void LampName(QPainter& p, int left, int top, const QString& name, const Ink& ink)
{
    p.setPen(ink(Qt::black));
    p.drawText(TwipsRect(left, top, 1080, 240), Qt::AlignLeft | Qt::AlignVCenter, name);
}

// Specs and colours are matched by index, so `colors` needs an entry for each spec, hidden ones
// included: a hidden lamp is skipped without moving the colours of those after it. Left and
// LabelLeft count from the view's edge, while Top and LabelTop count from the panel's top.
template <typename Specs, typename Colors>
void Lamps(QPainter& p, const QRect& panel, int top, const Specs& specs, const Colors& colors, const Ink& ink,
           const QString& failure)
{
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (specs[i].Shown) {
            Lamp(p, specs[i].Left, top + specs[i].Top, colors[i], ink);
            LampName(p, specs[i].LabelLeft, top + specs[i].LabelTop, specs[i].Name, ink);
        }
    }
    if (!failure.isEmpty()) {
        // The failure is drawn in plain black, without the ink, so it stays readable while the
        // lamps are faded.
        p.setPen(Qt::black);
        const QRect beside(TwipsToPixels(kFailureLeft), panel.top(), TwipsToPixels(kFailureWidth), panel.height());
        p.drawText(beside, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, failure);
    }
}

}  // namespace

DataPanelView::DataPanelView(const DataRow& row, int listTop, QWidget* parent)
    : QWidget(parent), row_(row), listTop_(listTop)
{
}

void DataPanelView::ShowRow()
{
    // Only what Look() returns can cause a repaint here. paintEvent does not use shown_ but the
    // row, so anything newly painted must also become part of the look, or its changes will not
    // appear.
    DataPanelLook look = row_.Look();
    if (look == shown_) {
        return;
    }
    // The tooltip is set before the look is moved into shown_, after which `look` may no longer be
    // read.
    setToolTip(look.Waiting ? WaitingTip() : QString());
    shown_ = std::move(look);
    update();
}

int DataPanelView::PanelHeight() const
{
    switch (row_.Panel) {
    case DataPanel::Numeric:
        return 840;
    case DataPanel::Inputs:
        return 1020;
    case DataPanel::Outputs:
        // The outputs panel is 60 twips lower in height when the seventh output is shown.
        return row_.Outputs[6].Shown ? 780 : 840;
    default:
        return 480;
    }
}

int DataPanelView::PanelTop() const
{
    switch (row_.Panel) {
    case DataPanel::Numeric:
    case DataPanel::Inputs:
    case DataPanel::Outputs:
        // Centred on the list's top and kept from going above the view: a numeric panel is 840
        // high, so a list top of 1000 gives 580, while 300 would give -120 and becomes 0.
        return std::max(0, listTop_ - PanelHeight() / 2);
    default:
        // Half of the 480 that PanelHeight returns for these panels; change both together. There
        // is no lower limit here, so a list top under 240 gives a negative top.
        return listTop_ - 240;
    }
}

void DataPanelView::paintEvent(QPaintEvent*)
{
    if (row_.Panel == DataPanel::None) {
        return;
    }
    QPainter p(this);
    const int top = PanelTop();
    const QRect panel = TwipsRect(0, top, 5520, PanelHeight());
    p.fillRect(panel, palette().window());
    p.setPen(QColor(0x80, 0x80, 0x80));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, hence the smaller rectangle to keep it inside the filled area.
    p.drawRect(panel.adjusted(0, 0, -1, -1));
    const Ink ink{row_.Waiting, palette().window().color()};
    switch (row_.Panel) {
    case DataPanel::Numeric:
        p.setPen(Qt::black);
        p.drawText(TwipsRect(240, top + 60, kValueWidth, 255), Qt::AlignCenter, LoadText(kPresentText));
        p.drawText(TwipsRect(2880, top + 60, kValueWidth, 255), Qt::AlignCenter, LoadText(kMaxText));
        SunkenText(p, TwipsRect(240, top + 360, kValueWidth, 375), row_.NowPanel, row_.Waiting);
        SunkenText(p, TwipsRect(2880, top + 360, kValueWidth, 375), row_.MaxPanel, row_.Waiting);
        break;
    case DataPanel::Inputs:
        Lamps(p, panel, top, row_.Inputs, row_.InputColors, ink, row_.LampsFailure);
        break;
    case DataPanel::Outputs:
        Lamps(p, panel, top, row_.Outputs, row_.OutputColors, ink, row_.LampsFailure);
        break;
    case DataPanel::Range:
        // Range lamps and their names get a default ink, so they do not fade while the row waits.
        Lamp(p, 120, top + 150, row_.RangeColors[0], {});
        LampName(p, 360, top + 120, LoadText(kInsideRange), {});
        Lamp(p, 2880, top + 150, row_.RangeColors[1], {});
        LampName(p, 3120, top + 120, LoadText(kOutOfRange), {});
        break;
    case DataPanel::Text:
        SunkenText(p, TwipsRect(240, top + 52, 5040, 375), row_.SoftText, row_.Waiting);
        break;
    case DataPanel::None:
        break;
    }
}
