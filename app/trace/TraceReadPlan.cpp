/*
 * Runs the read of a trace as a state machine in which a call of Step makes at most one word
 * request. The stages go from header and settings over the flags and the write pointer to the
 * samples, with the trigger pointer read only for a wrapped and triggered trace. The settings must
 * come before the samples, because the sampling mode stored in them gives the size of the area.
 * Failures, a bad mode and a cancel all end in Fail, which records the outcome and moves to Done,
 * after which Step answers false.
 */
#include "app/trace/TraceReadPlan.h"

#include "app/trace/TraceParamTable.h"
#include "modelfile/CommaItems.h"

#include <algorithm>

namespace {

// Without the detour over the unsigned type, a word of 0x8000 or more would become a negative
// pointer and show up with a minus sign in the warning.
int Unsigned(std::int16_t word)
{
    return static_cast<int>(static_cast<std::uint16_t>(word));
}

}  // namespace

bool TraceAreaOfMode(int mode, int& words, int& channels)
{
    // Each area holds whole samples of one word more than the channel count: 3960 / 11 = 360
    // samples in mode 1, 2880 / 2 = 1440 in mode 4.
    static constexpr int kWords[] = {3960, 3600, 3240, 2880};
    if (mode < 1 || mode > 4) {
        words = 0;
        channels = 0;
        return false;
    }
    words = kWords[mode - 1];
    channels = ChannelCountOfMode(mode);
    return true;
}

TraceReadPlan::TraceReadPlan(IndexedWords params, IndexedWords info, TraceWordReader read,
                             std::function<void(const QString&)> warn)
    : params_(std::move(params)), info_(std::move(info)), read_(std::move(read)), warn_(std::move(warn))
{
}

QString TraceReadPlan::PointerWarning(int address, int pointer)
{
    return QStringLiteral("Warning:TRACE DATA %1H is %2H.")
        .arg(QString::number(address, 16).toUpper(), QString::number(pointer, 16).toUpper());
}

bool TraceReadPlan::Read(int address, std::int16_t& word)
{
    std::int16_t value = 0;
    const std::uint32_t r = read_(address, value);
    if (r != 0) {
        lastResult_ = r;
        Fail(Outcome::Failed);
        return false;
    }
    word = value;
    return true;
}

void TraceReadPlan::Fail(Outcome outcome)
{
    outcome_ = outcome;
    stage_ = Stage::Done;
}

int TraceReadPlan::WordOf(int pointer) const
{
    // Words are two bytes apart, so pointer 0x6026 names word 3 of the area at 0x6020.
    return static_cast<int>(RoundHalfEven((pointer - kTraceSampleArea) / 2.0));
}

// The sample area of the stored sampling mode; a mode outside 1 to 4 ends the read.
void TraceReadPlan::StartArea()
{
    const int at = kSamplingModeParam - params_.Lower;
    // The index is checked before the mode word is fetched, and TraceAreaOfMode fills words_ and
    // channels_ as part of the condition.
    const bool known = at >= 0 && at < static_cast<int>(params_.Words.size()) &&
                       TraceAreaOfMode(params_.Words[static_cast<std::size_t>(at)], words_, channels_);
    // Taken before the write pointer can lower words_, so a trace that did not fill its area ends
    // below the progress maximum.
    progressMax_ = words_;
    if (!known) {
        Fail(Outcome::BadMode);
        return;
    }
    stage_ = Stage::TriggerFlag;
}

void TraceReadPlan::StartSamples()
{
    raw_.clear();
    raw_.reserve(static_cast<std::size_t>(words_));
    sampleStep_ = 0;
    stage_ = Stage::Samples;
}

bool TraceReadPlan::Step()
{
    while (stage_ != Stage::Done) {
        switch (stage_) {
        case Stage::Header:
        case Stage::Settings: {
            IndexedWords& area = stage_ == Stage::Header ? info_ : params_;
            // Both areas share next_ as their position, which is why it goes back to 0 between
            // them. Moving on to the next stage costs no request, so the loop continues within the
            // same call.
            if (next_ < area.Words.size()) {
                const int base = stage_ == Stage::Header ? kTraceHeaderArea : kTraceSettingArea;
                if (Read(base + 2 * static_cast<int>(next_), area.Words[next_])) {
                    ++next_;
                }
                return stage_ != Stage::Done;
            }
            next_ = 0;
            if (stage_ == Stage::Header) {
                stage_ = Stage::Settings;
            } else {
                StartArea();
            }
            break;
        }
        case Stage::TriggerFlag: {
            std::int16_t flag = 0;
            if (Read(kTraceTriggerFlag, flag)) {
                triggered_ = flag != 0;
                stage_ = Stage::WrapFlag;
            }
            return stage_ != Stage::Done;
        }
        case Stage::WrapFlag: {
            std::int16_t flag = 0;
            if (Read(kTraceWrapFlag, flag)) {
                wrapped_ = flag != 0;
                stage_ = Stage::WritePointer;
            }
            return stage_ != Stage::Done;
        }
        case Stage::WritePointer: {
            std::int16_t word = 0;
            if (!Read(kTraceWritePointer, word)) {
                return false;
            }
            const int pointer = Unsigned(word);
            const int named = WordOf(pointer);
            if (wrapped_) {
                // In a wrapped ring the write pointer names the oldest word, where the time order
                // begins. Here a pointer equal to words_ is already outside, while an unwrapped
                // trace may have it as the count of a full area.
                start_ = named;
                if (start_ < 0 || start_ >= words_) {
                    warn_(PointerWarning(kTraceWritePointer, pointer));
                    start_ = 0;
                }
            } else {
                // Not wrapped: the words written so far, from the first on; a pointer
                // outside the area is reported and the count kept inside it.
                start_ = 0;
                if (named < 0 || named > words_) {
                    warn_(PointerWarning(kTraceWritePointer, pointer));
                }
                words_ = std::clamp(named, 0, words_);
            }
            triggerSample_ = -1;
            if (wrapped_ && triggered_) {
                stage_ = Stage::TriggerPointer;
            } else {
                StartSamples();
            }
            return true;
        }
        case Stage::TriggerPointer: {
            std::int16_t word = 0;
            if (!Read(kTraceTriggerPointer, word)) {
                return false;
            }
            const int pointer = Unsigned(word);
            int t = WordOf(pointer);
            if (t < 0 || t >= words_) {
                warn_(PointerWarning(kTraceTriggerPointer, pointer));
                t = 0;
            }
            const int sample = channels_ + 1;
            // Counted in samples from the oldest one. With 3 words per sample, a start at word 60
            // and the trigger at word 360, it is 300 / 3 = sample 100.
            triggerSample_ = t > start_ ? (t - start_) / sample : (sample + words_ - start_ + t) / sample;
            StartSamples();
            return true;
        }
        case Stage::Samples: {
            // Comes before the cancel test, so a cancel after the last word still counts as
            // success. It also ends a read of 0 words before the modulo below would divide by
            // zero.
            if (sampleStep_ >= words_) {
                outcome_ = Outcome::Succeeded;
                stage_ = Stage::Done;
                break;
            }
            if (cancelRequested_) {
                Fail(Outcome::Cancelled);
                return false;
            }
            // Unrolls the ring: with 3240 words and a start at 3000, step 0 reads word 3000 and
            // step 240 reads word 0.
            const int j = (start_ + sampleStep_) % words_;
            std::int16_t word = 0;
            if (!Read(kTraceSampleArea + 2 * j, word)) {
                return false;
            }
            raw_.push_back(word);
            ++sampleStep_;
            return true;
        }
        case Stage::Done:
            break;
        }
    }
    return false;
}
