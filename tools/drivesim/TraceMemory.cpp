#include "tools/drivesim/TraceMemory.h"

#include <algorithm>
#include <cmath>

namespace drivesim {

namespace {

constexpr std::uint16_t kTriggerFlag = 0x6002;
constexpr std::uint16_t kWritePointer = 0x6006;
constexpr std::uint16_t kWrapFlag = 0x6008;
constexpr std::uint16_t kTriggerPointer = 0x6012;
constexpr std::uint16_t kSamples = 0x6020;
constexpr std::uint16_t kSettings = 0x7FA0;
constexpr std::uint16_t kHeader = 0x7FD0;
constexpr std::uint16_t kNoSource = 0xFFFF;
constexpr std::size_t kModeSetting = 11;        // Pr.531
constexpr std::size_t kPreTriggerSetting = 16;  // Pr.536
// A time word of one sampling interval, and the markers a few samples carry in
// its place (samples 1, 101, 201, ... from the oldest).
constexpr std::uint16_t kIntervalWord = 1000;
constexpr std::uint16_t kMarkers[2] = {0x7FFF, 0x8000};
constexpr int kMarkerEvery = 100;

struct ModeLayout {
    int words;
    int channels;
};

// The sample area of a sampling mode; none for a mode outside 1 to 4.
ModeLayout Layout(std::uint16_t mode)
{
    switch (mode) {
    case 1:
        return {3960, 10};
    case 2:
        return {3600, 4};
    case 3:
        return {3240, 2};
    case 4:
        return {2880, 1};
    default:
        return {0, 0};
    }
}

std::uint16_t TimeWord(int sample)
{
    if (sample % kMarkerEvery != 1)
        return kIntervalWord;
    return kMarkers[(sample / kMarkerEvery) % 2];
}

// The sample-area word a pointer names (rounded to the nearest, halves to even).
int AreaWord(std::uint16_t pointer)
{
    return static_cast<int>(std::nearbyint((pointer - kSamples) / 2.0));
}

std::uint16_t SampleAddress(int word)
{
    return static_cast<std::uint16_t>(kSamples + 2 * word);
}

// The recorded run: accelerate to 60 Hz, run, decelerate; value of a monitor
// source at time t (seconds) of a run lasting `length` seconds.
std::uint16_t SourceValue(std::uint16_t source, double t, double length)
{
    const double ramp = length / 4.0;
    const double hz = t < ramp ? 60.0 * t / ramp : t > length - ramp ? 60.0 * (length - t) / ramp : 60.0;
    switch (source) {
    case 1:
        return static_cast<std::uint16_t>(std::lround(hz * 100.0));
    case 2:
        return static_cast<std::uint16_t>(
            std::lround((2.0 + 1.5 * std::sin(t * 40.0) * 0.1 + (t < ramp ? 3.0 : 0.0)) * 100.0));
    case 3:
        return static_cast<std::uint16_t>(std::lround(200.0 * hz / 60.0 * 10.0));
    case 8:
        return static_cast<std::uint16_t>(std::lround((282.0 + 4.0 * std::sin(t * 300.0)) * 10.0));
    default:
        return static_cast<std::uint16_t>(source * 10);
    }
}

}  // namespace

void TraceMemory::Record(const std::array<std::uint16_t, 17>& settings, const std::array<std::uint16_t, 4>& header)
{
    words_.clear();
    const ModeLayout layout = Layout(settings[kModeSetting]);
    const int perSample = layout.channels + 1;
    const int samples = layout.words / perSample;
    // The ring has wrapped once; the newest sample ends a third of the way in.
    const int writeSample = samples / 3;
    const double length = 4.0;
    for (int n = 0; n < samples; ++n) {
        const int base = (writeSample + n) % samples * perSample;  // n counts from the oldest sample
        const double t = length * n / samples;
        words_[SampleAddress(base)] = TimeWord(n);
        for (int c = 0; c < layout.channels; ++c) {
            const std::uint16_t source = settings[static_cast<std::size_t>(c)];
            words_[SampleAddress(base + 1 + c)] = source == kNoSource ? 0 : SourceValue(source, t, length);
        }
    }
    // The trigger fired after the pre-trigger share of the samples.
    const int beforeTrigger =
        std::min(samples * std::min<int>(settings[kPreTriggerSetting], 100) / 100, std::max(samples - 1, 0));
    const int triggerSample = samples == 0 ? 0 : (writeSample + beforeTrigger) % samples;
    SetRing({1, SampleAddress(writeSample * perSample), 1, SampleAddress(triggerSample * perSample)});
    for (std::size_t k = 0; k < settings.size(); ++k)
        words_[static_cast<std::uint16_t>(kSettings + 2 * k)] = settings[k];
    for (std::size_t k = 0; k < header.size(); ++k)
        words_[static_cast<std::uint16_t>(kHeader + 2 * k)] = header[k];
}

void TraceMemory::SetRing(const Ring& ring)
{
    words_[kTriggerFlag] = ring.triggerFlag;
    words_[kWritePointer] = ring.writePointer;
    words_[kWrapFlag] = ring.wrapFlag;
    words_[kTriggerPointer] = ring.triggerPointer;
}

std::uint16_t TraceMemory::Word(std::uint16_t address) const
{
    const auto it = words_.find(address);
    return it == words_.end() ? 0 : it->second;
}

std::vector<std::uint16_t> TraceMemory::InTimeOrder() const
{
    const int area = Layout(Word(static_cast<std::uint16_t>(kSettings + 2 * kModeSetting))).words;
    const int named = AreaWord(Word(kWritePointer));
    int start = 0;
    int count = area;
    if (Word(kWrapFlag) == 0)
        count = std::clamp(named, 0, area);
    else if (named >= 0 && named < area)
        start = named;
    std::vector<std::uint16_t> words;
    for (int k = 0; k < count; ++k)
        words.push_back(Word(SampleAddress((start + k) % area)));
    return words;
}

}  // namespace drivesim
