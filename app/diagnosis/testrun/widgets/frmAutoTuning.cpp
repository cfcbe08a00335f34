#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"

#include "app/core/MessageBox.h"
#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"
#include "app/link/widgets/WaitingLook.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmAutoTuning::frmAutoTuning(TuneProgress& progress, std::function<void()> shown, QWidget* parent)
    : QDialog(parent), progress_(progress), shown_(std::move(shown))
{
    setObjectName(QStringLiteral("frmAutoTuning"));
    setWindowTitle(LoadText(4079));
    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(this);
    label1_->setWordWrap(true);
    label1_->setMinimumSize(360, 60);
    layout->addWidget(label1_);
    cmdStop_ = new QPushButton(LoadText(4104), this);
    cmdStop_->setDefault(true);
    // It stops the motor: taken even while a command keeps the program busy.
    TakeWhileBusy(*cmdStop_);
    layout->addWidget(cmdStop_, 0, Qt::AlignHCenter);
    connect(cmdStop_, &QPushButton::clicked, this, [this] {
        Call(&TuneProgress::Button);
        CloseWhenDone();
    });
    timer_ = new QTimer(this);
    timer_->setInterval(TuneProgress::kTickInterval);
    ConnectGatedTick(*timer_, *this, gate_, [this] { OnTick(); });
    timer_->start();
    // While a box holds the ticks, the owner still shows how old the status is.
    StartAgeChecks(*this, [this] {
        if (shown_) {
            shown_();
        }
    });
}

void frmAutoTuning::OnTick()
{
    // A box's event loop runs this timer (the box of a refused stop among them): the
    // box is answered before the drive is asked again.
    if (MessageBoxes().blnMsgBox == -1) {
        return;
    }
    Call(&TuneProgress::Tick);
    CloseWhenDone();
}

void frmAutoTuning::Call(void (TuneProgress::*call)())
{
    ++calls_;
    (progress_.*call)();
    --calls_;
    Refresh();
}

void frmAutoTuning::CloseWhenDone()
{
    // Closed inside the message box of an outer call (its event loop runs the status
    // timer), this box would be deleted before that call returned into it: the
    // outermost call closes it once it returned.
    if (calls_ == 0 && progress_.Closing()) {
        accept();
    }
}

void frmAutoTuning::Refresh()
{
    const bool refused = progress_.StopRefused();
    cmdStop_->setText(LoadText(progress_.Finished() && !refused ? 4105 : 4104));
    if (refused) {
        label1_->setText(progress_.RefusalText());
    } else {
        label1_->setText(progress_.LabelText() != 0 ? LoadText(progress_.LabelText()) : QString());
    }
    if (shown_) {
        shown_();
    }
}

void frmAutoTuning::done(int result)
{
    // Esc and the close box act as the button: a stop the drive refused keeps the box
    // open, as the button does. Every way out sends the stop once more.
    if (!closed_) {
        if (!progress_.Closing()) {
            Call(&TuneProgress::Button);
            if (!progress_.Closing()) {
                return;
            }
        }
        closed_ = true;
        timer_->stop();
        Call(&TuneProgress::Close);
    }
    QDialog::done(result);
}
