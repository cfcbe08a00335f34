/*
 * Leads the user from the entered settings to a finished analyzer run. The checks go in a fixed
 * order: the settings, the link and station, the safety questions, then the caller's confirmation,
 * and only after all of these does the run start. Each refusal or cancelled question returns at
 * once, and the view is given a new result only when the run succeeded.
 */
#include "app/trace/AnalyzerStart.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/trace/AnalyzerInputs.h"
#include "app/trace/AnalyzerView.h"

#include <optional>

namespace {

constexpr int kOutOfRangeMessage = 0;
constexpr int kOfflineMessage = 8;
constexpr int kNoSystemMessage = 304;

constexpr int kStopStateText = 4295;
constexpr int kBrakeText = 4281;
constexpr int kAbortedText = 4205;
constexpr long kStartHelpContext = 8300;

// Windows message box styles: 1 gives OK and Cancel, 32 the question mark, 48 the exclamation
// mark.
constexpr int kOkCancelQuestion = 1 + 32;
constexpr int kOkExclamation = 48;
constexpr int kAnswerOk = 1;

constexpr int kNormalMode = 0;
constexpr int kVerticalMode = 1;

bool Agrees(int text, const QString& caption)
{
    return DisplayMsgbox(LoadText(text), kOkCancelQuestion, std::nullopt, caption, kStartHelpContext) == kAnswerOk;
}

}  // namespace

bool CheckAnalyzerStation()
{
    if (LinkSession().OnlineFlag == 0) {
        (void)ShowMessage(kOfflineMessage);
        return false;
    }
    if (SystemData().ConfiguredCount <= 0) {
        (void)ShowMessage(kNoSystemMessage);
        return false;
    }
    // An excluded station makes the check fail without a message from here, unlike the two cases
    // above.
    return GetStationExcluded(SystemData().CurrentStation) == 0;
}

AnalyzerStartOutcome StartAnalyzer(const AnalyzerStartInputs& inputs, const AnalyzerRunHooks& hooks,
                                   AnalyzerView& view)
{
    // Torque and stroke are both converted before either is tested, so one message covers both.
    const std::optional<int> torque = SettingFromText(inputs.Torque, kMaxTorque);
    const std::optional<int> stroke = SettingFromText(inputs.Stroke, kMaxStroke);
    if (!torque || !stroke) {
        (void)ShowMessage(kOutOfRangeMessage);
        return AnalyzerStartOutcome::Refused;
    }
    if (!CheckAnalyzerStation()) {
        return AnalyzerStartOutcome::Refused;
    }
    if (!Agrees(kStopStateText, inputs.Caption)) {
        return AnalyzerStartOutcome::Stopped;
    }
    // The brake question is asked only for a vertical axis, after the stop question has been
    // agreed to.
    if (inputs.Vertical && !Agrees(kBrakeText, inputs.Caption)) {
        return AnalyzerStartOutcome::Stopped;
    }
    // A missing Confirm hook counts as not agreed, so the run never starts unconfirmed.
    if (!hooks.Confirm || hooks.Confirm() != kAnswerOk) {
        return AnalyzerStartOutcome::Stopped;
    }
    // The run works on a copy of the present result, or on an empty table if there is none, so a
    // failed run leaves the view as it was.
    AnalyzerResultTable result = view.Result().value_or(AnalyzerResultTable{});
    if (!hooks.Analyzer ||
        !hooks.Analyzer(inputs.Vertical ? kVerticalMode : kNormalMode, *torque, *stroke, result)) {
        (void)DisplayMsgbox(LoadText(kAbortedText), kOkExclamation, std::nullopt, inputs.Caption);
        return AnalyzerStartOutcome::Failed;
    }
    view.TakeResult(std::move(result));
    return AnalyzerStartOutcome::Succeeded;
}
