// One oscilloscope measurement as a state machine paced by a millisecond clock:
// straight samples, a pre-trigger ring, waiting for the trigger, catching up after a
// slow read, and the hand-over of the samples and the trigger position. The owner
// calls RunDueStep as often as it can; each call runs at most one step and returns.
// A sample never taken and a sample whose time passed while a read blocked are
// missing, never a made-up value: every read of a step starts within its sampling time.
// Each read is a periodic read of its station (see PeriodicReadRule): one attempt, and
// a station that waits after a missed attempt is not asked, its samples missing at once;
// a read the tick's budget holds back is a missing sample too, never a time-out. The
// reads are urgent: the measurement the user waits for goes before the other windows'
// slow reads; a slow read rests as long as it took, leaving a channel on a station
// that answers at once half of the time, and a quarter of that beside slow channels
// only. A channel whose item reads 0 while
// the drive shows an alarm reads the alarm state apart from the value: at every sample
// where both reads fit in one sampling time, else every kAlarmCheckMs, so that a
// channel on a station that answers late still has a sample every two seconds, but
// around its alarm check.
#pragma once

#include "app/link/ReadTurns.h"
#include "app/monitor/oscillo/OsiroState.h"
#include "app/monitor/oscillo/sampling/SamplingChannel.h"
#include "app/monitor/oscillo/sampling/SamplingLamps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class MonitorDrive;

// Why sampling no longer takes steps.
enum class SamplingStop { Running, Finished, TriggerReadFailed, Cancelled };

class SamplingEngine {
public:
    // Milliseconds that wrap like the desktop's tick count; only the low 31 bits count.
    using Clock = std::function<std::uint32_t()>;

    // Reads the channels and the measurement conditions of `state`.
    SamplingEngine(const OsiroState& state, MonitorDrive& drive, Clock clock);

    // Step k is due k sampling times after the first call. A step late by less than
    // one sampling time runs at the next call, the one after it at the call after
    // that, until they are on time. The channels are read in turn (ReadTurns), then
    // the trigger: a read that would start once the step's sampling time has passed
    // (an earlier read blocked), or that is deferred (kResultDeferred), is not made:
    // its sample is missing and counted as missed, and the next step reads it before
    // the channels read since, so a channel beside a station that answers late is not
    // left out step after step. Such a trigger is not tested in this step; a step whose
    // whole sampling time passed before it ran reads nothing. A trigger read that
    // timed out (or whose station was not asked) is not tested in its step; sampling
    // stops once the station's read failed (PeriodicReadRule::Failed), or at once on
    // any other failure. The first call starts the time base. True when a step ran.
    bool RunDueStep();

    // OK: puts a pre-trigger ring in time order and hands the samples and the trigger
    // position to `state`; a sample not taken or not read is missing (a channel that
    // reads nothing keeps 0).
    void HandOver(OsiroState& state);
    void Cancel();

    // The lamps' blink period.
    void BlinkLamps() { lamps_.BlinkTick(); }

    [[nodiscard]] bool Stopped() const { return stop_ != SamplingStop::Running; }
    [[nodiscard]] SamplingStop StopReason() const { return stop_; }
    // The result code of the trigger read that stopped sampling.
    [[nodiscard]] std::uint32_t TriggerError() const { return triggerError_; }
    [[nodiscard]] SamplingMode Mode() const { return mode_; }
    [[nodiscard]] const SamplingLamps& Lamps() const { return lamps_; }
    [[nodiscard]] double Progress() const { return progress_; }
    // True when the bar shows the fraction as it is (0 % and 100 % included).
    [[nodiscard]] bool ProgressExact() const { return progressExact_; }
    [[nodiscard]] int SampleCount() const { return sampleCount_; }
    [[nodiscard]] int TriggerPosition() const { return triggerPos_; }
    [[nodiscard]] std::uint32_t Steps() const { return steps_; }
    // Milliseconds from the start at which the latest step began.
    [[nodiscard]] std::uint32_t LastStepStart() const { return lastStepStart_; }
    // Samples of the channel that a read did not give: failed reads and missed reads.
    [[nodiscard]] int FailedReads(int channel) const { return failed_[channel]; }
    // Samples of the channel not read because their step's time passed while a read waited.
    [[nodiscard]] int MissedReads(int channel) const { return missed_[channel]; }
    // Steps whose time passed while a read blocked.
    [[nodiscard]] std::uint32_t MissedSteps() const { return missedSteps_; }
    // The result code of the channel's latest failed read; 0 while none failed or when
    // its latest missing sample was a missed read.
    [[nodiscard]] std::uint32_t LastReadError(int channel) const { return lastError_[channel]; }
    [[nodiscard]] const SamplingChannel& Channel(int channel) const { return channels_[channel]; }

private:
    [[nodiscard]] std::uint32_t ElapsedMs(bool restart);
    // True while the running step's sampling time has not passed.
    [[nodiscard]] bool OnTime();
    // A periodic read of the station for the measurement: it goes before the other
    // windows' slow reads.
    [[nodiscard]] std::uint32_t Read(int station, const std::function<std::uint32_t()>& read);
    // Whether a kind-240 channel reads its drive's alarm state before its value.
    [[nodiscard]] bool AlarmCheckDue(int c);
    // One sample of channel `c`; missed when its read (or, for a kind-240 channel, its
    // value read after its alarm state) would start late or was deferred.
    [[nodiscard]] SampleRead ReadChannel(int c);
    // Reads the channels in turn into sample `index`, from the one the last step did
    // not read; from a missed one on the step's samples are missing.
    void ReadChannels(OsiroSamplingBuffer& into, int index);
    void SampleDirect();
    void WaitTrigger();
    void SampleBefore();
    void SampleDuring();
    // Counts a sample into the ring of `size` slots.
    void AdvanceRing(int size, int countLimit);
    // The trigger level; -1 when it was not read in this step, stopping sampling when
    // its read failed.
    [[nodiscard]] int TriggerLevel();
    void UnrollRing();
    void SetProgress(double fraction, bool exact);

    OsiroSettingRec setting_;
    MonitorDrive& drive_;
    Clock clock_;
    std::array<SamplingChannel, kOsiroChannelCount> channels_;
    std::unique_ptr<OsiroSamplingBuffer> samples_;
    std::unique_ptr<OsiroSamplingBuffer> ring_;
    SamplingLamps lamps_;
    SamplingMode timing_ = SamplingMode::Direct;
    SamplingMode mode_ = SamplingMode::Direct;
    SamplingStop stop_ = SamplingStop::Running;
    std::uint32_t triggerError_ = 0;
    std::array<int, kOsiroChannelCount> failed_{};
    std::array<int, kOsiroChannelCount> missed_{};
    std::array<std::uint32_t, kOsiroChannelCount> lastError_{};
    // How long each channel has waited for a read.
    ReadTurns channelTurns_;
    // What a kind-240 channel last read of its drive's alarm state, when, and how long
    // that read took. A station too slow for both reads in one sampling time has it
    // read again after kAlarmCheckMs.
    struct AlarmState {
        bool Known = false;
        bool Shows = false;
        std::uint32_t At = 0;
        std::uint32_t Took = 0;
    };
    static constexpr std::uint32_t kAlarmCheckMs = 5000;
    std::array<AlarmState, kOsiroChannelCount> alarms_{};
    int sampleCount_ = 0;
    int ringIndex_ = 0;
    bool ringFull_ = false;
    int triggerPos_ = 0;
    int triggerLevel_ = 1;
    bool oneShot_ = true;  // After: not armed yet; During: the lamps have switched
    bool started_ = false;
    std::uint32_t startTick_ = 0;
    std::uint32_t steps_ = 0;
    std::uint32_t missedSteps_ = 0;
    std::uint32_t lastStepStart_ = 0;
    std::int64_t stepEnd_ = 0;  // ms from the start at which the running step's time has passed
    double progress_ = 0.0;
    bool progressExact_ = true;
};
