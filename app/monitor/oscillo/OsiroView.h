// The oscilloscope window's arithmetic, kept out of the painting: the scroll range a
// span gives, the time labels, the samples a view shows, the bit lanes, the clip of
// a trace and the trigger line's place.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>

#include <optional>

inline constexpr int kMinWaveSpan = 1;
inline constexpr int kMaxWaveSpan = kOsiroLastSample;

struct ScrollRange {
    int Min = 0;
    int Max = 0;
    [[nodiscard]] bool Holds(int value) const { return value >= Min && value <= Max; }
};

// -span / 2 to 8191 - span / 2, each rounded half to even.
[[nodiscard]] ScrollRange WaveScrollRange(int span);

struct TimeLabels {
    QString Left;
    QString Centre;
    QString Right;
};

// The labels over the wave area with `start` at its left edge.
[[nodiscard]] TimeLabels ShowTimeLabels(int start, int span);

// After a span change, before the view moves: the centre label stays `centre`, the
// right one becomes centre + span / 2 (rounded half to even); left and right are
// blank on the same conditions as ShowTimeLabels.
[[nodiscard]] TimeLabels RefreshTimeLabels(int start, int centre, int span);

// The samples a view starting at `start` draws: from the start (limited to 0 to
// 8191) to start + span, never past 8191. Empty when First > Last.
struct SampleRange {
    int First = 0;
    int Last = -1;
    [[nodiscard]] bool Holds(int index) const { return index >= First && index <= Last; }
};
[[nodiscard]] SampleRange VisibleSamples(int start, int span);

// The sample under the middle line.
[[nodiscard]] int CentreSample(int start, int span);

// The present value's text: the centre sample in general form, empty when it is
// missing or outside the buffer.
[[nodiscard]] QString PresentValueText(const OsiroChannel& channel, int start, int span);

// The bit area is 400 units high, four lanes of 100: a set bit is drawn 10 below the
// lane's top, a clear one 10 above its bottom. CH1 is the top lane.
inline constexpr double kBitAreaHeight = 400.0;
struct BitLane {
    double Set = 0.0;
    double Clear = 0.0;
};
[[nodiscard]] BitLane BitLaneLevels(int channel);

// The wave area's value range: full scale at the top edge, -full scale / 340 at the
// bottom, so that 0 lies on the lowest pixel row.
[[nodiscard]] double WaveBottom(float fullScale);

// A sample as the trace draws it: above twice the full scale it is drawn at twice the
// full scale (the area clips it); a missing sample stays missing.
[[nodiscard]] float ClipWaveSample(float sample, float fullScale);

// Where the trigger line stands in a view: the trigger sample when the view draws it.
[[nodiscard]] std::optional<int> TriggerLineX(int triggerPoint, int start, int span);
