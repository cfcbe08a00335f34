/*
 * Shows the steps that were refused as incomplete in a locked grid, one row per step, with a text
 * under each missing part. Everything is filled in the constructor from the caller's vector, which
 * is not kept. The window changes nothing: its single button closes it, and the step editor behind
 * it still holds the entries.
 */
#include "app/transfer/frmPr210Err.h"

#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNotSetup = 1310;
constexpr int kProgramSet = 1311;
constexpr int kColumns = 6;

}  // namespace

frmPr210Err::frmPr210Err(const std::vector<IncompleteStep>& steps, int firstUnit, int secondUnit, QWidget* parent)
    : QDialog(parent), list_(std::make_unique<GridModel>())
{
    setWindowTitle(LoadText(kProgramSet));
    setModal(true);
    GridModel& grid = *list_;
    grid.SetMaxCols(kColumns);
    // Row 0 is the heading and is not counted, so the steps fill rows 1 to steps.size().
    grid.SetMaxRows(static_cast<int>(steps.size()));
    GridLook look = grid.Look();
    look.HeaderBack = QColor(0, 0, 255);
    look.HeaderFore = QColor(255, 255, 255);
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    grid.SetLook(look);
    const std::array<QString, kColumns> headings{LoadText(1024), LoadText(1025),      LoadText(1312),
                                                 LoadText(1308), LoadText(firstUnit), LoadText(secondUnit)};
    for (int c = 1; c <= kColumns; ++c) {
        // Columns count from 1 and the array from 0, hence c - 1.
        grid.SetText(c, 0, headings[static_cast<std::size_t>(c - 1)]);
        CellFormat format;
        format.Type = CellType::Static;
        format.Locked = true;
        format.Horizontal = c == 1 ? HAlign::Right : c == 2 ? HAlign::Left : HAlign::Centre;
        grid.SetColumnFormat(c, format);
    }
    const QString notSetup = LoadText(kNotSetup);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const IncompleteStep& s = steps[i];
        const int row = static_cast<int>(i) + 1;
        // s.Step counts from 1: with 201 as the first parameter, step 5 gives 5 + 201 - 1 = 205.
        grid.SetText(1, row, QString::number(s.Step + kFirstStepParam - 1));
        grid.SetText(2, row, LoadText(kProgramSet) + QString::number(s.Step));
        // The order has to match the headings of columns 3 to 6. True means the part was filled in
        // and leaves the cell empty; false puts the "not set up" text there.
        const std::array<bool, 4> filled{s.Direction, s.Frequency, s.TimeInt, s.TimeDec};
        for (int part = 0; part < 4; ++part) {
            grid.SetText(3 + part, row, filled[static_cast<std::size_t>(part)] ? QString() : notSetup);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LoadText(1238), this));
    auto* view = new GridView(grid, this);
    view->setMinimumSize(560, 200);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    buttons->setCenterButtons(true);
    buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPr210Err::accept);
    layout->addWidget(buttons);
    CenterForm(*this);
}

// Defined here because deleting the grid model needs its complete type, which the header does not
// include.
frmPr210Err::~frmPr210Err() = default;
