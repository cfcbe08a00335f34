/*
 * Shows the tuning parameters of the current station in a one-grid list and writes their updated
 * values to the drive. The constructor loads the definitions, sets up the grid and the buttons,
 * and fills the rows that the tuning rules name for the station's series. Column widths start from
 * natural widths measured in the grid's font and are then scaled to the width available. The form
 * is a plain widget: ShowTuneParameterDialog() puts it into a modal host, and closing goes through
 * that host.
 */
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"

#include "app/core/Language.h"
#include "app/core/ReferenceRows.h"
#include "app/core/Settings.h"
#include "app/core/StationSeries.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/testrun/TuneParamRows.h"
#include "app/diagnosis/testrun/TuneRules.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListIdentity.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamHelp.h"
#include "grid/GridCell.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int kCaption = 4061;
constexpr int kOkText = 1;
constexpr int kHelpText = 1000;
constexpr int kWriteText = 1006;
constexpr int kIncrementColumn = 3;
constexpr int kButtonGap = 50;     // twips between the buttons
constexpr double kGridMargin = 370;  // twips of the grid's frame and scroll bar
// Column widths in characters; the increment column is hidden.
constexpr std::array<int, 6> kColumnChars = {5, 30, 10, 10, 10, 10};
constexpr int kVisibleRowsJapanese = 8;
constexpr int kVisibleRowsEnglish = 6;

QPushButton* Button(int text, QWidget* parent)
{
    auto* button = new QPushButton(LoadText(text), parent);
    // In a QDialog push buttons are auto-default, so Enter pressed in the grid could click one of
    // them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmATuneDialog1::frmATuneDialog1(ListFormContext context, QWidget* parent)
    : ListFormBase(ListKind::AutoTune, WkAutoTuning, kAllListTraits, 1, std::move(context), parent),
      cmdOk_(Button(kOkText, this)), cmdHelp_(Button(kHelpText, this)), cmdPrWrite_(Button(kWriteText, this))
{
    setObjectName(QStringLiteral("frmATuneDialog1"));
    setWindowTitle(LoadText(kCaption));
    cmdOk_->setObjectName(QStringLiteral("cmd_ATuneD1_Ok"));
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdPrWrite_->setObjectName(QStringLiteral("cmdPrWrite"));
    const int station = SystemData().CurrentStation;
    // The definitions are loaded for every result but -1, and before the rows are filled.
    if (ListMatchesStation(WkAutoTuning, station) != -1) {
        LoadModelDefinitions(WkAutoTuning);
    }
    GridModel& grid = Grid();
    GridView& view = View(0);
    view.setObjectName(QStringLiteral("vaspdParam"));
    PrepareGrids();
    grid.SetColumnHidden(kIncrementColumn, true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(TwipsToPixels(kButtonGap));
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp_);
    buttons->addWidget(cmdPrWrite_);
    buttons->addWidget(cmdOk_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(cmdOk_, &QPushButton::clicked, this, &frmATuneDialog1::Close);
    connect(cmdHelp_, &QPushButton::clicked, this, &frmATuneDialog1::Help);
    connect(cmdPrWrite_, &QPushButton::clicked, this, &frmATuneDialog1::BlockWrite);

    // The series decides the rows: L3, for example, gets no Pr.81 and no Pr.800.
    FillTuneParamRows(grid, station, TuningParams(StationSeries(station)));
    SelectFirstRow(0);

    int width = TwipsToPixels(kGridMargin);
    // natural_ counts from 0 and grid columns from 1, so index 2 is the hidden increment column
    // and adds nothing to the minimum width.
    for (std::size_t c = 0; c < natural_.size(); ++c) {
        width += static_cast<int>(c) + 1 == kIncrementColumn ? 0 : natural_[c];
    }
    const int rows = Settings().LanguageBase == kLanguageJapanese ? kVisibleRowsJapanese : kVisibleRowsEnglish;
    // A row of one line of text, its margins and its grid line.
    const int rowHeight = QFontMetrics(view.font()).lineSpacing() + 2 * static_cast<int>(kCellMarginPixels) + 1;
    view.setMinimumSize(width, view.horizontalHeader()->sizeHint().height() + rows * rowHeight + 2 * view.frameWidth());
}

void frmATuneDialog1::MeasureColumns()
{
    // In the font the grid shows its cells and headings in.
    const GridModel& grid = Grid();
    const QFontMetrics metrics(grid.Font());
    for (std::size_t c = 0; c < natural_.size(); ++c) {
        // The extra pixel makes up for what the conversion from twips may round away, so that a
        // heading is not cut off.
        const int heading = TwipsToPixels(grid.HeadingWidth(static_cast<int>(c) + 1), grid.Dpi()) + 1;
        natural_[c] = std::max(metrics.averageCharWidth() * kColumnChars[c], heading);
    }
}

void frmATuneDialog1::LayoutColumns(GridModel& grid, double width)
{
    // Zero in the first entry means not measured yet; the widths are taken once and reused at each
    // later layout.
    if (natural_[0] == 0) {
        MeasureColumns();
    }
    double total = 0;
    for (std::size_t c = 0; c < natural_.size(); ++c) {
        total += static_cast<int>(c) + 1 == kIncrementColumn ? 0 : PixelsToTwips(natural_[c], grid.Dpi());
    }
    // The visible columns share the grid's width as their natural widths do.
    const double scale = std::max(width - kGridMargin, 0.0) / total;
    // With natural widths of 4000 twips in total and a grid of 5370, the scale is (5370 - 370) /
    // 4000 = 1.25. A grid narrower than the margin gives 0, not a negative width. The hidden
    // column gets a width too, but it is not part of the total.
    for (std::size_t c = 0; c < natural_.size(); ++c) {
        grid.SetColumnWidth(static_cast<int>(c) + 1, scale * PixelsToTwips(natural_[c], grid.Dpi()));
    }
}

void frmATuneDialog1::Close()
{
    // Closes the top-level window that holds the form. Closing only the form would leave an empty
    // host dialog open and its exec() running.
    window()->close();
}

void frmATuneDialog1::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void frmATuneDialog1::Help()
{
    GridModel& grid = Grid();
    // The help id has to follow the active row, so it is set just before the help is opened from
    // it.
    SetGridHelpId(grid, RowParamNo(grid, grid.ActiveRow()));
    OpenHelp(grid.HelpContext());
}

void frmATuneDialog1::BlockWrite()
{
    // A value still being typed lives in the cell's editor; without this step the write would work
    // from the old content of the row.
    View(0).CommitEdit();
    BlockWriteList(*this);
}

void ShowTuneParameterDialog(ListFormContext context, QWidget* parent)
{
    // The host lives on the stack and owns the form as its child, so both are gone when exec()
    // returns. That also means the form must not be deleted here.
    QDialog host(parent);
    auto* form = new frmATuneDialog1(std::move(context), &host);
    host.setObjectName(QStringLiteral("frmATuneDialog1Host"));
    host.setWindowTitle(form->windowTitle());
    auto* layout = new QVBoxLayout(&host);
    // Without margins of its own the host adds no second border around the form's layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    host.exec();
}
