/*
 * Runs a measurement as timed steps, each dispatched on the current mode. Before and During fill a
 * ring and test the trigger after each sample, After only tests the trigger, and Direct fills the
 * final buffer until it is full. A trigger in After or During switches the mode to Direct, while
 * one in Before ends the sampling. Channel and trigger reads pass through Read, which applies the
 * station's periodic rule, and OnTime decides whether a read may still start. HandOver comes last,
 * since it puts a remaining ring in time order before copying.
 */
#include "app/monitor/oscillo/sampling/SamplingEngine.h"

#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t kTickMask = 0x7FFFFFFF;
// Before keeps a whole buffer of history. During keeps half, which leaves room for the samples
// that follow the trigger.
constexpr int kRingBefore = kOsiroSampleCount;
constexpr int kRingDuring = kOsiroSampleCount / 2;

SamplingMode ModeFor(const OsiroSettingRec& setting)
{
    // The first match wins: an outside trigger ignores the timings, and a setting with both a
    // before and an after timing runs as Before.
    if (setting.TrigerKind == kTriggerOutside) {
        return SamplingMode::Direct;
    }
    if (setting.TrigerBefore != 0) {
        return SamplingMode::Before;
    }
    if (setting.TrigerAfter != 0) {
        return SamplingMode::After;
    }
    // A file may name a trigger without a timing: the ring before it, as Before.
    return setting.TrigerDuring != 0 ? SamplingMode::During : SamplingMode::Before;
}

}  // namespace

SamplingEngine::SamplingEngine(const OsiroState& state, MonitorDrive& drive, Clock clock)
    : setting_(state.Setting),
      drive_(drive),
      clock_(std::move(clock)),
      samples_(std::make_unique<OsiroSamplingBuffer>()),
      ring_(std::make_unique<OsiroSamplingBuffer>())
{
    for (int c = 0; c < kOsiroChannelCount; ++c) {
        channels_[c] = PrepareSamplingChannel(state.Channels[c]);
        // make_unique zeroes the buffers, so a channel that reads nothing stays 0. The others
        // start as missing, so a slot without a sample shows as a gap.
        if (ReadsSomething(channels_[c])) {
            (*samples_)[c].fill(kMissingSample);
            (*ring_)[c].fill(kMissingSample);
        }
    }
    timing_ = ModeFor(setting_);
    // mode_ becomes Direct when the trigger comes in After or During; timing_ keeps the first
    // choice, which the lamp layout still needs then.
    mode_ = timing_;
    lamps_.SetLayout(setting_.TrigerKind != kTriggerOutside, timing_);
    lamps_.Blink(0);
    // These modes sample and wait for the trigger at the same time, so lamp 1 is lit while lamp 0
    // blinks.
    if (mode_ == SamplingMode::Before || mode_ == SamplingMode::During) {
        lamps_.Set(1, true);
    }
    triggerLevel_ = setting_.TrigerRise != 0 ? 1 : 0;
}

std::uint32_t SamplingEngine::ElapsedMs(bool restart)
{
    const std::uint32_t t = clock_() & kTickMask;
    if (restart) {
        startTick_ = t;
    }
    // The second form covers a wrap of the 31-bit tick: a start at 0x7FFFFFF0 and a tick of 0x10
    // give 15 + 16 + 1 = 32 ms.
    return t >= startTick_ ? t - startTick_ : (kTickMask - startTick_) + t + 1;
}

bool SamplingEngine::RunDueStep()
{
    if (!started_) {
        started_ = true;
        (void)ElapsedMs(true);
    }
    if (Stopped()) {
        return false;
    }
    const std::int64_t elapsed = ElapsedMs(false);
    const std::int64_t due = static_cast<std::int64_t>(steps_) * setting_.SamplingTime;
    if (elapsed < due) {
        return false;
    }
    lastStepStart_ = static_cast<std::uint32_t>(elapsed);
    // With a sampling time of 100 ms, step 3 is due at 300 and its reads must start before 400. If
    // it first runs at 420 it counts as missed.
    stepEnd_ = due + std::max<std::int64_t>(setting_.SamplingTime, 1);
    missedSteps_ += OnTime() ? 0 : 1;
    switch (mode_) {
    case SamplingMode::Before:
        SampleBefore();
        break;
    case SamplingMode::After:
        WaitTrigger();
        break;
    case SamplingMode::During:
        SampleDuring();
        break;
    case SamplingMode::Direct:
        SampleDirect();
        break;
    }
    // A missed step counts too, so due times stay on their fixed grid and late steps are caught up
    // one per call.
    ++steps_;
    return true;
}

bool SamplingEngine::OnTime()
{
    return ElapsedMs(false) < stepEnd_;
}

std::uint32_t SamplingEngine::Read(int station, const std::function<std::uint32_t()>& read)
{
    // The measurement the user waits for goes before the other windows' slow reads. It
    // leaves half of the time to a channel on a station that answers at once; with
    // none, the slow channels take turns at a shorter rest.
    const PeriodicReadRule reads = PeriodicReads();
    const bool quickBeside = std::any_of(channels_.begin(), channels_.end(), [&](const SamplingChannel& c) {
        return ReadsSomething(c) && c.Station != station && !reads.Slow(c.Station);
    });
    return PeriodicReads().Read(station, read,
                                quickBeside ? TickBudget::Urgency::Measure : TickBudget::Urgency::Urgent);
}

bool SamplingEngine::AlarmCheckDue(int c)
{
    const AlarmState& state = alarms_[c];
    if (!state.Known) {
        return true;
    }
    // A station quick enough for both reads in one sampling time is checked at every
    // sample; a slower one now and then, so that its value reads keep their pace.
    const bool bothFit = 2 * state.Took <= static_cast<std::uint32_t>(std::max<int>(setting_.SamplingTime, 0));
    // At a sampling time of 100 ms, a check that took 50 ms is repeated at every sample, while one
    // that took 51 ms rests for kAlarmCheckMs.
    return bothFit || clock_() - state.At >= kAlarmCheckMs;
}

SampleRead SamplingEngine::ReadChannel(int c)
{
    constexpr SampleRead kNotMade{kMissingSample, 0, true};
    if (!OnTime()) {
        return kNotMade;
    }
    const SamplingChannel& channel = channels_[c];
    AlarmState& alarm = alarms_[c];
    if (channel.Kind == kReadAnalogUnlessAlarm && AlarmCheckDue(c)) {
        bool shows = false;
        const std::uint32_t start = clock_();
        const std::uint32_t result = Read(channel.Station, [&] {
            std::uint32_t r = 0;
            shows = ReadAlarmState(drive_, channel.Station, r);
            return r;
        });
        if (result == kResultDeferred) {
            return kNotMade;
        }
        // The stored alarm state is left as it was, so the check is still due at the channel's
        // next read.
        if (result != kResultOk) {
            return {kMissingSample, result};
        }
        // The state is stored before the time is tested, so a slow check is not wasted: the next
        // step can go straight to the value. If the alarm shows, no second read is needed and the
        // sample is 0 even when the time has passed.
        alarm = {true, shows, clock_(), clock_() - start};
        if (!shows && !OnTime()) {
            return kNotMade;
        }
    }
    if (channel.Kind == kReadAnalogUnlessAlarm && alarm.Shows) {
        return {0.0f, 0};
    }
    // A station that is not asked (it waits after a missed attempt) gives a gap with
    // the time-out, at once.
    SampleRead read{kMissingSample, kResultTimeout, false};
    const std::uint32_t result = Read(channel.Station, [&] {
        read = ReadSample(channel, drive_);
        return read.Result;
    });
    return result == kResultDeferred ? kNotMade : read;
}

void SamplingEngine::ReadChannels(OsiroSamplingBuffer& into, int index)
{
    std::array<SampleRead, kOsiroChannelCount> reads;
    // Channels start as missed, so one that the turn does not reach in this step is still written
    // and counted as a gap.
    reads.fill({kMissingSample, 0, true});
    (void)channelTurns_.Read(kOsiroChannelCount, [&](int c) {
        if (!ReadsSomething(channels_[c])) {
            return true;
        }
        reads[c] = ReadChannel(c);
        return !reads[c].Missed;
    });
    for (int c = 0; c < kOsiroChannelCount; ++c) {
        if (!ReadsSomething(channels_[c])) {
            continue;
        }
        const SampleRead& read = reads[c];
        into[c][index] = read.Value;
        if (read.Missed || read.Result != 0) {
            ++failed_[c];
            missed_[c] += read.Missed ? 1 : 0;
            // A missed read carries result 0, so it clears the code of an earlier failure.
            lastError_[c] = read.Result;
        }
    }
}

void SamplingEngine::SetProgress(double fraction, bool exact)
{
    progress_ = fraction;
    progressExact_ = exact;
}

void SamplingEngine::SampleDirect()
{
    // After a During trigger, sampleCount_ continues behind the unrolled ring; after an After
    // trigger it starts at 0.
    ReadChannels(*samples_, sampleCount_);
    ++sampleCount_;
    SetProgress(static_cast<double>(sampleCount_) / kOsiroSampleCount, false);
    if (sampleCount_ < kOsiroSampleCount) {
        return;
    }
    // The end lamp is lamp 1 in the two-row layout and lamp 3 in the four-row one.
    if (setting_.TrigerKind == kTriggerOutside) {
        SetProgress(1.0, true);
        lamps_.Set(0, false);
        lamps_.Blink(1);
    } else {
        lamps_.Set(0, false);
        lamps_.Set(1, false);
        lamps_.Set(2, false);
        lamps_.Blink(3);
    }
    stop_ = SamplingStop::Finished;
}

int SamplingEngine::TriggerLevel()
{
    if (!TriggerReads(setting_)) {
        // In the ring modes, level 0 without a read matches at the first test when the condition
        // waits for 0, and does not match when it waits for 1.
        return 0;
    }
    int level = -1;
    const std::uint32_t result = Read(setting_.TrigerStation, [&] {
        level = ReadTriggerLevel(setting_, triggerLevel_, drive_, triggerError_);
        return triggerError_;
    });
    if (result == kResultOk) {
        return level;
    }
    if (result == kResultDeferred) {
        // Not asked within the tick's budget: the trigger is tested at a later step.
        return -1;
    }
    // The code is stored even if sampling goes on after a time-out, so it explains a stop only
    // when the stop reason is TriggerReadFailed.
    triggerError_ = result;
    // A time-out stops sampling once the station's read failed, after as many missed
    // attempts as a read has; until then the trigger is not tested in this step.
    if (result != kResultTimeout || PeriodicReads().Failed(setting_.TrigerStation)) {
        stop_ = SamplingStop::TriggerReadFailed;
    }
    return -1;
}

void SamplingEngine::WaitTrigger()
{
    if (!OnTime()) {
        return;
    }
    const int level = TriggerLevel();
    // An untested trigger leaves oneShot_ alone, so a gap neither arms nor fires it.
    if (level < 0) {
        return;
    }
    // The opposite level must be seen first, so a level already present at the start does not
    // fire. Waiting for 1, the levels 1, 1, 0, 1 fire at the fourth test, and sampling begins with
    // the next step.
    if (level != triggerLevel_) {
        oneShot_ = false;
    } else if (!oneShot_) {
        mode_ = SamplingMode::Direct;
        sampleCount_ = 0;
        triggerPos_ = 0;
        // SetLayout clears the lamps, so it has to come before Set and Blink.
        lamps_.SetLayout(true, timing_);
        lamps_.Set(1, true);
        lamps_.Blink(2);
    }
}

void SamplingEngine::AdvanceRing(int size, int countLimit)
{
    // Progress uses the count before this sample, so the first one shows 0. The count then stops
    // at countLimit while the index keeps going round.
    SetProgress(static_cast<double>(sampleCount_) / kOsiroSampleCount, true);
    if (sampleCount_ != countLimit) {
        ++sampleCount_;
    }
    if (++ringIndex_ == size) {
        ringIndex_ = 0;
        ringFull_ = true;
    }
}

void SamplingEngine::SampleBefore()
{
    ReadChannels(*ring_, ringIndex_);
    AdvanceRing(kRingBefore, kRingBefore);
    if (sampleCount_ == kRingBefore) {
        lamps_.Set(0, false);
        lamps_.Blink(1);
    }
    // An unread trigger gives -1, which cannot equal triggerLevel_ (0 or 1), so sampling goes on.
    if (OnTime() && TriggerLevel() == triggerLevel_) {
        triggerPos_ = sampleCount_ - 1;
        lamps_.Set(0, false);
        lamps_.Set(1, false);
        lamps_.Blink(3);
        stop_ = SamplingStop::Finished;
    }
}

void SamplingEngine::SampleDuring()
{
    ReadChannels(*ring_, ringIndex_);
    AdvanceRing(kRingDuring, kRingDuring);
    // oneShot_ lets the lamps switch only once, when the ring first fills.
    if (sampleCount_ < kRingDuring) {
        oneShot_ = false;
    } else if (!oneShot_) {
        lamps_.Set(0, true);
        lamps_.Blink(1);
        oneShot_ = true;
    }
    if (OnTime() && TriggerLevel() == triggerLevel_) {
        // The trigger belongs to the newest sample: after 10 samples the position is 9. UnrollRing
        // must run before mode_ changes, because it takes the ring size from mode_ and does
        // nothing in Direct.
        triggerPos_ = sampleCount_ - 1;
        UnrollRing();
        mode_ = SamplingMode::Direct;
        lamps_.Set(1, false);
        lamps_.Set(2, true);
        lamps_.Blink(0);
    }
}

void SamplingEngine::UnrollRing()
{
    if (mode_ != SamplingMode::Before && mode_ != SamplingMode::During) {
        return;
    }
    const int size = mode_ == SamplingMode::Before ? kRingBefore : kRingDuring;
    for (int c = 0; c < kOsiroChannelCount; ++c) {
        auto& out = (*samples_)[c];
        const auto& ring = (*ring_)[c];
        if (!ringFull_) {
            std::copy_n(ring.begin(), size + 1, out.begin());
            continue;
        }
        // In a full ring, ringIndex_ is the slot to be overwritten next and so the oldest. With 4
        // slots and index 1, the order is 1, 2, 3, 0.
        for (int m = 0; m < size; ++m) {
            out[m] = ring[(ringIndex_ + m) % size];
        }
    }
}

void SamplingEngine::HandOver(OsiroState& state)
{
    // Does nothing once a During trigger has switched to Direct, so the samples taken since are
    // not overwritten.
    UnrollRing();
    SamplingDataCopy(state, *samples_, static_cast<std::int16_t>(triggerPos_));
}

void SamplingEngine::Cancel()
{
    // Replaces any earlier stop reason, Finished included; the buffers are left as they are.
    stop_ = SamplingStop::Cancelled;
}
