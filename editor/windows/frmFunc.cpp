/*
 * Edits a 16-bit code as a set of check boxes. The caption picks a layout, which FuncCodeSet uses
 * to turn the code into ticks and FuncCodeGet to turn ticks back into a code, so both directions
 * must use the same layout_. While the dialog is open the boxes hold the code; the label is a
 * rendering of it, renewed after a click.
 */
#include "editor/windows/frmFunc.h"

#include "editor/EditorTexts.h"
#include "editor/windows/CenterForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 140;
constexpr int kFrame = 141;
constexpr int kCodeLabel = 154;
constexpr int kHelpText = 45;
constexpr int kHelpContext = 50;
constexpr int kBoxesPerColumn = 5;

}  // namespace

frmFunc::frmFunc(const QString& pr, std::uint16_t code, const QString& caption, QWidget* parent)
    : QDialog(parent), layout_(FuncLayoutFor(caption)), code_(new QLabel(this))
{
    setWindowTitle(ExpandMessage(kCaption));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(pr.isEmpty() ? QString() : QStringLiteral("Pr.") + pr, this));
    auto* frame = new QGroupBox(ExpandMessage(kFrame), this);
    auto* grid = new QGridLayout(frame);
    const FuncChecks checked = FuncCodeSet(layout_, code);
    for (int i = 0; i < kFuncBoxes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int text = FuncCaptionText(layout_, i);
        auto* box = new QCheckBox(text ? ExpandMessage(text) : QString(), frame);
        box->setEnabled(layout_.Enabled[at]);
        box->setVisible(layout_.Visible[at]);
        box->setChecked(checked[at]);
        // The clicked signal comes from the user and not from setChecked, so the handler first
        // runs when boxes_ is full. Code() reads the whole array and would meet null pointers
        // before that.
        connect(box, &QCheckBox::clicked, this, [this] { code_->setText(FuncCodeText(Code())); });
        // Boxes run downwards, five to a column: box 7 goes to row 2 of column 1, both counted
        // from 0.
        grid->addWidget(box, i % kBoxesPerColumn, i / kBoxesPerColumn);
        boxes_[at] = box;
    }
    column->addWidget(frame);
    auto* codeLine = new QHBoxLayout;
    codeLine->addWidget(new QLabel(ExpandMessage(kCodeLabel), this));
    code_->setText(FuncCodeText(code));
    codeLine->addWidget(code_);
    codeLine->addStretch(1);
    column->addLayout(codeLine);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(ExpandMessage(1), QDialogButtonBox::AcceptRole);
    buttons->addButton(ExpandMessage(2), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(ExpandMessage(kHelpText), QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpContext); });
    column->addWidget(buttons);
    setModal(true);
    CenterForm(*this);
}

// Hidden and disabled boxes are read as well, so a tick that FuncCodeSet gave one of them still
// reaches FuncCodeGet.
std::uint16_t frmFunc::Code() const
{
    FuncChecks checks{};
    for (int i = 0; i < kFuncBoxes; ++i) {
        checks[static_cast<std::size_t>(i)] = boxes_[static_cast<std::size_t>(i)]->isChecked();
    }
    return FuncCodeGet(layout_, checks);
}

QString frmFunc::CodeShown() const
{
    return code_->text();
}
