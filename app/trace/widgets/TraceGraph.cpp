// One trace screen: its side panel, plot area and cursor readouts.
#include "app/trace/widgets/TraceGraph.h"

#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/ListWidth.h"
#include "app/trace/TraceGraphLayout.h"
#include "app/trace/TraceTerminalList.h"
#include "platform/Units.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The lower limit of the side panel's width, applied in SideWidthNeeded and SetSideWidth.
const int kSidePanelPixels = TwipsToPixels(2000);
const int kSideMarginPixels = TwipsToPixels(360);
constexpr int kScaleEntries[] = {400, 350, 300, 250, 200, 190, 180, 170, 160, 150,
                                 140, 130, 120, 110, 100, 90,  80,  70,  60,  50};
// Counts from 0 in kScaleEntries, so it must move when an entry is added or removed before 100.
constexpr int kDefaultScaleIndex = 14;  // "100%"
constexpr int kReadoutWidth = 70;
constexpr int kDataLabelWidth = 48;

// kTerminal1 is the first of four consecutive numbers: the terminal labels use 4222 to 4225, just
// below kScale.
enum Text { kScreen = 4220, kPageSwitch = 4221, kTerminal1 = 4222, kScale = 4226, kData = 4227, kNoData = 4251 };

bool Japanese()
{
    return Settings().LanguageBase == kLanguageJapanese;
}

// A number in full-width digits, as the Japanese titles write it.
QString FullWidth(const QString& text)
{
    // Digit 3 becomes U+FF13. Characters other than digits and the minus sign pass through
    // unchanged.
    QString out;
    for (const QChar c : text) {
        if (c.isDigit()) {
            out += QChar(0xFF10 + c.digitValue());
        } else if (c == QLatin1Char('-')) {
            out += QChar(0xFF0D);
        } else {
            out += c;
        }
    }
    return out;
}

QColor FromBgr(std::int32_t colour)
{
    const Rgb rgb = ColorFromBgr(static_cast<std::uint32_t>(colour));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Width or height in twips of a text in `font` at `size` points.
double Measure(const QFont& font, double size, const QString& text, bool height)
{
    QFont f(font);
    // Qt rejects point sizes of zero or less, so the size is held at 1 or more.
    f.setPointSizeF(std::max(1.0, size));
    const QFontMetricsF fm(f);
    return PixelsToTwips(height ? fm.height() : fm.horizontalAdvance(text));
}

void Place(QWidget& w, const TraceBox& box)
{
    // A box without a font size keeps the widget's font. The font is set before the height is
    // worked out, because a box without a height takes it from the size hint, which depends on the
    // font.
    if (box.FontSize > 0.0) {
        QFont f = w.font();
        f.setPointSizeF(std::max(1.0, box.FontSize));
        w.setFont(f);
    }
    const int height = box.Height > 0.0 ? TwipsToPixels(box.Height) : w.sizeHint().height();
    w.setGeometry(TwipsToPixels(box.Left), TwipsToPixels(box.Top), std::max(1, TwipsToPixels(box.Width)),
                  std::max(1, height));
}

bool IsTable(const SharedTraceTable& t)
{
    return t != nullptr && !t->empty();
}

}  // namespace

// A channel button: raised with its face in the channel's colour while the channel is
// shown, inset on the standard face while it is hidden.
class ChannelButtonFace : public QAbstractButton {
public:
    ChannelButtonFace(const QString& caption, QWidget* parent) : QAbstractButton(parent) { setText(caption); }
    // An invalid colour means hidden; paintEvent tells the two states apart by this alone.
    void Show(const QColor& face)
    {
        face_ = face;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool shown = face_.isValid();
        const QBrush fill(shown ? face_ : palette().color(QPalette::Button));
        qDrawShadePanel(&p, rect(), palette(), !shown, 2, &fill);
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                             : palette().color(QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor face_;
};

// The plot area: black, painted from the screen's state.
class TraceGraph::Plot : public QWidget {
public:
    // The owner is still being constructed here, so the reference is just stored. The opaque
    // attribute means that PaintTracePlot has to cover the whole area.
    explicit Plot(TraceGraph& owner) : QWidget(&owner), owner_(owner)
    {
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        // The state is gathered anew for each paint, so a change needs no more than update() to
        // appear. Sizes go in as twips, the unit of the margins and divisions.
        PaintTracePlot(painter, owner_.PlotState(), PixelsToTwips(width()), PixelsToTwips(height()),
                       kTwipsPerPixel);
    }
    void resizeEvent(QResizeEvent*) override
    {
        // The channel selector hangs on the lower right corner and the cursor readouts depend on
        // the plot size, so both are placed again.
        owner_.LayoutPlotControls();
        owner_.Refresh();
    }

private:
    TraceGraph& owner_;
};

// Parents are created before the children that name them, so side_, analog_ and plot_ must be
// declared in the class ahead of their children: members are initialized in declaration order.
TraceGraph::TraceGraph(QWidget* parent)
    : QWidget(parent),
      side_(new QWidget(this)),
      title_(new QLabel(side_)),
      analog_(new QWidget(side_)),
      scaleLabel_(new QLabel(LoadText(kScale), analog_)),
      scale_(new QComboBox(analog_)),
      terminals_(new QWidget(side_)),
      pageSwitch_(new QPushButton(LoadText(kPageSwitch), side_)),
      plot_(new Plot(*this)),
      readout_(new QComboBox(plot_)),
      dataLabel_(new QLabel(LoadText(kData), plot_))
{
    side_->setObjectName(QStringLiteral("Picture1"));
    plot_->setObjectName(QStringLiteral("Picture3"));
    for (int i = 0; i < 10; ++i) {
        auto* button = new ChannelButtonFace(QString::number(i + 1), analog_);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this, i] {
            // shown_ is indexed by channel number, 1 to 10, while buttons_ runs from 0 to 9.
            shown_[static_cast<std::size_t>(i + 1)] = !shown_[static_cast<std::size_t>(i + 1)];
            ShowChannelButton(i + 1);
            Refresh();
        });
        buttons_[static_cast<std::size_t>(i)] = button;
        ShowChannelButton(i + 1);
    }
    for (const int percent : kScaleEntries) {
        // The number is padded to three places, so 90 reads " 90%". The percentage itself is the
        // item data, which the plot and the readouts use for scaling.
        scale_->addItem(QStringLiteral("%1%").arg(percent, 3), percent);
    }
    // Chosen before the signal is connected, so this first selection does not run Refresh on a
    // half-built screen.
    scale_->setCurrentIndex(kDefaultScaleIndex);
    connect(scale_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    for (int r = 0; r < 4; ++r) {
        terminalLabels_[static_cast<std::size_t>(r)] = new QLabel(LoadText(kTerminal1 + r), terminals_);
        auto* selector = new QComboBox(terminals_);
        connect(selector, &QComboBox::currentIndexChanged, this, [this, selector](int index) {
            // A cleared selection goes back to the "no data" entry. That sets the index again, and
            // this handler then runs a second time with 0 and refreshes.
            if (index < 0) {
                selector->setCurrentIndex(0);
                return;
            }
            Refresh();
        });
        selectors_[static_cast<std::size_t>(r)] = selector;
    }
    connect(pageSwitch_, &QPushButton::clicked, this, &TraceGraph::SwitchPage);

    dataLabel_->setFrameShape(QFrame::Box);
    dataLabel_->setAlignment(Qt::AlignCenter);
    dataLabel_->setAutoFillBackground(true);
    // The item data is the channel number, with 0 for no channel; dataCh_ takes it over, and
    // ReadoutChannelUsable rejects 0.
    readout_->addItem(LoadText(kNoData), 0);
    for (int c = 1; c <= 10; ++c) {
        readout_->addItem(QStringLiteral("CH%1").arg(c), c);
    }
    connect(readout_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) {
            readout_->setCurrentIndex(0);
            return;
        }
        dataCh_ = readout_->itemData(index).toInt();
        Refresh();
    });
    for (std::size_t i = 0; i < readouts_.size(); ++i) {
        readouts_[i] = new QLabel(plot_);
        readouts_[i]->setAttribute(Qt::WA_TranslucentBackground);
        readouts_[i]->hide();
    }
    // The colour setters write to the readout labels and refresh the plot, so they can run only
    // once those exist.
    SetColorA(props_.ColorA);
    SetColorB(props_.ColorB);
    FillTerminalLists();
    terminals_->hide();
    BuildTitle();
    QFont font(Settings().UiFontName.isEmpty() ? QWidget::font().family() : Settings().UiFontName);
    font.setPointSize(9);
    setFont(font);
    // Until this is set, filling the lists and changing the font skip the layout, which measures
    // the title, the captions and the list entries. It is set once these are in place.
    built_ = true;
    resize(600, 300);
}

TraceGraph::~TraceGraph() = default;

QAbstractButton& TraceGraph::ChannelButton(int channel) const
{
    // Channels count from 1. A number outside the container throws std::out_of_range, whereas
    // ChannelShown answers false.
    return *buttons_.at(static_cast<std::size_t>(channel - 1));
}

bool TraceGraph::ChannelShown(int channel) const
{
    return channel >= 1 && channel <= 10 && shown_[static_cast<std::size_t>(channel)];
}

QComboBox& TraceGraph::TerminalSelector(int row) const
{
    return *selectors_.at(static_cast<std::size_t>(row));
}

QLabel& TraceGraph::Readout(int cursor) const
{
    return *readouts_.at(static_cast<std::size_t>(cursor));
}

void TraceGraph::SetNo(int no)
{
    props_.No = static_cast<std::int16_t>(no);
    BuildTitle();
}

void TraceGraph::SetLeftMargin(float twips)
{
    props_.LeftMargin = twips;
    Refresh();
}

void TraceGraph::SetAxisDiv(float twips)
{
    props_.AxisDiv = twips;
    Refresh();
}

void TraceGraph::SetTimeStart(std::int32_t time)
{
    props_.TimeStart = time;
    Refresh();
}

void TraceGraph::SetTimeDiv(std::int32_t time)
{
    props_.TimeDiv = time;
    Refresh();
}

void TraceGraph::SetCursorA(std::int32_t time)
{
    props_.CursorA = time;
    Refresh();
}

void TraceGraph::SetCursorB(std::int32_t time)
{
    props_.CursorB = time;
    Refresh();
}

void TraceGraph::SetTimeView(const TraceTimeView& view)
{
    // The four values change together before one Refresh, so no readout is placed with a new
    // cursor on an old time axis.
    props_.TimeStart = view.TimeStart;
    props_.TimeDiv = view.TimeDiv;
    props_.CursorA = view.CursorA;
    props_.CursorB = view.CursorB;
    Refresh();
}

void TraceGraph::SetColorA(std::int32_t colour)
{
    props_.ColorA = colour;
    SetReadoutColour(0, colour);
}

void TraceGraph::SetColorB(std::int32_t colour)
{
    props_.ColorB = colour;
    SetReadoutColour(1, colour);
}

void TraceGraph::SetReadoutColour(int cursor, std::int32_t colour)
{
    QLabel* label = readouts_[static_cast<std::size_t>(cursor)];
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, FromBgr(colour));
    label->setPalette(p);
    Refresh();
}

void TraceGraph::SetTraceValue(SharedTraceTable values)
{
    // Stored without a Refresh, as are the units. Setting both before SetTraceData lets the
    // Refresh there show values, units and curves that belong together.
    values_ = std::move(values);
}

void TraceGraph::SetTraceUnit(std::optional<TraceUnits> units)
{
    units_ = std::move(units);
}

void TraceGraph::SetTraceData(SharedTraceTable data)
{
    // An empty table counts as none, so a data_ that is set has a row 0 to read.
    data_ = IsTable(data) ? std::move(data) : nullptr;
    // UpdateChannelButtons dereferences data_, so without a table the buttons stay as they are.
    if (data_) {
        UpdateChannelButtons();
    }
    FillTerminalLists();
    Refresh();
}

void TraceGraph::SetMachineCode(int code)
{
    props_.MachineCode = static_cast<std::int16_t>(code);
    // The machine code is an input to the terminal entries, so the lists are built again.
    FillTerminalLists();
    Refresh();
}

void TraceGraph::SetTrigger(std::int32_t time)
{
    props_.Trigger = time;
    Refresh();
}

void TraceGraph::LoadProperties(const TraceGraphProperties& properties)
{
    props_ = properties;
    // Enabling or disabling the widget leads to changeEvent, which writes the resulting state back
    // to props_. The title takes up a loaded number at the next showEvent.
    setEnabled(props_.Enabled);
}

void TraceGraph::BuildTitle()
{
    const QString number = QString::number(props_.No);
    title_->setText(LoadText(kScreen) + (Japanese() ? FullWidth(number) : number));
}

void TraceGraph::ShowChannelButton(int channel)
{
    auto* button = static_cast<ChannelButtonFace*>(buttons_[static_cast<std::size_t>(channel - 1)]);
    // TraceChannelColor gives the face of a shown channel; the invalid colour makes the button
    // draw itself inset.
    button->Show(shown_[static_cast<std::size_t>(channel)] ? TraceChannelColor(channel) : QColor());
}

void TraceGraph::UpdateChannelButtons()
{
    // Needs data_. The result is the channel that carries the terminal word, or 0 if there is
    // none, and 0 cannot match a channel in the loop.
    const int input = FindTerminalWordChannel(*data_, 15);
    const int output = FindTerminalWordChannel(*data_, 16);
    for (int c = 1; c <= 10; ++c) {
        // Row 0 holds the source of each channel. A channel without a source, or one that carries
        // a terminal word, cannot be shown as an analog curve.
        const bool usable = (*data_)[0][static_cast<std::size_t>(c)] != kNoTraceSource && c != input && c != output;
        buttons_[static_cast<std::size_t>(c - 1)]->setEnabled(usable);
        if (!usable) {
            // Only ever switched off here: a channel that becomes usable again under a later table
            // stays hidden until its button is clicked.
            shown_[static_cast<std::size_t>(c)] = false;
        }
        ShowChannelButton(c);
    }
}

void TraceGraph::FillTerminalLists()
{
    const bool inputWord = data_ && FindTerminalWordChannel(*data_, 15) != 0;
    const bool outputWord = data_ && FindTerminalWordChannel(*data_, 16) != 0;
    const std::vector<TerminalEntry> entries = TerminalEntries(
        References().TraceInputTable, References().TraceOutputTable, inputWord, outputWord, props_.MachineCode);
    const QString noData = LoadText(kNoData);
    for (QComboBox* selector : selectors_) {
        // Remembered by name, since the position of a terminal can change when the entries are
        // rebuilt.
        const QString remembered = selector->currentText();
        // Without the block, clear() would report index -1 and the handler would answer by
        // selecting and refreshing while the list is half filled.
        const QSignalBlocker block(selector);
        selector->clear();
        selector->addItem(noData, 0);
        for (const TerminalEntry& e : entries) {
            selector->addItem(e.Name, e.ItemValue);
        }
        selector->setCurrentIndex(ReselectTerminal(entries, noData, remembered));
    }
    if (built_) {
        // The new entries may be wider, and the panel layout measures the selector list.
        LayoutSidePanel();
    }
}

void TraceGraph::SwitchPage()
{
    terminalPage_ = !terminalPage_;
    analog_->setVisible(!terminalPage_);
    terminals_->setVisible(terminalPage_);
    readout_->setVisible(!terminalPage_);
    dataLabel_->setVisible(!terminalPage_);
    for (QLabel* label : readouts_) {
        // Shows both readouts on the analog page at first; with data loaded, the Refresh below
        // hides one that has no usable channel or sample, so it has to come last.
        label->setVisible(!terminalPage_);
    }
    Refresh();
}

TracePlotState TraceGraph::PlotState() const
{
    TracePlotState s;
    s.Axis = {props_.LeftMargin, props_.AxisDiv, props_.TimeStart, props_.TimeDiv};
    s.ScalePercent = scale_->currentData().toInt();
    s.ScaleText = scale_->currentText();
    s.TerminalPage = terminalPage_;
    s.Shown = shown_;
    for (std::size_t r = 0; r < selectors_.size(); ++r) {
        const QComboBox* selector = selectors_[r];
        s.TerminalItems[r] = selector->currentData().toInt();
        // Entry 0 is "no data", so its name is left empty in the state.
        if (selector->currentIndex() > 0) {
            s.TerminalNames[r] = selector->currentText();
        }
    }
    s.Trigger = props_.Trigger;
    s.CursorA = props_.CursorA;
    s.CursorB = props_.CursorB;
    s.ColorA = FromBgr(props_.ColorA);
    s.ColorB = FromBgr(props_.ColorB);
    // Borrowed from data_, not shared: the state must not outlive the table or be kept across
    // SetTraceData.
    s.Data = data_.get();
    return s;
}

bool TraceGraph::ReadoutChannelUsable() const
{
    // Dereferences data_, so UpdateReadout tests for a table first. The readout needs the analog
    // page, a shown channel, and one that does not carry a terminal word.
    return dataCh_ >= 1 && dataCh_ <= 10 && !terminalPage_ && shown_[static_cast<std::size_t>(dataCh_)] &&
           dataCh_ != FindTerminalWordChannel(*data_, 15) && dataCh_ != FindTerminalWordChannel(*data_, 16);
}

void TraceGraph::UpdateReadout(int cursor, std::int32_t time, double width, double height)
{
    QLabel* label = readouts_[static_cast<std::size_t>(cursor)];
    if (!data_) {
        return;
    }
    if (!ReadoutChannelUsable()) {
        label->hide();
        return;
    }
    const int s = FindSampleAt(*data_, time);
    const auto sample = static_cast<std::size_t>(s);
    // Hides the readout if no sample fits the time, if the sample's time column is negative, or if
    // the value table is absent or too short. The negative index is tested first, before the
    // converted one is used.
    if (s < 0 || (*data_)[sample][0] < 0.0f || !values_ || sample >= values_->size()) {
        label->hide();
        return;
    }
    const auto ch = static_cast<std::size_t>(dataCh_);
    // The text comes from values_, while the height on the plot comes from data_. Seven
    // significant digits keep float noise out: 0.1f shows as 0.1, not 0.1000000015.
    QString text = QString::number(static_cast<double>((*values_)[sample][ch]), 'g', 7);
    if (units_) {
        text += (*units_)[ch];
    }
    label->setText(text);
    // The label must have its final size before it is placed, as PlaceReadout takes that size into
    // account.
    label->adjustSize();
    const TraceAxis axis{props_.LeftMargin, props_.AxisDiv, props_.TimeStart, props_.TimeDiv};
    const double x = TimeToX(time, axis, width);
    const double y = ValueToY((*data_)[sample][ch], scale_->currentData().toInt(), height);
    const ReadoutPlace place =
        PlaceReadout(x, y, PixelsToTwips(label->width()), PixelsToTwips(label->height()), width, height,
                     kTwipsPerPixel);
    label->move(TwipsToPixels(place.Left), TwipsToPixels(place.Top));
    label->show();
}

void TraceGraph::Refresh()
{
    const double width = PixelsToTwips(plot_->width());
    const double height = PixelsToTwips(plot_->height());
    // The readouts are labels and are moved at once, whereas the curves wait for the paint event
    // requested by update().
    UpdateReadout(0, props_.CursorA, width, height);
    UpdateReadout(1, props_.CursorB, width, height);
    plot_->update();
}

void TraceGraph::LayoutSidePanel()
{
    const bool japanese = Japanese();
    const double innerWidth = PixelsToTwips(side_->width());
    const double innerHeight = PixelsToTwips(side_->height());
    // Measured with the screen's own font, not those of the controls: Place changes the latter,
    // and measuring from them would make one layout depend on the one before.
    const QFont base = font();
    const QString title = title_->text();
    const QString caption = pageSwitch_->text();
    const QString scaleText = scaleLabel_->text();
    const QString terminal4 = terminalLabels_[3]->text();
    TraceTextMeasures m;
    // These functions capture locals by reference, so they are valid only during the
    // LayoutTraceSidePanel call in this method.
    m.TitleWidth = [&](double size) { return Measure(base, size, title, false); };
    m.ButtonCaptionHeight = [&](double size) { return Measure(base, size, QStringLiteral("10"), true); };
    m.ScaleLabelWidth = [&](double size) { return Measure(base, size, scaleText, false); };
    m.ScaleLabelHeight = [&](double size) { return Measure(base, size, scaleText, true); };
    m.TerminalLabelWidth = [&](double size) { return Measure(base, size, terminal4, false); };
    m.SwitchCaptionWidth = [&](double size) { return Measure(base, size, caption, false); };
    const auto listWidth = [&base](const QComboBox& list) {
        return [&base, &list](double size) {
            QFont f(base);
            f.setPointSizeF(std::max(1.0, size));
            return PixelsToTwips(ListWidthForEntries(list, f));
        };
    };
    m.ScaleListWidth = listWidth(*scale_);
    // FillTerminalLists gives the selectors the same entries, so the first stands for the rest.
    m.SelectorWidth = listWidth(*selectors_[0]);
    const TraceSidePanelLayout l = LayoutTraceSidePanel(innerWidth, innerHeight, japanese, m);
    Place(*title_, l.Title);
    // Both pages get the same box, because SwitchPage shows one and hides the other.
    Place(*analog_, l.Pages);
    Place(*terminals_, l.Pages);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Place(*buttons_[i], l.Buttons[i]);
    }
    Place(*scaleLabel_, l.ScaleLabel);
    Place(*scale_, l.ScaleList);
    for (std::size_t r = 0; r < selectors_.size(); ++r) {
        Place(*selectors_[r], l.Selectors[r]);
        Place(*terminalLabels_[r], l.TerminalLabels[r]);
    }
    Place(*pageSwitch_, l.PageSwitch);
}

int TraceGraph::SideWidthNeeded() const
{
    // At the screen's font: the selectors whole in their share (their labels are fitted
    // to what is left), the scale label and list whole in their halves.
    const QFontMetricsF fm(font());
    const double terminalPage = ListWidthForEntries(*selectors_[0], font()) / kTraceSelectorShare + kSideMarginPixels;
    // Label and list have half the panel each, and the label may fill 0.9 of its half. A label of
    // 45 pixels needs 50; beside a list of 60 the larger counts, which makes 120 plus the margin.
    const double analogPage =
        2.0 * std::max(fm.horizontalAdvance(scaleLabel_->text()) / 0.9,
                       static_cast<double>(ListWidthForEntries(*scale_, font()))) +
        kSideMarginPixels;
    // The caption may take 0.8 of the width: 80 pixels of text need 100 plus the margin.
    const double pageSwitch = fm.horizontalAdvance(pageSwitch_->text()) / 0.8 + kSideMarginPixels;
    return static_cast<int>(std::ceil(std::max({static_cast<double>(kSidePanelPixels), terminalPage, analogPage,
                                                pageSwitch})));
}

void TraceGraph::SetSideWidth(int pixels)
{
    // Kept in sideWidth_ so that resizeEvent can apply it again at the new size.
    sideWidth_ = std::max(kSidePanelPixels, pixels);
    side_->setGeometry(0, 0, sideWidth_, height());
    // The plot takes what is left, but at least one pixel if the panel is as wide as the screen or
    // wider.
    plot_->setGeometry(sideWidth_, 0, std::max(1, width() - sideWidth_), height());
    LayoutSidePanel();
}

void TraceGraph::LayoutPlotControls()
{
    const int h = readout_->sizeHint().height();
    const int readoutWidth = std::max(kReadoutWidth, ListWidthForEntries(*readout_));
    // Selector in the lower right corner, label directly to its left. In a plot of 400 by 300 with
    // a row height of 20 and the minimum widths, the selector starts at 330, 280 and the label at
    // 282, 280.
    readout_->setGeometry(plot_->width() - readoutWidth, plot_->height() - h, readoutWidth, h);
    const int labelWidth = std::max(kDataLabelWidth, dataLabel_->sizeHint().width());
    dataLabel_->setGeometry(readout_->x() - labelWidth, readout_->y(), labelWidth, h);
}

void TraceGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Passing the present width again lays out panel and plot for the new size.
    SetSideWidth(sideWidth_);
}

void TraceGraph::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Built again on showing, so that a number from LoadProperties or another language appears in
    // the title.
    BuildTitle();
}

void TraceGraph::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The constructor sets the font before built_, so that change is ignored here. Place sets
    // fonts on child widgets, whose change events go to them, so the layout does not call itself
    // again.
    if (event->type() == QEvent::FontChange && built_) {
        LayoutSidePanel();
        LayoutPlotControls();
        Refresh();
    } else if (event->type() == QEvent::EnabledChange) {
        // Qt also disables a widget when its parent is disabled, so this records the effective
        // state, not just direct calls.
        props_.Enabled = isEnabled();
    }
}
