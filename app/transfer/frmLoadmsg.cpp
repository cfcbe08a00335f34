#include "app/transfer/frmLoadmsg.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/widgets/CenterForm.h"
#include "app/link/ReadPass.h"
#include "app/link/RequestGaps.h"
#include "app/params/ParamClasses.h"
#include "app/transfer/ClearTargetsAhead.h"
#include "app/transfer/SingleTransfer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kReadingText = 75;
constexpr int kWritingText = 76;

}  // namespace

frmLoadmsg::frmLoadmsg(QWidget* parent) : QDialog(parent), message_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmLoadmsg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(icon);
    message_->setObjectName(QStringLiteral("lblMsg"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setMinimumWidth(240);
    layout->addWidget(message_, 1);
}

void frmLoadmsg::Reading(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid)
{
    frmLoadmsg progress;
    // The user-clear list of a configured station is read ahead a block a turn.
    if (TransferClassOf(paramNo) == TransferClass::UserGroup && StationIndex() >= 0) {
        ClearTargetsAhead ahead(link, SystemData().CurrentStation);
        progress.RunStep(
            kReadingText, [&] { RunSingleRead(ahead, paramNo, row, window, grid); }, [&ahead] { return ahead.Step(); });
        return;
    }
    progress.RunStep(kReadingText, [&] { RunSingleRead(link, paramNo, row, window, grid); });
}

void frmLoadmsg::Writing(TransferLink& link, int paramNo, int row, ListWindow& window, GridModel& grid)
{
    frmLoadmsg progress;
    // The user-clear list is written (and read back) ahead a request a turn.
    GroupList list{};
    bool readBack = false;
    if (WritesClearList(paramNo, list, readBack)) {
        ClearTargetsAhead ahead(link, SystemData().CurrentStation, list, readBack);
        progress.RunStep(
            kWritingText, [&] { RunSingleWrite(ahead, paramNo, row, window, grid); }, [&ahead] { return ahead.Step(); });
        return;
    }
    progress.RunStep(kWritingText, [&] { RunSingleWrite(link, paramNo, row, window, grid); });
}

void frmLoadmsg::RunStep(int captionText, std::function<void()> step, ReadPassSteps::StepFunction ahead)
{
    setWindowTitle(LoadText(captionText));
    message_->setText(LoadText(captionText));
    step_ = std::move(step);
    aheadStep_ = std::move(ahead);
    setModal(true);
    CenterForm(*this);
    // A box the step shows (the result, an error, a question) takes this window's place.
    MessageBoxPresenter& presenter = MessageBoxes().Presenter;
    const MessageBoxPresenter shown = presenter;
    presenter = [this, shown](const MessageBoxRequest& request) {
        hide();
        return shown ? shown(request) : -1;
    };
    (void)exec();
    MessageBoxes().Presenter = shown;
}

void frmLoadmsg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown again (restored, or after a box) while the read ahead goes on: the step
    // still waits for it.
    if (!step_ || ahead_.Running()) {
        return;
    }
    if (aheadStep_) {
        ahead_.Start(std::move(aheadStep_), [this] { RunNow(); });
        aheadStep_ = nullptr;
        return;
    }
    QTimer::singleShot(0, this, [this] { RunNow(); });
}

void frmLoadmsg::RunNow()
{
    if (!step_) {
        return;
    }
    const std::function<void()> step = std::move(step_);
    step_ = nullptr;
    repaint();
    {
        // One pass: the window is held one reply time-out at a time, a missed attempt
        // going again after the window painted; a station that answered none of a
        // request's attempts is not asked again by the follow-up reads. The window paints
        // between the requests, so a late drive holds it one at a time.
        ReadPass pass;
        const ReadPass::Step passStep(pass);
        const RequestGaps gaps;
        step();
    }
    done(QDialog::Accepted);
}

void frmLoadmsg::reject()
{
    if (!ahead_.Running()) {
        QDialog::reject();
    }
}
