/*
 * Edits thirty program steps on three grids of ten rows, of which one is shown at a time. Step
 * index k from 0 to 29 maps to grid k / 10 and row k % 10 + 1, and loading and collecting both
 * rely on that mapping. Columns 2 to 5 hold the present step and are locked; columns 6 to 9 hold
 * the updated one. Typed cells pass through Changed(), which formats and colours them. accept()
 * then gathers all the pages, so hidden ones are checked and stored too.
 */
#include "app/transfer/frmPr210.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListWindow.h"
#include "app/transfer/frmPr210Err.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 10;
constexpr int kNoStationMessage = 17;
constexpr int kProgramSet = 1311;
constexpr int kRangeTo = 1032;
// Grid columns count from 1, as column 0 is the row header and row 0 the heading. These four are
// the editable ones, and all columns to their left are locked.
constexpr int kDirectionCol = 6;
constexpr int kFrequencyCol = 7;
constexpr int kTimeIntCol = 8;
constexpr int kTimeDecCol = 9;

QColor Colour(bool ok)
{
    return ok ? QApplication::palette().color(QPalette::ButtonText) : QColor(255, 0, 0);
}

CellFormat Format(CellType type, HAlign align, bool locked, int length = 0)
{
    CellFormat format;
    format.Type = type;
    format.Horizontal = align;
    format.Locked = locked;
    format.EditLength = length;
    return format;
}

}  // namespace

frmPr210::frmPr210(int page, ListWindow* from, QWidget* parent) : QDialog(parent), from_(from)
{
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(LoadText(kProgramSet), this), 0, 0);
    layout->addWidget(new QLabel(LoadText(1031), this), 0, 1);
    layout->addWidget(new QLabel(LoadText(1028), this), 0, 2);
    const int mode = ReadTimeMode();
    auto* time = new QLabel(this);
    // Has to run before the loop below, since SetUpGrid() puts both unit texts into the column
    // headings.
    if (TimeUnitTexts(mode, firstUnit_, secondUnit_)) {
        time->setText(LoadText(1313) + QStringLiteral(" (") + LoadText(firstUnit_) + QStringLiteral(") : (") +
                      LoadText(secondUnit_) + QStringLiteral(") ") + LoadText(1319));
    }
    for (int g = 0; g < 3; ++g) {
        grids_[static_cast<std::size_t>(g)] = std::make_unique<GridModel>();
        SetUpGrid(g);
        auto* view = new GridView(*grids_[static_cast<std::size_t>(g)], this);
        view->setMinimumSize(940, 330);
        views_[static_cast<std::size_t>(g)] = view;
        layout->addWidget(view, 1, 0, 1, 3);
        connect(view, &GridView::Change, this, [this, g](int col, int row) { Changed(g, col, row); });
        // The filter works on the key code in place, and setting it to 0 discards the key. The two
        // time columns drop the point as well, because each holds just one part of the time.
        connect(view, &GridView::KeyPress, this, [this, g](int* key) {
            FilterNumericKeyAscii(*key);
            const int col = grids_[static_cast<std::size_t>(g)]->ActiveCol();
            if ((col == kTimeIntCol || col == kTimeDecCol) && *key == '.') {
                *key = 0;
            }
        });
        // Keeps the active cell out of the locked columns: a move to column 3 of row 4 is
        // cancelled and ends in column 6 of row 4. Moves to an editable column or to a header pass
        // unchanged.
        connect(view, &GridView::LeaveCell, this, [this, g](int, int, int newCol, int newRow, bool* cancel) {
            if (newCol >= kDirectionCol || newRow < 1 || newCol < 1) {
                return;
            }
            *cancel = true;
            // Setting the active cell waits for the next turn of the event loop, so that the grid
            // has first finished the move being cancelled here.
            QTimer::singleShot(0, this, [this, g, newRow] {
                GridModel& grid = *grids_[static_cast<std::size_t>(g)];
                grid.SelectRows(newRow, newRow);
                grid.SetActiveCell(kDirectionCol, newRow);
            });
        });
        const int first = kFirstStepParam + 10 * g;
        // The "&" before the two-digit remainder makes its first digit the shortcut: 201 gives
        // "Pr.2&01" with Alt+0, 211 gives Alt+1 and 221 gives Alt+2. The remainder is padded to
        // two digits for this.
        auto* button = new QPushButton(
            QStringLiteral("Pr.%1&%2").arg(first / 100).arg(first % 100, 2, 10, QLatin1Char('0')) + LoadText(kRangeTo),
            this);
        connect(button, &QPushButton::clicked, this, [this, g] { ShowPage(g); });
        pageButtons_[static_cast<std::size_t>(g)] = button;
        layout->addWidget(button, 3, g);
    }
    layout->addWidget(time, 2, 0, 1, 3);
    auto* ok = new QPushButton(LoadText(1), this);
    auto* cancel = new QPushButton(LoadText(2), this);
    connect(ok, &QPushButton::clicked, this, &frmPr210::accept);
    connect(cancel, &QPushButton::clicked, this, &frmPr210::reject);
    layout->addWidget(ok, 4, 1);
    layout->addWidget(cancel, 4, 2);
    // Push buttons in a dialog are auto-default, so Enter typed in a cell could press one of them
    // and close the dialog or change the page.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    CenterForm(*this);
    if (page >= 0 && page <= 2) {
        ShowPage(page);
    }
    ShowSteps();
}

// Defined here because the header only forward-declares GridModel, and the unique_ptr members need
// the complete type to delete it.
frmPr210::~frmPr210() = default;

void frmPr210::SetUpGrid(int g)
{
    GridModel& grid = *grids_[static_cast<std::size_t>(g)];
    grid.SetMaxCols(kColumns);
    grid.SetMaxRows(kRows);
    GridLook look = grid.Look();
    look.HeaderBack = QColor(0, 0, 255);
    look.HeaderFore = QColor(255, 255, 255);
    look.RowHeaders = false;
    grid.SetLook(look);
    // A unit number of 0 means that no unit text was set, so its heading stays empty.
    const QString first = firstUnit_ == 0 ? QString() : LoadText(firstUnit_);
    const QString second = secondUnit_ == 0 ? QString() : LoadText(secondUnit_);
    const std::array<QString, kColumns> headings{LoadText(1024), LoadText(1312), LoadText(1308), first, second,
                                                 LoadText(1312), LoadText(1308), first,          second};
    // One tab-separated string fills the heading row from column 1 on, so the array needs exactly
    // one entry per column, in column order.
    grid.SetClip(1, 0, QStringList(headings.begin(), headings.end()).join(QLatin1Char('\t')));
    grid.SetColumnFormat(1, Format(CellType::Integer, HAlign::Right, true));
    grid.SetColumnFormat(2, Format(CellType::Static, HAlign::Centre, true));
    grid.SetColumnFormat(3, Format(CellType::Static, HAlign::Right, true));
    grid.SetColumnFormat(4, Format(CellType::Static, HAlign::Centre, true));
    grid.SetColumnFormat(5, Format(CellType::Static, HAlign::Centre, true));
    CellFormat direction = Format(CellType::List, HAlign::Centre, false);
    // The empty first entry lets the user take a direction back and leave the step unset.
    direction.ListItems = {QString(), DirectionText(0), DirectionText(1), DirectionText(2)};
    grid.SetColumnFormat(kDirectionCol, direction);
    grid.SetColumnFormat(kFrequencyCol, Format(CellType::Edit, HAlign::Right, false, 5));
    grid.SetColumnFormat(kTimeIntCol, Format(CellType::Edit, HAlign::Centre, false, 2));
    grid.SetColumnFormat(kTimeDecCol, Format(CellType::Edit, HAlign::Centre, false, 2));
    for (int j = 1; j <= kRows; ++j) {
        // Row 3 of the second page gets 200 + 10 + 3 = 213. Changed() reads this cell back as the
        // parameter number, so it has to stay a plain number.
        grid.SetText(1, j, QString::number(200 + 10 * g + j));
    }
}

// Only visibility changes, so entries on the other pages are kept. The button of the shown page is
// disabled.
void frmPr210::ShowPage(int g)
{
    const int first = kFirstStepParam + 10 * g;
    setWindowTitle(QStringLiteral("Pr.%1").arg(first) + LoadText(kRangeTo) + QStringLiteral("Pr.%1 ").arg(first + 9) +
                   LoadText(kProgramSet));
    for (int k = 0; k < 3; ++k) {
        views_[static_cast<std::size_t>(k)]->setVisible(k == g);
        pageButtons_[static_cast<std::size_t>(k)]->setEnabled(k != g);
    }
}

void frmPr210::ShowSteps()
{
    if (StationIndex() < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    const auto present = StoredSteps(false);
    const auto updated = StoredSteps(true);
    // For k = 23 this is the third grid, row 4, parameter 224.
    for (int k = 0; k < kProgramSteps; ++k) {
        GridModel& grid = *grids_[static_cast<std::size_t>(k / 10)];
        const int row = k % 10 + 1;
        const StepCells p = PresentCells(present[static_cast<std::size_t>(k)]);
        const ProgramStep& step = updated[static_cast<std::size_t>(k)];
        const StepCells u = UpdatedCells(step, kFirstStepParam + k);
        // The order matches columns 2 to 9, since entry c goes to column 2 + c.
        const std::array<QString, 8> texts{p.Direction, p.Frequency, p.TimeInt, p.TimeDec,
                                           u.Direction, u.Frequency, u.TimeInt, u.TimeDec};
        for (int c = 0; c < 8; ++c) {
            grid.SetText(2 + c, row, texts[static_cast<std::size_t>(c)]);
        }
        // Stored values are coloured by the same checks as typed ones, so an out-of-range value
        // shows red at once. Unset parts are not checked.
        if (step.Frequency != kNoValue) {
            const bool ok = CheckProgramFrequency(u.Frequency, kFirstStepParam + k).Accepted;
            grid.SetForeColor(kFrequencyCol, row, Colour(ok));
        }
        if (!u.TimeDec.isEmpty()) {
            grid.SetForeColor(kTimeDecCol, row, Colour(SecondPartInRange(u.TimeDec)));
        }
    }
}

void frmPr210::Changed(int g, int col, int row)
{
    if (StationIndex() < 0) {
        ShowMessage(kNoStationMessage);
        return;
    }
    GridModel& grid = *grids_[static_cast<std::size_t>(g)];
    const QString text = grid.Text(col, row);
    if (col == kFrequencyCol && !text.isEmpty()) {
        const int paramNo = grid.Text(1, row).toInt();
        // The number in column 1 goes along because the check is made for that parameter. A
        // refused value is not removed: it is written back formatted and shown in red.
        const FrequencyCheck check = CheckProgramFrequency(FrequencyEntry(text), paramNo);
        grid.SetForeColor(col, row, Colour(check.Accepted));
        grid.SetText(col, row, check.Formatted);
    }
    if (col == kTimeDecCol && !text.isEmpty()) {
        grid.SetForeColor(col, row, Colour(SecondPartInRange(text)));
    }
}

// Collects only the editable columns, in the order direction, frequency and the two time parts.
// The present step is not part of what is stored.
StepPage frmPr210::TypedSteps() const
{
    StepPage page;
    for (int k = 0; k < kProgramSteps; ++k) {
        const GridModel& grid = *grids_[static_cast<std::size_t>(k / 10)];
        const int row = k % 10 + 1;
        page[static_cast<std::size_t>(k)] = {grid.Text(kDirectionCol, row).trimmed(), grid.Text(kFrequencyCol, row),
                                             grid.Text(kTimeIntCol, row), grid.Text(kTimeDecCol, row)};
    }
    return page;
}

void frmPr210::accept()
{
    const StepPage page = TypedSteps();
    // Without a station the completeness check is skipped and StoreProgramSteps() decides alone.
    const std::vector<IncompleteStep> incomplete =
        StationIndex() < 0 ? std::vector<IncompleteStep>{} : CollectIncompleteSteps(page);
    if (!incomplete.empty()) {
        frmPr210Err errors(incomplete, firstUnit_, secondUnit_, this);
        (void)errors.exec();
        return;
    }
    // A failed store leaves the dialog open with the entries still in the grids.
    if (!StoreProgramSteps(page)) {
        return;
    }
    // Only a window showing the whole list gets its rows marked; any other kind stays as it is.
    if (from_ != nullptr && from_->Kind() == ListKind::All) {
        MarkAllListRows(from_->Grid());
    }
    QDialog::accept();
}
