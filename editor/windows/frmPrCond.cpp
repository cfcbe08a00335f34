/*
 * Turns a condition text into three editable grids and back. CondGridSet splits the text into a
 * CondForm, Fill writes its rows to the grids, and Form builds a new CondForm from the grids when
 * asked. Conditions without a grid travel untouched in kept_, so a round trip does not lose them.
 * Grid cells hold plain texts: operators and modes are shown as words and recognised by comparing
 * those words again. After a change the parameter grid is sorted, while the other two keep their
 * order.
 */
#include "editor/windows/frmPrCond.h"

#include "editor/EditorTexts.h"
#include "editor/windows/CenterForm.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCaption = 220;
constexpr int kAdd = 221;
constexpr int kDel = 222;
// Three consecutive texts title the frames: 223, 224 and 225 for grids 0, 1 and 2.
constexpr int kFrameBase = 223;
constexpr int kCountLabel = 226;
constexpr int kModeBase = 230;
constexpr int kHelpContext = 60;
constexpr int kParams = 0;
constexpr int kModes = 1;
constexpr int kOptions = 2;

const QString kEqual = QStringLiteral("=");
const QString kNotEqual = QStringLiteral("<>");

// Chars is the column width counted in digits of the dialog font; Length goes into the cell
// format's EditLength, and the list columns give 0.
struct ColumnSpec {
    const char* Header;
    CellType Type;
    int Chars;
    int Length;
};

// The columns of the three grids; a List column of an operator or a mode.
const std::vector<ColumnSpec> kGridColumns[3] = {
    {{"Pr", CellType::Integer, 5, 3},
     {"=/<> ", CellType::List, 5, 0},
     {"Cond1", CellType::Integer, 7, 5},
     {"Cond2", CellType::Integer, 7, 5}},
    {{"=/<> ", CellType::List, 5, 0}, {"Op mode", CellType::List, 10, 0}},
    {{"=/<> ", CellType::List, 5, 0}, {"Option", CellType::Edit, 10, 0}},
};

// The position in this list is the mode number, so Fill looks a name up by number and Form finds
// the number by name. The order must stay that of the texts from kModeBase on.
QStringList ModeNames()
{
    QStringList names;
    for (int k = 0; k < kModeCount; ++k) {
        names.push_back(ExpandMessage(kModeBase + k));
    }
    return names;
}

QString Operator(bool notEqual)
{
    return notEqual ? kNotEqual : kEqual;
}

}  // namespace

frmPrCond::frmPrCond(const QString& pr, const QString& text, QWidget* parent) : QDialog(parent)
{
    const CondForm form = CondGridSet(text);
    setWindowTitle(ExpandMessage(kCaption));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(pr.isEmpty() ? QString() : QStringLiteral("Pr.") + pr, this));
    top->addStretch(1);
    top->addWidget(new QLabel(ExpandMessage(kCountLabel), this));
    top->addWidget(new QLabel(QString::number(form.Count), this));
    column->addLayout(top);
    // The columns must exist before the frames are built, since the view sizes below are summed
    // from the column widths.
    InitGrids();
    auto* frames = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* frame = new QGroupBox(ExpandMessage(kFrameBase + i), this);
        auto* inside = new QVBoxLayout(frame);
        auto* view = new GridView(Grid(i), frame);
        double width = 0;
        for (int c = 1; c <= Grid(i).MaxCols(); ++c) {
            width += Grid(i).ColumnWidth(c);
        }
        // The width is the sum of the columns in pixels plus 40 more; the height is fixed at 160.
        view->setFixedSize(static_cast<int>(TwipsToPixels(width, Grid(i).Dpi())) + 40, 160);
        inside->addWidget(view);
        auto* buttons = new QHBoxLayout;
        auto* add = new QPushButton(ExpandMessage(kAdd), frame);
        // The Del buttons are stored before Fill runs, because Fill enables or disables them
        // through dels_.
        dels_[static_cast<std::size_t>(i)] = new QPushButton(ExpandMessage(kDel), frame);
        connect(add, &QPushButton::clicked, this, [this, i] { Add(i); });
        connect(dels_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Delete(i); });
        buttons->addWidget(add);
        buttons->addWidget(dels_[static_cast<std::size_t>(i)]);
        inside->addLayout(buttons);
        frames->addWidget(frame);
    }
    column->addLayout(frames);
    // A change in the parameter grid sorts it again; the mode and option grids have no such
    // connection.
    connect(&Grid(kParams), &GridModel::Changed, this, &frmPrCond::SortParams);
    Fill(form);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("cancel"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
    column->addWidget(buttons);
    setModal(true);
    CenterForm(*this);
}

void frmPrCond::InitGrids()
{
    const QFontMetricsF metrics(font());
    for (int i = 0; i < 3; ++i) {
        GridModel& grid = Grid(i);
        const auto& columns = kGridColumns[i];
        grid.SetMaxCols(static_cast<int>(columns.size()));
        for (int c = 1; c <= grid.MaxCols(); ++c) {
            const ColumnSpec& spec = columns[static_cast<std::size_t>(c - 1)];
            CellFormat format;
            format.Type = spec.Type;
            format.EditLength = spec.Length;
            if (spec.Type == CellType::List) {
                // Column 2 of the mode grid offers the mode names, and the other list columns
                // offer the two operators. The first item matters as well: Add puts it into a new
                // row, so a new condition starts with "=".
                format.ListItems = i == kModes && c == 2 ? ModeNames() : QStringList{kEqual, kNotEqual};
            }
            grid.SetColumnFormat(c, format);
            grid.SetText(c, 0, QString::fromLatin1(spec.Header));
            // With a digit 7 pixels wide, a column of 5 characters gets 5 * 7 + 8 = 43 pixels,
            // stored as twips.
            grid.SetColumnWidth(
                c, PixelsToTwips(spec.Chars * metrics.horizontalAdvance(QLatin1Char('0')) + 8, grid.Dpi()));
        }
    }
}

void frmPrCond::Fill(const CondForm& form)
{
    kept_ = form.Kept;
    // The rows are made first because WriteParams fills existing rows and adds none.
    Grid(kParams).SetMaxRows(static_cast<int>(form.Params.size()));
    WriteParams(form.Params);
    GridModel& modes = Grid(kModes);
    const QStringList names = ModeNames();
    modes.SetMaxRows(static_cast<int>(form.Modes.size()));
    for (int r = 1; r <= modes.MaxRows(); ++r) {
        const ModeCondRow& row = form.Modes[static_cast<std::size_t>(r - 1)];
        modes.SetText(1, r, Operator(row.NotEqual));
        // QStringList::value gives an empty text for a mode number outside the list instead of
        // reading past its end.
        modes.SetText(2, r, names.value(row.Mode));
    }
    GridModel& options = Grid(kOptions);
    options.SetMaxRows(static_cast<int>(form.Options.size()));
    for (int r = 1; r <= options.MaxRows(); ++r) {
        const OptionCondRow& row = form.Options[static_cast<std::size_t>(r - 1)];
        options.SetText(1, r, Operator(row.NotEqual));
        options.SetText(2, r, row.Option);
    }
    // Del is available for a grid that has a row to delete; Add and Delete keep this up to date
    // afterwards.
    for (int i = 0; i < 3; ++i) {
        dels_[static_cast<std::size_t>(i)]->setEnabled(Grid(i).MaxRows() > 0);
    }
}

// Row numbers start at 1 because row 0 holds the headers. An operator cell counts as "not equal"
// when its text is exactly "<>"; other texts, an empty one included, are taken as "=".
CondForm frmPrCond::Form() const
{
    CondForm form;
    form.Kept = kept_;
    const GridModel& params = grids_[kParams];
    for (int r = 1; r <= params.MaxRows(); ++r) {
        form.Params.push_back(
            {params.Text(1, r), params.Text(2, r) == kNotEqual, params.Text(3, r), params.Text(4, r)});
    }
    const GridModel& modes = grids_[kModes];
    const QStringList names = ModeNames();
    for (int r = 1; r <= modes.MaxRows(); ++r) {
        // A text that is not among the mode names gives indexOf -1, which max raises to mode 0.
        form.Modes.push_back(
            {modes.Text(1, r) == kNotEqual, static_cast<int>(std::max<qsizetype>(names.indexOf(modes.Text(2, r)), 0))});
    }
    const GridModel& options = grids_[kOptions];
    for (int r = 1; r <= options.MaxRows(); ++r) {
        form.Options.push_back({options.Text(1, r) == kNotEqual, options.Text(2, r)});
    }
    return form;
}

// The row is appended and filled with starting values: list cells get their first item, the rest
// an empty text. No sorting happens here, so the new row stays at the end while it is being filled
// in.
void frmPrCond::Add(int grid)
{
    GridModel& g = Grid(grid);
    g.SetMaxRows(g.MaxRows() + 1);
    for (int c = 1; c <= g.MaxCols(); ++c) {
        const CellFormat format = g.ColumnFormat(c);
        g.SetText(c, g.MaxRows(), format.Type == CellType::List ? format.ListItems.value(0) : QString());
    }
    dels_[static_cast<std::size_t>(grid)]->setEnabled(true);
}

// Closes the gap by copying texts upwards and then dropping the last row. With 4 rows and row 2
// active, row 3 moves to 2, row 4 to 3, and the count becomes 3. Copying must run from the top
// down, or a row would be overwritten before it is moved.
void frmPrCond::Delete(int grid)
{
    GridModel& g = Grid(grid);
    if (g.MaxRows() < 1) {
        return;
    }
    // An active row of 0 deletes the first row. The check above guarantees at least one row, which
    // clamp needs for its range.
    const int active = std::clamp(g.ActiveRow(), 1, g.MaxRows());
    for (int r = active; r < g.MaxRows(); ++r) {
        for (int c = 1; c <= g.MaxCols(); ++c) {
            g.SetText(c, r, g.Text(c, r + 1));
        }
    }
    g.SetMaxRows(g.MaxRows() - 1);
    dels_[static_cast<std::size_t>(grid)]->setEnabled(g.MaxRows() > 0);
}

// Sorts a copy of the rows and writes them back into the same number of rows, so the grid's size
// stays as it was.
void frmPrCond::SortParams()
{
    CondForm form = Form();
    PrCondSort(form.Params);
    WriteParams(form.Params);
}

// Stops at the shorter of the grid and the list, so neither is read or written past its end.
void frmPrCond::WriteParams(const std::vector<PrCondRow>& rows)
{
    GridModel& params = Grid(kParams);
    for (int r = 1; r <= params.MaxRows() && r <= static_cast<int>(rows.size()); ++r) {
        const PrCondRow& row = rows[static_cast<std::size_t>(r - 1)];
        params.SetText(1, r, row.Pr);
        params.SetText(2, r, Operator(row.NotEqual));
        params.SetText(3, r, row.Cond1);
        params.SetText(4, r, row.Cond2);
    }
}
