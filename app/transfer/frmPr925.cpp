/*
 * Guides the user through a temperature calibration and writes the input value on display to the
 * drive. The opening read must succeed before the timer starts; from then on each tick refreshes
 * present_, whose text is what OK calibrates with. accept prepares the write from that text, ok_
 * steps through it, and the finish gets the same label's text, which Tick leaves alone while the
 * pass runs.
 */
#include "app/transfer/frmPr925.h"

#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/AnalogTexts.h"
#include "app/transfer/special/StationLinks.h"
#include "app/transfer/special/TemperatureCalibration.h"
#include "app/transfer/special/TimerReads.h"
#include "app/params/ParamDefinitions.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTickMs = 500;

}  // namespace

// The timer gets its interval here but is not started, and loaded_ is still false, so neither a
// tick nor OK can reach the drive before the opening read has succeeded.
frmPr925::frmPr925(std::unique_ptr<AdjustLink> link, GridModel* grid, QWidget* parent)
    : QDialog(parent), link_(std::move(link)), grid_(grid), ok_(new AdjustOkPass(this))
{
    setWindowTitle(LoadText(1410));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LoadText(1411), this));
    range_ = new QLabel(LoadText(1029) + TemperatureRangeText(kTemperatureParam, LoadedParamDefs()), this);
    range_->setFrameShape(QFrame::Box);
    layout->addWidget(range_);
    auto* frame = new QGroupBox(LoadText(1407), this);
    auto* steps = new QGridLayout(frame);
    // The step texts have consecutive numbers: s = 0, 1, 2 gives "1.", "2.", "3." beside texts
    // 1414, 1415 and 1416.
    for (int s = 0; s < 3; ++s) {
        steps->addWidget(new QLabel(QStringLiteral("%1.").arg(s + 1), frame), s, 0);
        auto* text = new QLabel(LoadText(1414 + s), frame);
        text->setWordWrap(true);
        steps->addWidget(text, s, 1);
    }
    layout->addWidget(frame);
    auto* values = new QGridLayout;
    present_ = new QLabel(this);
    present_->setFrameShape(QFrame::Box);
    present_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    present_->setMinimumWidth(80);
    values->addWidget(new QLabel(LoadText(1413), this), 0, 0);
    values->addWidget(present_, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    layout->addLayout(values);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(LoadText(1), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadText(2), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPr925::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmPr925::reject);
    layout->addWidget(buttons);
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    ConnectGatedTick(*timer_, *this, gate_, [this] { Tick(); });
    StartAgeChecks(*this, [this] { ShowAges(); });
    CenterForm(*this);
    opening_ = new DialogOpeningRead(*this, [this] {
        loaded_ = StartTemperatureCalibration(*link_);
        if (loaded_) {
            timer_->start();
        }
        return loaded_;
    });
}

// Needs the complete AdjustLink for the unique_ptr member, which the header only declares.
frmPr925::~frmPr925() = default;

void frmPr925::Tick()
{
    // A box's event loop runs this timer: the box (the polling's report of a silent
    // station among them) is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1 || ok_->Running() || !loaded_) {
        return;
    }
    QString text;
    // When nothing new is reported the old text stays, and OK would use it; ShowAges below then
    // marks it if it is overdue.
    if (ReadPresentInput(*link_, kTemperatureParam, PeriodicReads(), text, presentAge_)) {
        present_->setText(text);
    }
    ShowAges();
}

void frmPr925::ShowAges()
{
    ShowWaiting(*present_, presentAge_.Overdue(kTickMs));
}

void frmPr925::accept()
{
    if (ok_->Running() || !loaded_) {
        return;
    }
    // The value comes from the label, with no new read at this point. An empty result starts no
    // pass and leaves the dialog open. The steps are kept in a member because the callbacks use
    // them after accept has returned.
    write_ = PrepareTemperatureCalibration(*link_, present_->text());
    if (!write_) {
        return;
    }
    // Cleared for every pass, since OK can be pressed again after a finish that failed. The second
    // callback is true from the moment the steps are written until the third sets this flag.
    settled_ = false;
    ok_->Start({[this] { return write_->Next(); }, [this] { return write_->Written() && !settled_; },
                [this] { settled_ = true; }},
               [this] {
                   // Only a successful finish closes the dialog, through the base class so that no
                   // new pass starts; otherwise the user can press OK again, which replaces
                   // write_.
                   if (FinishTemperatureCalibration(*write_, present_->text(), grid_)) {
                       QDialog::accept();
                   }
               });
}

void frmPr925::reject()
{
    // While a pass runs the call does nothing, so write_ and the link outlive the requests that
    // use them. Otherwise a read still going on is cancelled before the dialog closes.
    if (!ok_->Running()) {
        opening_->Cancel();
        QDialog::reject();
    }
}

void frmPr925::Open(GridModel* grid)
{
    frmPr925 dialog(std::make_unique<StationAdjustLink>(), grid);
    (void)dialog.exec();
}
