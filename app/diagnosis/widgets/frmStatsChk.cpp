/*
 * Samples the health items of the stations on a timer and shows them in a grid, with a row per
 * station and a column per item. The sampler holds the values, the hold state and the display
 * mode; this window passes it the link and draws what it returns. Timer ticks and the redraw pass
 * both end in Apply, which writes the texts and then the colours. A separate age check recolours
 * cells without reading a drive. Sampling runs while the window is active and not held.
 */
#include "app/diagnosis/widgets/frmStatsChk.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/MonitorWindowUi.h"
#include "app/diagnosis/AlarmReads.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/StationGrid.h"
#include "app/link/PollingService.h"
#include "app/link/widgets/HourglassPass.h"
#include "app/link/widgets/WaitingLook.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHeadingText = 3050;

// Adapts the stored flag, where -1 means excluded, to the yes-or-no test that the sampler takes.
bool Excluded(int station)
{
    return GetStationExcluded(station) == -1;
}

// Uses HealthBack as the cells do, so the legend and the grid cannot drift apart. The label paints
// its own background only because auto-fill is on.
QLabel* Legend(int textNo, HealthColour colour, QWidget* parent)
{
    auto* label = new QLabel(LoadText(textNo), parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, HealthBack(colour));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFont(QFont(QStringLiteral("monospace"), label->font().pointSize()));
    return label;
}

}  // namespace

QColor HealthBack(HealthColour colour)
{
    switch (colour) {
    case HealthColour::Yellow:
        return {255, 255, 128};
    case HealthColour::Red:
        return {255, 128, 128};
    case HealthColour::White:
        // White shares the return below with any value outside the enumeration.
        break;
    }
    return {255, 255, 255};
}

frmStatsChk::frmStatsChk(DiagnosisHooks hooks, std::unique_ptr<DiagnosisLink> link, QWidget* parent)
    : QWidget(parent), hooks_(std::move(hooks)),
      link_(link ? std::move(link) : std::make_unique<DriveDiagnosisLink>()),
      sampler_(BuildHealthItems(), SetupReferences()), grid_(std::make_unique<GridModel>()),
      view_(new GridView(*grid_, this)), sscmdZettai_(TextButton(3057, this)), sscmdHold_(TextButton(2000, this)),
      tmrSampling_(new QTimer(this)), redraw_(new HourglassPass(this))
{
    setObjectName(QStringLiteral("frmStatsChk"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = ValuePanel(this, LoadText(kHeadingText));
    heading->setObjectName(QStringLiteral("sspnl_SttCh_GrdMidasi"));
    layout->addWidget(heading);
    layout->addWidget(view_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ValuePanel(this, LoadText(3052)));
    bottom->addWidget(sscmdZettai_);
    bottom->addWidget(sscmdHold_);
    bottom->addStretch();
    auto* legend = new QGridLayout;
    legend->addWidget(ValuePanel(this, LoadText(3051)), 0, 0);
    legend->addWidget(Legend(3053, HealthColour::White, this), 1, 0);
    legend->addWidget(Legend(3054, HealthColour::Yellow, this), 2, 0);
    legend->addWidget(Legend(3055, HealthColour::Red, this), 3, 0);
    bottom->addLayout(legend);
    layout->addLayout(bottom);

    const std::vector<MonitorItem>& items = sampler_.Items();
    // Column 1 is the station, so item i stands in column i + 2: with five items there are six
    // columns, and the last item, number 4, is in column 6.
    const int cols = 1 + static_cast<int>(items.size());
    SetupStationGrid(*grid_, cols);
    GridLook look = grid_->Look();
    look.DimFore = WaitingColour(Qt::black, Qt::white);
    look.DimTip = WaitingTip();
    grid_->SetLook(look);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        grid_->SetText(i + 2, 0, items[static_cast<std::size_t>(i)].Name);
    }
    (void)ShowStationRows(*grid_, ConfiguredStationFlags(), 2, cols, false);
    // Station n is row n + 1, below the heading row 0.
    for (const int station : ConfiguredStationNumbers()) {
        for (int c = 2; c <= cols; ++c) {
            CellFormat format = grid_->Format(c, station + 1);
            format.Horizontal = HAlign::Right;
            grid_->SetFormat(c, station + 1, format);
        }
    }
    // Starts at 0 to fit the heading row as well, and runs after the heading texts are set.
    for (int row = 0; row <= grid_->MaxRows(); ++row) {
        grid_->SetRowHeight(row, grid_->MaxTextRowHeight(row));
    }

    // Connecting does not start the timer; SetSampling does that, first when the window is
    // activated.
    ConnectGatedTick(*tmrSampling_, *this, samplingGate_, [this] { SampleNext(); });
    StartAgeChecks(*this, [this] { ShowAges(); });
    connect(sscmdZettai_, &QPushButton::clicked, this, &frmStatsChk::ToggleDisplay);
    connect(sscmdHold_, &QPushButton::clicked, this, &frmStatsChk::ToggleHold);
    connect(view_, &GridView::KeyDown, this, [this](int key, Qt::KeyboardModifiers, bool* swallow) {
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && !view_->Editing()) {
            *swallow = true;
        }
    });
}

frmStatsChk::~frmStatsChk() = default;

QString frmStatsChk::PrintedGridCaption() const
{
    return LoadText(kHeadingText);
}

void frmStatsChk::SetSampling(bool on)
{
    if (on) {
        tmrSampling_->start(kHealthTickMs);
    } else {
        tmrSampling_->stop();
    }
}

void frmStatsChk::Activated()
{
    // A display that was held before the window lost activation stays held on return.
    SetSampling(!sampler_.Held());
}

void frmStatsChk::Deactivated()
{
    SetSampling(false);
}

void frmStatsChk::Apply(int station, const std::vector<HealthCellUpdate>& cells)
{
    for (const HealthCellUpdate& cell : cells) {
        grid_->SetText(cell.Item + 2, station + 1, cell.Text);
    }
    // Runs even when cells is empty, since a cell's look can change without a new text.
    ShowRowLooks(station);
}

void frmStatsChk::ShowRowLooks(int station)
{
    // Apply passes on whatever station the sampler names, so the number is checked before it
    // selects a row of looks.
    if (station < 0 || station >= kStationCount) {
        return;
    }
    // A cell that looks as it did keeps its format: nothing of it is drawn again.
    const std::array<HealthCellLook, kMaxHealthItems> looks = sampler_.RowLooks(station);
    // The looks array has a fixed size; the smaller count keeps the index inside both it and the
    // item list.
    const int count = std::min(static_cast<int>(sampler_.Items().size()), kMaxHealthItems);
    for (int item = 0; item < count; ++item) {
        const HealthCellLook& look = looks[static_cast<std::size_t>(item)];
        const QColor live = HealthBack(look.Colour);
        // Faded towards the window behind the grid.
        const QColor back = look.Waiting ? WaitingColour(live, QApplication::palette().color(QPalette::Window)) : live;
        // Starting from the present format keeps the right alignment set in the constructor.
        CellFormat format = grid_->Format(item + 2, station + 1);
        if (format.Back != back || format.Dim != look.Waiting) {
            format.Back = back;
            format.Dim = look.Waiting;
            grid_->SetFormat(item + 2, station + 1, format);
        }
    }
}

// Values grow old without any event from the drive, so the age check goes over every configured
// station's looks.
void frmStatsChk::ShowAges()
{
    for (const int station : ConfiguredStationNumbers()) {
        ShowRowLooks(station);
    }
}

void frmStatsChk::SampleNext()
{
    // A box's event loop runs this timer: the box (the polling's report of a silent
    // station among them) is answered before the drives are asked again.
    if (MessageBoxes().blnMsgBox == -1 || redraw_->Running()) {
        return;
    }
    // Sampled is asked after Tick, so that it names the station these cells belong to.
    const std::vector<HealthCellUpdate> cells = sampler_.Tick(*link_, IsOnline(), Excluded);
    Apply(sampler_.Sampled(), cells);
}

void frmStatsChk::ToggleDisplay()
{
    sampler_.ToggleDisplay();
    // The caption is chosen after the toggle, so it matches the new mode; 3057 is also the text
    // the button is built with.
    sscmdZettai_->setText(LoadText(sampler_.ShowAbsolute() ? 3057 : 3076));
    // A press while the pass reads starts it afresh.
    sampler_.StartRedraw();
    // While this pass runs, SampleNext returns at once, so the timer and the pass do not both ask
    // the drives. Each step starts with an empty cell list and shows its result before reporting
    // whether more follows, so the last step is drawn too.
    redraw_->Start(
        [this] {
            std::vector<HealthCellUpdate> cells;
            const bool more = sampler_.RedrawNext(*link_, IsOnline(), Excluded, cells);
            Apply(sampler_.Redrawn(), cells);
            return more;
        },
        {});
}

bool frmStatsChk::Redrawing() const
{
    return redraw_->Running();
}

void frmStatsChk::ToggleHold()
{
    // Uses the state before the toggle: if the display is held now, this press releases it, so
    // sampling starts. After ToggleHold the same call would do the opposite.
    SetSampling(sampler_.Held());
    sampler_.ToggleHold();
    SetHoldButtonLook(*sscmdHold_, sampler_.Held());
}

void frmStatsChk::keyPressEvent(QKeyEvent* event)
{
    if (hooks_.CommonKeyDown && hooks_.CommonKeyDown(event->key(), event->modifiers())) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmStatsChk::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first column is the station number, so the item count is one less than the column count.
    // Widths are worked out in twips, the unit SetColumnWidth takes.
    const HealthColumnWidths widths = HealthColumns(PixelsToTwips(width(), grid_->Dpi()), grid_->MaxCols() - 1);
    grid_->SetColumnWidth(1, widths.Node);
    for (int c = 2; c <= grid_->MaxCols(); ++c) {
        grid_->SetColumnWidth(c, widths.Item);
    }
}

int frmStatsChk::NodeColumnNeed() const
{
    const QFontMetricsF metrics(grid_->Font());
    // Room for a two-digit station number with a margin on both sides, unless the heading,
    // converted from twips to pixels, is wider.
    const double number = metrics.horizontalAdvance(QStringLiteral("00")) + 2 * kCellMarginPixels;
    return static_cast<int>(std::ceil(std::max(number, TwipsToPixelsF(grid_->HeadingWidth(1), grid_->Dpi()))));
}

int frmStatsChk::ItemColumnNeed() const
{
    const QFontMetricsF cell(grid_->Font());
    const QFontMetrics heading(grid_->HeadingFont());
    const int margin = view_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view_->horizontalHeader());
    // All item columns share one width, so the widest sample of any item sets the lower limit.
    double values = 0;
    const std::vector<MonitorItem>& items = sampler_.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const QString& sample : HealthCellSamples(static_cast<int>(i), items[i])) {
            values = std::max(values, cell.horizontalAdvance(sample) + 2 * kCellMarginPixels);
        }
    }
    int need = static_cast<int>(std::ceil(values));
    // Every heading wrapped in its lines, no word of it broken.
    const int lines = kHealthHeadingLines * heading.lineSpacing();
    // The width carries over from item to item and only grows, so headings already fitted still
    // fit.
    for (const MonitorItem& item : items) {
        const int oneLine = heading.horizontalAdvance(item.Name) + 2 * margin;
        // Widens by one pixel until the wrapped heading fits. If one line needs 120 pixels and the
        // values need 70, widths from 70 up are tried, and 120 is taken if none below it fits. A
        // text wider than its room means a word that cannot be broken; the room's great height
        // leaves the line count to the second test.
        for (; need < oneLine; ++need) {
            const QRect room(0, 0, need - 2 * margin, 1 << 20);
            const QRect text = heading.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, item.Name);
            if (text.width() <= room.width() && text.height() <= lines) {
                break;
            }
        }
    }
    return need;
}

// Works out the height the grid needs at the given column widths in pixels, so that it can be
// known before the columns have them. The tallest wrapped heading sets the header's height.
int frmStatsChk::ViewHeightAt(int node, int item) const
{
    const QHeaderView& header = *view_->horizontalHeader();
    const int margin = view_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const QFontMetrics metrics(grid_->HeadingFont());
    int heading = metrics.height();
    for (int c = 1; c <= grid_->MaxCols(); ++c) {
        // At least one pixel wide, even where the margins use up the column.
        const QRect room(0, 0, std::max(1, (c == 1 ? node : item) - 2 * margin), 1 << 20);
        heading = std::max(heading,
                           metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, grid_->Text(c, 0)).height());
    }
    int rows = 0;
    for (int r = 1; r <= grid_->MaxRows(); ++r) {
        // Hidden rows count as nothing; the view numbers its rows from 0.
        rows += grid_->RowHidden(r) ? 0 : view_->rowHeight(r - 1);
    }
    // Room for a row where no station is configured.
    rows = std::max(rows, view_->rowHeight(0));
    return 2 * view_->frameWidth() + heading + 2 * margin + rows;
}

QSize frmStatsChk::sizeHint() const
{
    const int items = grid_->MaxCols() - 1;
    // The narrowest width at which the station column and every item column get what they need.
    const double width = HealthWindowWidth(NodeColumnNeed(), ItemColumnNeed(), items);
    // Rounded up, with a pixel for each column that the shares may take off in rounding.
    const int w = static_cast<int>(std::ceil(width)) + grid_->MaxCols();
    // Given pixels here, so the shares come back in pixels, as ViewHeightAt expects; resizeEvent
    // uses twips.
    const HealthColumnWidths columns = HealthColumns(w, items);
    const QSize layout = QWidget::sizeHint();
    // Replaces the view's own hint in the layout's height by the computed one: with a layout of
    // 400, a view hint of 192 and a need of 500, the result is 708.
    const int height = layout.height() - view_->sizeHint().height() +
                       ViewHeightAt(static_cast<int>(columns.Node), static_cast<int>(columns.Item));
    return {std::max(w, layout.width()), height};
}
