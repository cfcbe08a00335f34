/*
 * Gives the polling code its hold on the main window: the alarm pop-up and window, the mode label
 * and the polling timer. The label's look is built from two remembered flags, alarm and waiting,
 * so either can change without losing the other. The timer likewise runs only when it is both
 * armed and given an interval above 0, whichever of the two is set first.
 */
#include "app/shell/MainPollingHost.h"

#include "app/core/ReferenceRows.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/frmAlarmGo.h"
#include "app/link/widgets/WaitingLook.h"
#include "app/shell/ChildWindowHost.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

AlarmAnswer MainPollingHost::DispAlarmForm(int station, QString& statusText)
{
    DriveDiagnosisLink link;
    // Without a child window host the alarm window counts as not active.
    const bool active = children_ != nullptr && children_->ActiveKind() == WkAlarmDiagnosis;
    // Over the main window: a dialog active meanwhile (a box, a progress box that
    // closes once its stop is taken) may go while the pop-up is up.
    return ::DispAlarmForm(station, statusText, active, link, label_.window());
}

void MainPollingHost::OpenAlarmWindow()
{
    if (children_ == nullptr) {
        return;
    }
    if (children_->ActiveKind() != WkAlarmDiagnosis) {
        // A dialog in front of the main window goes first.
        QWidget* front = QApplication::activeModalWidget();
        if (front != nullptr && front != label_.window()) {
            front->close();
        }
    }
    if (QWidget* open = children_->WindowOf(WkAlarmDiagnosis)) {
        if (auto* sub = SubWindowOf(*open)) {
            // Deleting, unlike closing, removes the old window at once and cannot be refused, so
            // it is gone before Open runs.
            delete sub;
        }
    }
    children_->Open(WkAlarmDiagnosis);
}

void MainPollingHost::SetModeCaption(const QString& caption)
{
    label_.setText(caption);
}

void MainPollingHost::SetModeColour(ModeColour colour)
{
    // Any colour other than Alarm clears the flag, and the empty style sheet then restores the
    // label's normal colour.
    alarm_ = colour == ModeColour::Alarm;
    ShowModeLook();
}

void MainPollingHost::SetModeWaiting(bool waiting)
{
    waiting_ = waiting;
    ShowModeLook();
}

void MainPollingHost::ShowModeLook()
{
    ShowWaiting(label_, waiting_);
    QString sheet;
    if (alarm_) {
        const QColor red(255, 0, 0);
        const QWidget* behind = label_.parentWidget() != nullptr ? label_.parentWidget() : &label_;
        const QColor shown = waiting_ ? WaitingColour(red, behind->palette().color(QPalette::Window)) : red;
        sheet = QStringLiteral("color: %1;").arg(shown.name());
    }
    // Setting a style sheet makes Qt restyle the label, so an unchanged one is skipped.
    if (label_.styleSheet() != sheet) {
        label_.setStyleSheet(sheet);
    }
}

void MainPollingHost::SetTimerInterval(int milliseconds)
{
    // A polling time that is not above 0 holds the timer.
    timer_.setInterval(std::max(0, milliseconds));
    // Qt would fire a timer with interval 0 on every pass of the event loop. Stopping leaves
    // armed_ as it is: an armed timer set to 0 and then to 500 starts again by itself.
    if (milliseconds <= 0) {
        timer_.stop();
    } else if (armed_ && !timer_.isActive()) {
        timer_.start();
    }
}

void MainPollingHost::SetTimerEnabled(bool enabled)
{
    // The wish is kept even when the interval is 0, so SetTimerInterval can start the timer later.
    armed_ = enabled;
    if (enabled && timer_.interval() > 0) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

int MainPollingHost::TimerInterval()
{
    return timer_.interval();
}

bool MainPollingHost::TimerEnabled()
{
    // Reports the wish, not the running timer: it stays true while an interval of 0 holds the
    // timer.
    return armed_;
}
