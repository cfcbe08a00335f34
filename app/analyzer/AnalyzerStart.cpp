/*
 * Starts a run after a chain of checks has passed: the settings, the line and station, an
 * outstanding stop refusal, the operator's questions, then the safety sheet. A stage that fails
 * returns at once, so nothing after it is asked or started. The run gets a copy of the shown
 * table, and the view takes that copy over on success alone. A listener on the run registry lives
 * through the run, so that a refused stop does not bring a second box.
 */
#include "app/analyzer/AnalyzerStart.h"

#include "app/core/MessageBox.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/RunStopTexts.h"
#include "app/analyzer/AnalyzerInputs.h"
#include "app/analyzer/AnalyzerView.h"

#include <optional>

namespace {

constexpr int kOutOfRangeMessage = 0;
constexpr int kOfflineMessage = 8;
constexpr int kNoSystemMessage = 304;

constexpr int kNodeText = 8;
constexpr int kTargetText = 4930;
constexpr int kStopStateText = 4295;
constexpr int kBrakeText = 4281;
constexpr int kAbortedText = 4205;
constexpr long kStartHelpContext = 8300;

constexpr int kOkCancelQuestion = 1 + 32;
constexpr int kOkExclamation = 48;
constexpr int kAnswerOk = 1;

constexpr int kNormalMode = 0;
constexpr int kVerticalMode = 1;

bool Agrees(const QString& text, const QString& caption)
{
    return DisplayMsgbox(text, kOkCancelQuestion, std::nullopt, caption, kStartHelpContext) == kAnswerOk;
}

// Whether a stop on `station` was refused while it is alive (a run's refused stop was
// told in its own box, also when a retry was taken before the run ended).
class StopRefusalWatch {
public:
    // refused_ is declared before listener_ and so is set before the registry can call back. The
    // flag latches: a stop refused and later taken still counts. The lambda holds `this`, hence no
    // copies and the Unlisten in the destructor.
    explicit StopRefusalWatch(int station)
        : listener_(DriveRuns().Listen([this, station] { refused_ = refused_ || DriveRuns().RefusedOn(station); }))
    {
    }
    ~StopRefusalWatch() { DriveRuns().Unlisten(listener_); }
    StopRefusalWatch(const StopRefusalWatch&) = delete;
    StopRefusalWatch& operator=(const StopRefusalWatch&) = delete;

    [[nodiscard]] bool Refused() const { return refused_; }

private:
    bool refused_ = false;
    int listener_;
};

}  // namespace

QString AnalyzerTargetText(int station)
{
    QString name = LoadText(kNodeText) + QStringLiteral(" %1").arg(station, 2, 10, QLatin1Char('0'));
    // The index is checked before the table is read; a station outside it, or one without a model
    // name, is named by its number alone.
    if (station >= 0 && station < kStationCount) {
        const QString model = SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Trimmed();
        if (!model.isEmpty()) {
            name += QStringLiteral(" (%1)").arg(model);
        }
    }
    return ExpandMessage(kTargetText, {QStringLiteral("|1"), name});
}

bool CheckAnalyzerStation(int station)
{
    // The line is tested first, so an offline link gives one box whatever the system holds. An
    // excluded station gives false with no box, so a caller must not take false to mean that the
    // operator was told.
    if (LinkSession().OnlineFlag == 0) {
        (void)ShowMessage(kOfflineMessage);
        return false;
    }
    if (SystemData().ConfiguredCount <= 0) {
        (void)ShowMessage(kNoSystemMessage);
        return false;
    }
    return GetStationExcluded(station) == 0;
}

AnalyzerStartOutcome StartAnalyzer(const AnalyzerStartInputs& inputs, const AnalyzerRunHooks& hooks,
                                   AnalyzerView& view)
{
    // Both texts are read before the test, so one box covers either or both being unusable.
    const std::optional<int> torque = SettingFromText(inputs.Torque, kMaxTorque);
    const std::optional<int> stroke = SettingFromText(inputs.Stroke, kMaxStroke);
    if (!torque || !stroke) {
        (void)ShowMessage(kOutOfRangeMessage);
        return AnalyzerStartOutcome::Refused;
    }
    const int station = SystemData().CurrentStation;
    if (!CheckAnalyzerStation(station)) {
        return AnalyzerStartOutcome::Refused;
    }
    // A motor whose stop was refused may still run: nothing more is started on it.
    if (DriveRuns().RefusedOn(station)) {
        (void)DisplayMsgbox(StopRefusedText(station, DriveRuns().RefusalOn(station)), kOkExclamation, std::nullopt, inputs.Caption);
        return AnalyzerStartOutcome::Refused;
    }
    const QString target = AnalyzerTargetText(station);
    if (!Agrees(target + QStringLiteral("\r\n") + LoadText(kStopStateText), inputs.Caption)) {
        return AnalyzerStartOutcome::Stopped;
    }
    if (inputs.Vertical && !Agrees(LoadText(kBrakeText), inputs.Caption)) {
        return AnalyzerStartOutcome::Stopped;
    }
    // An empty hook counts as a cancel, since calling an empty std::function throws.
    if (!hooks.Confirm || hooks.Confirm(target) != kAnswerOk) {
        return AnalyzerStartOutcome::Stopped;
    }
    AnalyzerResultTable result = view.Result().value_or(AnalyzerResultTable{});
    // Has to exist before the hook is called, or a refusal early in the run would go unheard.
    const StopRefusalWatch stop(station);
    if (!hooks.Analyzer ||
        !hooks.Analyzer(station, inputs.Vertical ? kVerticalMode : kNormalMode, *torque, *stroke, result)) {
        // A stop the drive refused was told in its own box, the one box of that failure.
        if (!stop.Refused() && !DriveRuns().RefusedOn(station)) {
            (void)DisplayMsgbox(LoadText(kAbortedText), kOkExclamation, std::nullopt, inputs.Caption);
        }
        return AnalyzerStartOutcome::Failed;
    }
    view.TakeResult(std::move(result));
    return AnalyzerStartOutcome::Succeeded;
}
