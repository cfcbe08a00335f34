#include "tools/drivesim/TraceMemory.h"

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

struct ModeLayout {
    int words;
    int channels;
};

ModeLayout Layout(std::uint16_t mode)
{
    switch (mode) {
    case 1:
        return {3960, 10};
    case 2:
        return {3600, 4};
    case 4:
        return {2880, 1};
    default:
        return {3240, 2};
    }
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
    const ModeLayout layout = Layout(settings[11]);
    const int perSample = layout.channels + 1;
    const int samples = layout.words / perSample;
    // The ring has wrapped once; the newest sample ends a third of the way in.
    const int writeSample = samples / 3;
    const double length = 4.0;
    for (int n = 0; n < samples; ++n) {
        const int slot = (writeSample + n) % samples;  // n counts from the oldest sample
        const double t = length * n / samples;
        const int base = slot * perSample;
        words_[static_cast<std::uint16_t>(kSamples + 2 * base)] = static_cast<std::uint16_t>(n);
        for (int c = 0; c < layout.channels; ++c) {
            const std::uint16_t source = settings[static_cast<std::size_t>(c)];
            words_[static_cast<std::uint16_t>(kSamples + 2 * (base + 1 + c))] =
                source == kNoSource ? 0 : SourceValue(source, t, length);
        }
    }
    const int triggerSample = (writeSample + samples * settings[16] / 100) % samples;
    words_[kTriggerFlag] = 1;
    words_[kWrapFlag] = 1;
    words_[kWritePointer] = static_cast<std::uint16_t>(kSamples + 2 * writeSample * perSample);
    words_[kTriggerPointer] = static_cast<std::uint16_t>(kSamples + 2 * triggerSample * perSample);
    for (std::size_t k = 0; k < settings.size(); ++k)
        words_[static_cast<std::uint16_t>(kSettings + 2 * k)] = settings[k];
    for (std::size_t k = 0; k < header.size(); ++k)
        words_[static_cast<std::uint16_t>(kHeader + 2 * k)] = header[k];
}

std::uint16_t TraceMemory::Word(std::uint16_t address) const
{
    const auto it = words_.find(address);
    return it == words_.end() ? 0 : it->second;
}

}  // namespace drivesim
