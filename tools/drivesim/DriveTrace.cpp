// The trace of a simulated drive: Pr.538 = 1 starts a recording that waits for
// its trigger, traces and completes, each stage long enough for a status poll to
// see; 0 stops it. The trace memory holds the last recording; until the first
// one (or until its ring is set by hand) it shows a run recorded with the
// settings as they are.
#include "tools/drivesim/Drive.h"

namespace drivesim {

namespace {

constexpr auto kTraceStage = std::chrono::milliseconds(1500);

}  // namespace

void Drive::TraceCommand(std::uint32_t value, Clock::time_point now)
{
    const int state = TraceStatus(now);
    if (value == 1) {
        traceState_ = kTraceWaiting;
        traceStart_ = now;
    } else if (value == 0) {
        if (state == kTraceTracing)
            KeepRecording();
        traceState_ = kTraceStopped;
    }
}

int Drive::TraceStatus(Clock::time_point now)
{
    if (traceState_ == kTraceWaiting || traceState_ == kTraceTracing) {
        const auto elapsed = now - traceStart_;
        traceState_ = elapsed < kTraceStage       ? kTraceWaiting
                      : elapsed < 2 * kTraceStage ? kTraceTracing
                                                  : kTraceCompleted;
        if (traceState_ == kTraceCompleted)
            KeepRecording();
    }
    return traceState_;
}

void Drive::SetTraceRing(const TraceMemory::Ring& ring)
{
    Trace().SetRing(ring);
    traceKept_ = true;
}

std::vector<std::uint16_t> Drive::TraceWords()
{
    return Trace().InTimeOrder();
}

TraceMemory& Drive::Trace()
{
    if (traceDirty_ && !traceKept_)
        RecordTrace();
    return trace_;
}

void Drive::KeepRecording()
{
    RecordTrace();
    traceKept_ = true;
}

void Drive::RecordTrace()
{
    std::array<std::uint16_t, 17> settings{};
    for (int k = 0; k < 17; ++k)
        settings[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(Value(520 + k));
    trace_.Record(settings,
                  {static_cast<std::uint16_t>(model_.modelCode), static_cast<std::uint16_t>(model_.capacityCode),
                   static_cast<std::uint16_t>(model_.ratedCurrent),
                   static_cast<std::uint16_t>(model_.voltageClass == 4   ? 400
                                              : model_.voltageClass == 1 ? 100
                                                                         : 200)});
    traceDirty_ = false;
}

}  // namespace drivesim
