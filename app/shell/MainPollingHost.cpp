#include "app/shell/MainPollingHost.h"

#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"
#include "app/link/OperationProcedures.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kYesNo = 4;
constexpr int kExclamation = 48;
constexpr int kYes = 6;
constexpr int kNodeText = 8;

}  // namespace

bool MainPollingHost::DispAlarmForm(int station, QString& statusText)
{
    std::int16_t code = 0;
    QString shown =
        LoadText(kNodeText) + QStringLiteral(":") + QString::number(station).rightJustified(2, QLatin1Char('0'));
    if (ReadAlarmHistory(station, 1, 0, &code) == 0) {
        statusText = QStringLiteral("(") + QString::number(code, 16).toUpper() + QStringLiteral(")");
        shown += QStringLiteral("  ") + statusText;
    }
    return DisplayMsgbox(shown, kYesNo + kExclamation) == kYes;
}

void MainPollingHost::OpenAlarmWindow()
{
}

void MainPollingHost::SetModeCaption(const QString& caption)
{
    label_.setText(caption);
}

void MainPollingHost::SetModeColour(ModeColour colour)
{
    label_.setStyleSheet(colour == ModeColour::Alarm ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
}

void MainPollingHost::SetTimerInterval(int milliseconds)
{
    // A polling time that is not above 0 holds the timer.
    timer_.setInterval(std::max(0, milliseconds));
    if (milliseconds <= 0) {
        timer_.stop();
    } else if (armed_ && !timer_.isActive()) {
        timer_.start();
    }
}

void MainPollingHost::SetTimerEnabled(bool enabled)
{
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
    return armed_;
}
