/*
 * Shows the progress of going ONLINE in a modal window that exists from BeginProgress to
 * EndProgress. Between requests it runs pending events, so that the window paints and a Cancel
 * click can arrive.
 */
#include "app/shell/OnlineProgress.h"

#include "app/core/PendingEvents.h"
#include "app/core/StringTable.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

constexpr int kNodeText = 8;
constexpr int kCancelText = 2;

}  // namespace

OnlineProgress::OnlineProgress(QWidget* parent, std::function<void(bool)> applyState)
    : parent_(parent), applyState_(std::move(applyState))
{
}

OnlineProgress::~OnlineProgress()
{
    EndProgress();
}

void OnlineProgress::BeginProgress(int stations)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window_ = std::make_unique<QProgressDialog>(QString(), LoadText(kCancelText), 0, stations, parent_);
    window_->setObjectName(QStringLiteral("OnlineProgress"));
    window_->setWindowTitle(QStringLiteral("ONLINE"));
    window_->setWindowModality(Qt::ApplicationModal);
    // Without these two, reaching the last station would reset and hide the window before
    // EndProgress.
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->setMinimumDuration(0);
    window_->show();
}

bool OnlineProgress::StationProgress(int done, int station)
{
    // With no window nothing can be cancelled, so the answer is to go on.
    if (!window_) {
        return true;
    }
    window_->setLabelText(LoadText(kNodeText) + QStringLiteral(" : ") +
                          QString::number(station).rightJustified(2, QLatin1Char('0')));
    window_->setValue(done);
    return BetweenRequests();
}

bool OnlineProgress::BetweenRequests()
{
    if (!window_) {
        return true;
    }
    // Has to come before the question below, as the click on Cancel is itself a pending event.
    RunPendingEvents();
    return !window_->wasCanceled();
}

void OnlineProgress::EndProgress()
{
    // The window also marks that the wait cursor is set, so a second call, such as the
    // destructor's, does not restore it twice.
    if (window_) {
        window_.reset();
        QApplication::restoreOverrideCursor();
    }
}

void OnlineProgress::ApplyLineState(bool online)
{
    applyState_(online);
}
