/*
 * Turns key and mouse events into one jog at a time. A start writes the entry's frequency, checks
 * a stored word where the series asks for it, sends the run command and hands the run to a
 * RunStop, whose outstanding state serves as the running flag. A stop goes through SendStop() when
 * the user lets go, or through StopJog() when the program ends the hold, which also blocks the
 * held keys in the gate. SetUp() belongs before the first start, as station and series begin at 0.
 */
#include "app/diagnosis/testrun/TestDriveJog.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/diagnosis/testrun/TestDriveEntry.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "modelfile/SeriesCodes.h"

namespace {

constexpr int kMsgOffline = 8;
constexpr int kMsgOutOfRange = 0;
const QString kReverseWordAddress = QStringLiteral("00B0");

bool ReverseNeedsWord(int series)
{
    return series == kSeriesN3 || series == kSeriesM3J;
}

}  // namespace

bool ShiftOnly(Qt::KeyboardModifiers modifiers)
{
    // Other flags, such as the keypad's, are masked out first: Shift with the keypad flag passes,
    // Shift with Ctrl does not.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ShiftModifier;
}

std::shared_ptr<TestDriveJog> TestDriveJog::Create(std::shared_ptr<TestRunLink> link)
{
    // The constructor is private, which rules out make_shared. Shared ownership is required,
    // because Record() calls weak_from_this().
    return std::shared_ptr<TestDriveJog>(new TestDriveJog(std::move(link)));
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
        // Two decimals give 1, 0.1, then 0.01; zero decimals leave the step at 1.
        step /= 10.0f;
    }
    step_ = step;
}

std::optional<std::uint32_t> TestDriveJog::SendEntryFrequency()
{
    const QString text = hooks_.EntryText ? hooks_.EntryText().trimmed() : QString();
    if (!IsNumeric(text)) {
        return std::nullopt;
    }
    const double value = text.toDouble();
    if (hooks_.SetEntryText) {
        hooks_.SetEntryText(FormatEntry(value, decimals_));
    }
    return link_->WriteFrequency(station_, static_cast<float>(value));
}

bool TestDriveJog::WriteRunFrequency()
{
    const std::optional<std::uint32_t> result = SendEntryFrequency();
    if (result && *result != kResultOk) {
        ShowCommError(station_, *result);
    }
    // An empty result compares unequal to kResultOk, so an entry that is not a number gives false
    // without a box.
    return result == kResultOk;
}

bool TestDriveJog::EnterPressed()
{
    if (!link_->Online()) {
        ShowMessage(kMsgOffline);
        return false;
    }
    return WriteRunFrequency();
}

void TestDriveJog::StartFailed()
{
    keys_.Stopped();
    if (hooks_.StartFailed) {
        hooks_.StartFailed();
    }
}

void TestDriveJog::StartJog(int direction)
{
    if (!link_->Online() || Running()) {
        return;
    }
    const std::optional<std::uint32_t> written = SendEntryFrequency();
    // True for a failed write and for an entry that is not a number. The latter shows no box here;
    // the focus just goes to the entry.
    if (written != kResultOk) {
        // Comes before the box, so the held keys are already blocked while it is up.
        StartFailed();
        if (written) {
            ShowCommError(station_, *written);
        }
        if (hooks_.FocusEntry) {
            hooks_.FocusEntry();
        }
        return;
    }
    // Only a reverse start on these series reads the word, and it goes on only when the text is
    // exactly 9999.
    if (direction == 1 && ReverseNeedsWord(series_)) {
        QString word;
        const std::uint32_t read = link_->ReadE2Rom(station_, kReverseWordAddress, word);
        if (read != kResultOk) {
            StartFailed();
            ShowCommError(station_, read);
            return;
        }
        if (word != QLatin1String("9999")) {
            StartFailed();
            ShowMessage(kMsgOutOfRange);
            return;
        }
    }
    // Copied so that the command, its error and the record all name the same station.
    const int station = station_;
    const std::uint32_t result = link_->SendRunCommand(station, direction == 1 ? kRunReverse : kRunForward);
    if (result != kResultOk) {
        StartFailed();
        // The callback runs only after a timeout; other failures leave no run on record.
        ReportFailedStart(station, result, [this, station]() -> RunStop& {
            Record(station);
            return *run_;
        });
        return;
    }
    Record(station);
}

void TestDriveJog::Record(int station)
{
    run_ = RunStop::Start(link_, station);
    // The stop outlives the jog when the window closes with a stop still failing.
    const std::weak_ptr<TestDriveJog> jog = weak_from_this();
    run_->SetFailureHook([jog](bool failing) {
        if (const std::shared_ptr<TestDriveJog> alive = jog.lock()) {
            alive->StopFailing(failing);
        }
    });
}

void TestDriveJog::StopJog()
{
    // The gate is told even when nothing runs, so a key held while the focus is lost cannot start
    // a jog later.
    keys_.Stopped();
    SendStop();
}

void TestDriveJog::SendStop()
{
    if (Running()) {
        (void)run_->Send();
    }
}

void TestDriveJog::StopFailing(bool failing)
{
    if (hooks_.EnableJog) {
        hooks_.EnableJog(!failing && link_->Online());
    }
}

void TestDriveJog::HandleJogKey(bool pressed, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const bool jogKey = key == Qt::Key_F5 || key == Qt::Key_F6;
    if (!pressed) {
        // A release marked as a repeat comes before the next press of a held key. The
        // jog key let go ends the hold: no stop of the program's.
        if (jogKey && !autoRepeat) {
            // Sent before the gate hears of the release, so the time the command takes does not
            // count as time the key was up.
            SendStop();
        }
        if (jogKey) {
            keys_.Released(key);
        }
        return;
    }
    // Space is left to the JOG buttons' own handlers. Without this return, a Space without Shift
    // would end the jog it holds.
    if (key == Qt::Key_Space) {
        return;
    }
    // The gate hears of the press before the modifiers are checked: F5 held without Shift does not
    // become fresh when Shift is added.
    const bool fresh = jogKey && keys_.Pressed(key, autoRepeat);
    // Also ends a running jog when F5 repeats after Shift was let go.
    if (!ShiftOnly(modifiers)) {
        StopJog();
        return;
    }
    // Only a fresh press starts: never a key held through a stop of the program's (focus
    // lost, station changed, a refused start), whether or not its repeats are marked.
    if (fresh && !Running()) {
        StartJog(key == Qt::Key_F5 ? 0 : 1);
    }
}

void TestDriveJog::ButtonKeyDown(int button, int key, bool autoRepeat)
{
    const bool fresh = key == Qt::Key_Space && keys_.Pressed(key, autoRepeat);
    if (Running()) {
        // The repeats of these three keys must not stop the jog they hold.
        if (key != Qt::Key_Space && key != Qt::Key_F5 && key != Qt::Key_F6) {
            StopJog();
        }
    } else if (fresh) {
        StartJog(button);
    }
}

void TestDriveJog::ButtonKeyUp(int key, bool autoRepeat)
{
    if (key != Qt::Key_Space) {
        return;
    }
    // A release marked as a repeat means the key is still held, so it sends no stop, but the gate
    // still notes it.
    if (!autoRepeat) {
        SendStop();
    }
    keys_.Released(key);
}

void TestDriveJog::ButtonPressed(int button)
{
    if (!Running()) {
        StartJog(button);
    }
}

void TestDriveJog::ButtonReleased()
{
    // Not StopJog(), so letting the mouse button go blocks no key.
    SendStop();
}
