/*
 * Edits a private copy of a machine record. The constructor spreads the record over text boxes and
 * a two-column grid through MachineFormOf; Form gathers the texts again, and KisyuDataGet hands
 * them to StoreMachineForm, which checks them and writes info_. The capacity rows live in grid_
 * alone: adding, deleting and typing read them out with Form and put them back, sorted, with
 * ShowRows. Callers take Info after acceptance and ask Edited whether the user changed something.
 */
#include "editor/windows/frmKisyuEdit.h"

#include "editor/EditorTexts.h"
#include "editor/RowTexts.h"
#include "editor/windows/CenterForm.h"
#include "editor/windows/DialogButtons.h"
#include "editor/windows/frmCap.h"
#include "grid/view/GridView.h"
#include "platform/Units.h"

#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 119;
constexpr int kTypeFrame = 120;
constexpr int kVoltageFrame = 121;
constexpr int kCodeFrame = 122;
constexpr int kCapacityFrame = 123;
constexpr int kAdd = 124;
constexpr int kDel = 125;
constexpr int kOptionFrame = 126;
constexpr int kCapacityHeader = 128;
constexpr int kCurrentHeader = 129;
constexpr int kHelpText = 45;
constexpr int kHelpContext = 100;
constexpr int kShortBox = 4;

// Adding the widget to the frame's layout makes the frame its parent, so boxes created as children
// of the dialog end up owned by their frames.
QGroupBox* Framed(QWidget* parent, int caption, QWidget* inside)
{
    auto* frame = new QGroupBox(ExpandMessage(caption), parent);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(inside);
    return frame;
}

}  // namespace

frmKisyuEdit::frmKisyuEdit(const MachineInfo& info, std::function<int(QDialog&)> runModal, QWidget* parent)
    : QDialog(parent), info_(info), runModal_(std::move(runModal)), name_(new QLineEdit(this)),
      kigo_(new QLineEdit(this)), voltage_(new QLineEdit(this)), code_(new QLineEdit(this)),
      options_(new QPlainTextEdit(this))
{
    setWindowTitle(ExpandMessage(kCaption));
    kigo_->setMaxLength(kShortBox);
    voltage_->setMaxLength(kShortBox);
    auto* column = new QVBoxLayout(this);
    auto* type = new QWidget(this);
    auto* typeLine = new QHBoxLayout(type);
    typeLine->setContentsMargins(0, 0, 0, 0);
    typeLine->addWidget(name_);
    typeLine->addWidget(new QLabel(QStringLiteral("-"), type));
    typeLine->addWidget(kigo_);
    column->addWidget(Framed(this, kTypeFrame, type));
    auto* codes = new QHBoxLayout;
    codes->addWidget(Framed(this, kVoltageFrame, voltage_));
    codes->addWidget(Framed(this, kCodeFrame, code_));
    column->addLayout(codes);

    grid_.SetMaxCols(2);
    const QFontMetricsF metrics(font());
    for (int c = 1; c <= 2; ++c) {
        CellFormat format;
        format.Horizontal = HAlign::Centre;
        format.EditLength = 12;
        grid_.SetColumnFormat(c, format);
        const QString header = ExpandMessage(c == 1 ? kCapacityHeader : kCurrentHeader);
        grid_.SetText(c, 0, header);
        // Columns are as wide as their header text plus 16 pixels, converted to twips because the
        // grid model keeps its widths in that unit.
        grid_.SetColumnWidth(c, PixelsToTwips(metrics.horizontalAdvance(header) + 16, grid_.Dpi()));
    }
    auto* capacity = new QWidget(this);
    auto* capacityLine = new QHBoxLayout(capacity);
    auto* view = new GridView(grid_, capacity);
    view->setMinimumHeight(150);
    capacityLine->addWidget(view);
    auto* side = new QVBoxLayout;
    auto* add = new QPushButton(ExpandMessage(kAdd), capacity);
    auto* del = new QPushButton(ExpandMessage(kDel), capacity);
    side->addWidget(add);
    side->addWidget(del);
    side->addStretch(1);
    capacityLine->addLayout(side);
    column->addWidget(Framed(this, kCapacityFrame, capacity));
    options_->setFixedHeight(60);
    column->addWidget(Framed(this, kOptionFrame, options_));

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    QPushButton* help = buttons->addButton(ExpandMessage(kHelpText), QDialogButtonBox::HelpRole);
    for (QAbstractButton* b : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            // Without auto-default a button of this box does not become the dialog's default
            // merely by taking the focus.
            push->setAutoDefault(false);
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { KisyuDataGet(); });
    connect(help, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
    connect(add, &QPushButton::clicked, this, &frmKisyuEdit::AddCapacity);
    connect(del, &QPushButton::clicked, this, &frmKisyuEdit::DeleteCapacity);
    column->addWidget(buttons);

    // The form is filled before the change signals are connected. QPlainTextEdit::textChanged also
    // fires for setPlainText, so connecting it earlier would set edited_ on opening;
    // QLineEdit::textEdited fires for typing alone.
    const MachineForm form = MachineFormOf(info_);
    name_->setText(form.Name);
    kigo_->setText(form.TypeCode);
    voltage_->setText(form.VCapacity);
    code_->setText(form.Code);
    options_->setPlainText(form.Options);
    ShowRows(form.Rows);
    for (QLineEdit* box : {name_, kigo_, voltage_, code_}) {
        connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }
    connect(options_, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
    // A typed capacity can belong in another place, so the rows are read back and shown again in
    // sorted order after a change.
    connect(&grid_, &GridModel::Changed, this, [this] {
        edited_ = true;
        ShowRows(Form().Rows);
    });
    setModal(true);
    CenterForm(*this);
}

// Takes the rows by value because it sorts them in place. Grid row 0 is the header, so the record
// at index 0 appears in row 1. The row count follows the vector, which drops rows left over from a
// longer list.
void frmKisyuEdit::ShowRows(std::vector<CapacityRow> rows)
{
    SortCapacities(rows);
    grid_.SetMaxRows(static_cast<int>(rows.size()));
    for (int r = 1; r <= grid_.MaxRows(); ++r) {
        grid_.SetText(1, r, rows[static_cast<std::size_t>(r - 1)].Capacity);
        grid_.SetText(2, r, rows[static_cast<std::size_t>(r - 1)].Current);
    }
}

// Collects the texts as they stand, without checking them; the empty braces are the row list,
// filled from the grid below.
MachineForm frmKisyuEdit::Form() const
{
    MachineForm form{name_->text(), kigo_->text(), voltage_->text(), code_->text(), {}, options_->toPlainText()};
    for (int r = 1; r <= grid_.MaxRows(); ++r) {
        form.Rows.push_back({grid_.Text(1, r), grid_.Text(2, r)});
    }
    return form;
}

// Runs on OK. A refusal keeps the dialog open and moves the focus to the box concerned, except for
// the capacities, where the focus stays where it is.
MachineField frmKisyuEdit::KisyuDataGet()
{
    const MachineField refused = StoreMachineForm(Form(), info_);
    QWidget* focus = nullptr;
    switch (refused) {
    case MachineField::None:
        accept();
        break;
    case MachineField::Name:
        focus = name_;
        break;
    case MachineField::Code:
        focus = code_;
        break;
    case MachineField::Voltage:
        focus = voltage_;
        break;
    case MachineField::Options:
        focus = options_;
        break;
    case MachineField::Capacities:
        break;
    }
    if (focus != nullptr) {
        focus->setFocus();
    }
    return refused;
}

// The dialog object outlives the modal call, so its boxes can still be read here, and frmCap
// accepts only texts that passed its own check. The new row is appended, then ShowRows sorts it
// into place.
void frmKisyuEdit::AddCapacity()
{
    frmCap ask(this);
    if (runModal_(ask) != QDialog::Accepted) {
        return;
    }
    std::vector<CapacityRow> rows = Form().Rows;
    rows.push_back({ask.Box(0).text(), ask.Box(1).text()});
    ShowRows(std::move(rows));
    edited_ = true;
}

void frmKisyuEdit::DeleteCapacity()
{
    // The last remaining capacity cannot be deleted. Returning here also gives the clamp below a
    // valid range.
    if (grid_.MaxRows() < 2) {
        return;
    }
    std::vector<CapacityRow> rows = Form().Rows;
    // Grid rows count from 1 and the vector from 0: active row 3 of 3 erases index 2. An active
    // row of 0 is clamped to 1 and erases the first capacity.
    rows.erase(rows.begin() + std::clamp(grid_.ActiveRow(), 1, grid_.MaxRows()) - 1);
    ShowRows(std::move(rows));
    edited_ = true;
}
