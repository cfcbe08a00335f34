/*
 * Pure functions from a start sample and a span to what the window shows. The start may be
 * negative or run past the data, because the scroll range lets the middle line reach both ends of
 * the samples; the functions therefore limit or blank what falls outside.
 */
#include "app/monitor/oscillo/OsiroView.h"

#include "modelfile/CommaItems.h"
#include "modelfile/NumberText.h"

#include <algorithm>

ScrollRange WaveScrollRange(int span)
{
    // Span 5 gives -2.5 and 8188.5, rounded to -2 and 8188.
    return {static_cast<int>(RoundHalfEven(-span / 2.0)),
            static_cast<int>(RoundHalfEven(kOsiroLastSample - span / 2.0))};
}

namespace {

TimeLabels LabelsWithRight(int start, int centre, int right, int span)
{
    TimeLabels labels{QString::number(start), QString::number(centre), QString::number(right)};
    if (start < 0) {
        // With span 400 the right label goes blank from start 7793 on; at 7792 it still shows
        // 8192.
        labels.Left.clear();
    } else if (start > kOsiroSampleCount - span) {
        labels.Right.clear();
    }
    return labels;
}

}  // namespace

TimeLabels ShowTimeLabels(int start, int span)
{
    return LabelsWithRight(start, CentreSample(start, span), start + span, span);
}

TimeLabels RefreshTimeLabels(int start, int centre, int span)
{
    // For an odd span this can differ from ShowTimeLabels: start 98, centre 100 and span 5 give
    // 102 here and 103 there.
    return LabelsWithRight(start, centre, static_cast<int>(RoundHalfEven(centre + span / 2.0)), span);
}

SampleRange VisibleSamples(int start, int span)
{
    const int first = std::clamp(start, 0, kOsiroLastSample);
    // Start -200 with span 400 gives 0 to 200, not 0 to 400; with span 100 the last is -100, an
    // empty range.
    return {first, std::min({first + span, start + span, kOsiroLastSample})};
}

int CentreSample(int start, int span)
{
    return start + span / 2;
}

QString PresentValueText(const OsiroChannel& channel, int start, int span)
{
    const int index = CentreSample(start, span);
    // Span 3 scrolls down to -2, which puts the centre at -1.
    if (index < 0 || index > kOsiroLastSample || IsMissingSample(channel.Samples[static_cast<std::size_t>(index)])) {
        return {};
    }
    return QString::fromStdString(SingleToText(channel.Samples[static_cast<std::size_t>(index)]));
}

BitLane BitLaneLevels(int channel)
{
    constexpr double lane = kBitAreaHeight / kOsiroChannelCount;
    constexpr double margin = lane / 10.0;
    // Channel 1 gets 110 for set and 190 for clear.
    return {margin + channel * lane, lane * (channel + 1) - margin};
}

double WaveBottom(float fullScale)
{
    return -static_cast<double>(fullScale) / 340.0;
}

float ClipWaveSample(float sample, float fullScale)
{
    // A NaN compares false and passes through unchanged.
    return sample > 2.0f * fullScale ? 2.0f * fullScale : sample;
}

std::optional<int> TriggerLineX(int triggerPoint, int start, int span)
{
    if (!VisibleSamples(start, span).Holds(triggerPoint)) {
        return std::nullopt;
    }
    return triggerPoint;
}
