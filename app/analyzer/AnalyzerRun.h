// One machine analyzer run on a station as a state machine: three excitation steps
// (settings, start, status polls, the 256 samples), the stop and torque write-back on
// every end, then the identification and the measured frequency response. The run
// dialog calls Tick from a timer, one drive request a tick, the status requests each
// after the time the drive took to answer the one before (NextTickDelay), and shows
// Progress; the settings go as one attempt each, a silent station costing the run one
// reply time-out; the message
// boxes go through the message layer. The status polls are periodic reads of the
// station (see PeriodicReadRule) over the run's registry: one attempt a poll, the
// station asked again only after its wait once one missed, and the measurement ended
// as a status request that timed out ended it once as many attempts in a row missed
// as a request makes. The oscillation a step's indicator shows carries the time of
// the last status read that reported it, and waits for a fresh one once overdue.
#pragma once

#include "app/link/DriveRuns.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ReadPass.h"
#include "app/link/ReadingAge.h"
#include "app/analyzer/AnalyzerData.h"
#include "app/analyzer/AnalyzerDrive.h"
#include "app/analyzer/AnalyzerMath.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

inline constexpr int kAnalyzerPoints = 300;

// The step settings a torque input gives (torque 50: 50, 30 and 20 %).
[[nodiscard]] std::array<AnalyzerStep, kAnalyzerSteps> AnalyzerStepSettings(int torque);

// What the run dialog shows: a bar per step and one for the analysis, and the
// colour of each step's indicator.
enum class StepColour { Design, Oscillating, Oscillated, Reading };
struct ProgressBarState {
    int Min = 0;
    int Max = 100;
    int Value = 0;
};
struct AnalyzerRunProgress {
    std::array<ProgressBarState, kAnalyzerSteps + 1> Bars{};
    std::array<StepColour, kAnalyzerSteps> Colours{};
};

class AnalyzerRun {
public:
    struct Inputs {
        int Station = 0;
        int Mode = 0;    // 0 normal, 1 vertical axis
        int Torque = 0;  // % of the rated torque
        int Stroke = 0;  // revolutions
    };

    // `drive` must outlive the stop this run may leave in `runs`.
    AnalyzerRun(AnalyzerDrive& drive, AnalyzerMath& math, AnalyzerCondRecord& cond, DriveRunRegistry& runs,
                Inputs inputs);
    ~AnalyzerRun();
    AnalyzerRun(const AnalyzerRun&) = delete;
    AnalyzerRun& operator=(const AnalyzerRun&) = delete;

    // Does the next piece of work; false once the run has ended (then Result says
    // whether it succeeded).
    bool Tick();
    // How long to wait before the next Tick, in ms: while the drive oscillates, as long
    // as it took to answer the last status request, so the polls leave the line free
    // half the time (half a second at least while the station does not answer); 0
    // otherwise.
    [[nodiscard]] int NextTickDelay() const;
    // The millisecond clock the status requests are timed by; the tick count unless set.
    void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }
    // Takes effect at the next status poll, fifth sample or library call.
    void Cancel() { cancelled_ = true; }
    // Called when the progress changed just before the run shows a message box, so
    // the dialog shows the state the box refers to while it is open.
    void SetProgressListener(std::function<void()> listener) { progressListener_ = std::move(listener); }

    [[nodiscard]] bool Finished() const { return phase_ == Phase::Done; }
    // The result table (marker row and 300 points) of a successful run.
    [[nodiscard]] const std::optional<AnalyzerResultTable>& Result() const { return result_; }
    [[nodiscard]] const AnalyzerRunProgress& Progress() const { return progress_; }
    // The last drive result kept for the communication error box.
    [[nodiscard]] std::uint32_t CommResult() const { return commResult_; }
    // The drive refused the run's stop: the registry reported it and sends it again
    // until it is taken.
    [[nodiscard]] bool StopRefused() const;
    // Step `step` shows its oscillation from a status read that is overdue (the status
    // polls go as often as the drive answers, so after ReadingAge's least age).
    [[nodiscard]] bool OscillationWaiting(int step) const;

private:
    // One drive request a tick: the axis, the stroke; each step's filter time, torque
    // and start; its status polls (PollFailed: the status read failed, the drive is
    // stopped at the next tick); its rating torque; its samples; its end.
    enum class Phase {
        Begin,
        Stroke,
        StepStart,
        StepTorque,
        StepRun,
        Poll,
        PollFailed,
        Rating,
        Read,
        StepEnd,
        Identify1,
        Identify2,
        Identify3,
        Response,
        Build,
        Done
    };

    // The settings' requests, one a tick; each goes as one attempt, and a station that
    // did not answer one is not asked again (the run's pass of requests).
    void Setup();
    void Begin();
    void Stroke();
    void StartStep();
    void StepTorque();
    void StepRun();
    void ReadRating();
    // The periodic reads of the station, waits measured by the registry's clock.
    [[nodiscard]] PeriodicReadRule Reads() const;
    void Poll();
    void AfterOscillation(std::int16_t state, std::int16_t error);
    void ReadSamples();
    void EndStep(bool succeeded);
    void StopAfterFailure();
    void SendRecordedStop();
    // The drive refused a stop the run sent itself: the registry reports it.
    void StopNotTaken(std::uint32_t result);
    void Finish();
    bool Store(std::uint32_t result);
    void Register();
    void ProgressShown() const;

    void Identify1();
    void Identify2();
    void Identify3();
    void Response();
    void Build();

    AnalyzerDrive& drive_;
    AnalyzerMath& math_;
    AnalyzerCondRecord& cond_;
    DriveRunRegistry& runs_;
    Inputs in_;

    Phase phase_ = Phase::Begin;
    bool cancelled_ = false;
    int step_ = 0;
    int sample_ = 0;
    std::uint32_t commResult_ = 0;
    std::function<std::uint32_t()> clock_;
    std::uint32_t answerMs_ = 0;
    // The drive's last word on the step's oscillation: its start, or a status read.
    ReadingAge oscillationAge_;
    std::optional<int> registration_;
    // A refused stop of the run was reported: that box told the run's failure.
    bool stopRefusalTold_ = false;
    AnalyzerRunProgress progress_;
    std::function<void()> progressListener_;
    std::optional<AnalyzerResultTable> result_;
    ReadPass setupPass_;

    struct Work;
    std::unique_ptr<Work> work_;
};
