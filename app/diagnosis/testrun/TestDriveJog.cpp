#include "app/diagnosis/testrun/TestDriveJog.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "modelfile/SeriesCodes.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int kMsgOffline = 8;
constexpr int kMsgOutOfRange = 0;
constexpr int kSysMsgText = 1000;
constexpr int kTextMotorMayRun = 4040;
const QString kReverseWordAddress = QStringLiteral("00B0");

bool ReverseNeedsWord(int series)
{
    return series == kSeriesN3 || series == kSeriesM3J;
}

}  // namespace

bool ShiftOnly(Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ShiftModifier;
}

std::shared_ptr<TestDriveJog> TestDriveJog::Create(std::shared_ptr<TestRunLink> link)
{
    return std::shared_ptr<TestDriveJog>(new TestDriveJog(std::move(link)));
}

TestDriveJog::TestDriveJog(std::shared_ptr<TestRunLink> link) : link_(std::move(link))
{
    // The retry timer outlives the window; the application takes it at the end.
    retry_ = new QTimer(QCoreApplication::instance());
    retry_->setInterval(kRetryInterval);
    QObject::connect(retry_, &QTimer::timeout, retry_, [this] {
        // The registry may hold the last reference: keep this alive to the end of the tick.
        const std::shared_ptr<TestDriveJog> keep = shared_from_this();
        (void)SendStop(false);
    });
}

TestDriveJog::~TestDriveJog()
{
    retry_->stop();
    retry_->deleteLater();
}

bool TestDriveJog::RetryActive() const
{
    return retry_->isActive();
}

void TestDriveJog::SetUp(int station, int series)
{
    station_ = station;
    series_ = series;
    ResetEntryFormat();
}

void TestDriveJog::ResetEntryFormat()
{
    const bool p3 = series_ == kSeriesP3;
    decimals_ = p3 ? 1 : 2;
    step_ = p3 ? 0.1f : 0.01f;
}

void TestDriveJog::SetDecimals(int decimals)
{
    decimals_ = decimals;
    float step = 1.0f;
    for (int i = 0; i < decimals; ++i) {
        step /= 10.0f;
    }
    step_ = step;
}

bool TestDriveJog::WriteRunFrequency()
{
    const QString text = hooks_.EntryText ? hooks_.EntryText().trimmed() : QString();
    if (!IsNumeric(text)) {
        return false;
    }
    const double value = text.toDouble();
    if (hooks_.SetEntryText) {
        hooks_.SetEntryText(FormatEntry(value, decimals_));
    }
    const std::uint32_t result = link_->WriteFrequency(station_, static_cast<float>(value));
    if (result != kResultOk) {
        ShowCommError(station_, result);
        return false;
    }
    return true;
}

bool TestDriveJog::EnterPressed()
{
    if (!link_->Online()) {
        ShowMessage(kMsgOffline);
        return false;
    }
    return WriteRunFrequency();
}

void TestDriveJog::StartJog(int direction)
{
    if (!link_->Online() || running_) {
        return;
    }
    if (!WriteRunFrequency()) {
        if (hooks_.FocusEntry) {
            hooks_.FocusEntry();
        }
        return;
    }
    if (direction == 1 && ReverseNeedsWord(series_)) {
        QString word;
        const std::uint32_t read = link_->ReadE2Rom(station_, kReverseWordAddress, word);
        if (read != kResultOk) {
            ShowCommError(station_, read);
            return;
        }
        if (word != QLatin1String("9999")) {
            ShowMessage(kMsgOutOfRange);
            return;
        }
    }
    const int station = station_;
    const std::uint32_t result = link_->SendRunCommand(station, direction == 1 ? kRunReverse : kRunForward);
    if (result != kResultOk) {
        ShowCommError(station, result);
        return;
    }
    running_ = true;
    stopFailed_ = false;
    runStation_ = station;
    std::shared_ptr<TestDriveJog> owner = shared_from_this();
    // The registry keeps this jog alive until its stop is taken.
    runId_ = DriveRuns().Register(station, [owner] {
        const std::uint32_t r = owner->SendStop(false);
        if (r != kResultOk) {
            // The one who stops every run reports the failure.
            owner->stopFailed_ = true;
        }
        return r;
    });
}

void TestDriveJog::StopJog()
{
    (void)SendStop(true);
}

std::uint32_t TestDriveJog::SendStop(bool report)
{
    if (!running_) {
        retry_->stop();
        return kResultOk;
    }
    const std::uint32_t result = link_->SendRunCommand(runStation_, kRunStop);
    if (result == kResultOk) {
        Stopped();
        return result;
    }
    if (!retry_->isActive()) {
        retry_->start();
    }
    if (hooks_.EnableJog) {
        hooks_.EnableJog(false);
    }
    if (report && !stopFailed_) {
        stopFailed_ = true;
        ShowCommError(runStation_, result);
        ShowSystemMessage(kSysMsgText, LoadText(kTextMotorMayRun).arg(runStation_, 2, 10, QLatin1Char('0')));
    }
    return result;
}

void TestDriveJog::Stopped()
{
    const bool wasFailed = stopFailed_;
    running_ = false;
    stopFailed_ = false;
    retry_->stop();
    const int id = runId_;
    runId_ = 0;
    if (wasFailed && hooks_.EnableJog) {
        hooks_.EnableJog(link_->Online());
    }
    // Last: clearing the run may release the registry's hold on this jog.
    DriveRuns().Clear(id);
}

void TestDriveJog::HandleJogKey(bool pressed, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    if (!pressed && autoRepeat) {
        return;  // a held key: the release before the next auto-repeated press
    }
    const bool jogKey = key == Qt::Key_F5 || key == Qt::Key_F6;
    if (key == Qt::Key_Space) {
        return;
    }
    if (!pressed) {
        if (jogKey) {
            StopJog();
        }
        return;
    }
    if (!ShiftOnly(modifiers)) {
        StopJog();
        return;
    }
    if (jogKey && !running_) {
        StartJog(key == Qt::Key_F5 ? 0 : 1);
    }
}

void TestDriveJog::ButtonKeyDown(int button, int key)
{
    if (running_) {
        if (key != Qt::Key_Space && key != Qt::Key_F5 && key != Qt::Key_F6) {
            StopJog();
        }
    } else if (key == Qt::Key_Space) {
        StartJog(button);
    }
}

void TestDriveJog::ButtonKeyUp(int key, bool autoRepeat)
{
    if (key == Qt::Key_Space && !autoRepeat) {
        StopJog();
    }
}

void TestDriveJog::ButtonPressed(int button)
{
    if (!running_) {
        StartJog(button);
    }
}

void TestDriveJog::ButtonReleased()
{
    StopJog();
}
