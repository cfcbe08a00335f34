/*
 * Builds the print dialog in code and turns its controls into print settings. State() is the
 * single reading of the controls: Enable() passes it to the shared rules to decide which options
 * and page boxes can be used, and Ok() passes it on to be stored in the session. State() and
 * Enable() dereference the widget arrays, so both need the constructor to have filled them.
 * PrintShow() wraps construction and the modal run for callers that need only the outcome.
 */
#include "editor/windows/frmPrint.h"

#include "editor/EditorTexts.h"
#include "editor/windows/CenterForm.h"
#include "editor/windows/EditorSession.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The dialog's inside, 5820 by 4410 twips.
constexpr int kWidth = 388;
// Both sizes are the twips at 15 to the pixel: 5820 / 15 = 388 and 4410 / 15 = 294.
constexpr int kHeight = 294;
// The order matters: text i labels parts_[i], and State() reads box 0 as the machine information
// and box 1 as the parameters.
constexpr int kPartTexts[] = {191, 192};
constexpr int kOptionTexts[] = {194, 195, 196, 197};

}  // namespace

frmPrint::frmPrint(EditorSession& session, const QString& caption, bool blockSelected, QWidget* parent)
    : QDialog(parent), session_(session), block_(blockSelected), printer_(new QLabel(this))
{
    setWindowTitle(caption);
    auto* left = new QVBoxLayout;
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(EditorText(190), this), 0, Qt::AlignTop);
    printer_->setMinimumHeight(2 * fontMetrics().height());
    printer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    printer_->setWordWrap(true);
    printerRow->addWidget(printer_, 1);
    left->addLayout(printerRow);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    left->addWidget(rule);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i] = new QCheckBox(EditorText(kPartTexts[i]), this);
        parts_[i]->setChecked(true);
        // clicked comes from the user and not from setChecked(), so the preset above does not run
        // Enable() while the option and page widgets are still null.
        connect(parts_[i], &QCheckBox::clicked, this, &frmPrint::Enable);
        left->addWidget(parts_[i]);
    }
    auto* frame = new QGroupBox(EditorText(193), this);
    auto* range = new QGridLayout(frame);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = new QRadioButton(EditorText(kOptionTexts[i]), frame);
        connect(options_[i], &QRadioButton::clicked, this, &frmPrint::Enable);
        range->addWidget(options_[i], static_cast<int>(i), 0, 1, 4);
    }
    options_[0]->setChecked(true);
    // The options fill rows 0 to 3 across four columns, so the boxes go in row 4, each followed by
    // its label: box 0 in column 0 with text 198 in column 1, box 1 in column 2 with text 199 in
    // column 3.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QLineEdit(QStringLiteral("1"), frame);
        pages_[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6);
        range->addWidget(pages_[i], 4, static_cast<int>(2 * i));
        range->addWidget(new QLabel(EditorText(198 + static_cast<int>(i)), frame), 4, static_cast<int>(2 * i + 1));
    }
    left->addWidget(frame);

    auto* right = new QVBoxLayout;
    auto* setup = new QPushButton(EditorText(200), this);
    auto* ok = new QPushButton(EditorText(1), this);
    auto* cancel = new QPushButton(EditorText(2), this);
    ok->setDefault(true);
    right->addWidget(setup);
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addStretch();
    connect(setup, &QPushButton::clicked, this, &frmPrint::PrinterSetup);
    connect(ok, &QPushButton::clicked, this, &frmPrint::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Each call links one pair, so the calls must follow the chain: OK, Cancel, set-up, the parts,
    // the options, the page boxes. Without it Tab would follow the order of creation, which starts
    // with the parts.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, setup);
    setTabOrder(setup, parts_[0]);
    setTabOrder(parts_[0], parts_[1]);
    setTabOrder(parts_[1], options_[0]);
    for (std::size_t i = 1; i < options_.size(); ++i) {
        setTabOrder(options_[i - 1], options_[i]);
    }
    setTabOrder(options_[3], pages_[0]);
    setTabOrder(pages_[0], pages_[1]);
    ok->setFocus();

    printer_->setText(session_.Printer->DeviceName());
    // The presets raised no clicked signal, so the first enabling is done here, once the controls
    // exist.
    Enable();
    resize(kWidth, kHeight);
    CenterForm(*this);
}

PrintDialogState frmPrint::State() const
{
    PrintDialogState state;
    state.MachineInfo = parts_[0]->isChecked();
    state.Parameters = parts_[1]->isChecked();
    // -1 stands for no option checked. The loop stops at the first checked button; the buttons
    // share one parent, so checking one unchecks the others.
    state.Option = -1;
    for (std::size_t i = 0; i < options_.size() && state.Option < 0; ++i) {
        if (options_[i]->isChecked()) {
            state.Option = static_cast<int>(i);
        }
    }
    state.PageFrom = pages_[0]->text();
    state.PageTo = pages_[1]->text();
    state.BlockSelected = block_;
    return state;
}

void frmPrint::Enable()
{
    const PrintDialogEnables enables = PrintDialogEnablesOf(State());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setEnabled(enables.Options[i]);
    }
    for (QLineEdit* box : pages_) {
        box->setEnabled(enables.PageBoxes);
    }
}

void frmPrint::Ok()
{
    // The dialog closes either way; a choice that is not confirmed ends it as Rejected, just as
    // Cancel does.
    done(ConfirmPrintDialog(State(), session_.Print) ? QDialog::Accepted : QDialog::Rejected);
}

void frmPrint::PrinterSetup()
{
    session_.Printer->Setup(this);
    // The name is read again because the set-up may have switched to another printer.
    printer_->setText(session_.Printer->DeviceName());
}

void frmPrint::keyPressEvent(QKeyEvent* event)
{
    // Esc is not Cancel here.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject on Esc, so the key must not reach the base handler; other keys
        // still do, which keeps Enter working for the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PrintShow(EditorSession& session, QWidget* parent, const QString& caption, bool blockSelected)
{
    frmPrint dialog(session, caption, blockSelected, parent);
    return session.Modal(dialog) == QDialog::Accepted;
}
