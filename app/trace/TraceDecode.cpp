// Decoding of the drive's trace words, ratios and the trigger time.
#include "app/trace/TraceDecode.h"

#include "modelfile/CommaItems.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kSeries37 = 37;
constexpr float kLargeDriveKw = 60.0f;
// Both ends of the 16-bit range stand for a sample that carries no time of its own.
constexpr std::int16_t kNoTimeLow = -32768;
constexpr std::int16_t kNoTimeHigh = 32767;
constexpr int kSamplingIntervalParam = 530;

bool OneOf(int code, std::initializer_list<int> codes)
{
    for (const int c : codes) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

bool IsTimeMarker(std::int16_t word)
{
    return word == kNoTimeLow || word == kNoTimeHigh;
}

// A value as a text with `decimals` decimals would show it (halves away from zero).
float RoundToDecimals(double value, int decimals)
{
    // For example 1.25 with one decimal becomes 12.5, is rounded to 13 and gives 1.3.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

// The sources of columns 1 to 10: a source of 9999 is passed over while the next
// parameter still lies below the channel count, so columns can take later sources.
TraceValueRow ColumnSources(const TraceParamTable& params, int channels)
{
    TraceValueRow header{};
    // The parameter number j can run ahead of the column number i. With three channels and the
    // sources 9999, 5 and 7, column 1 passes over the first and takes 5, and column 2 takes 7.
    int j = 1;
    for (int i = 1; i <= kTraceChannelCount; ++i) {
        if (i > channels) {
            header[i] = kNoTraceSource;
            continue;
        }
        int source = 0;
        do {
            source = GetChannelSource(j, params);
            ++j;
        } while (source == 9999 && j < channels);
        header[i] = static_cast<float>(source);
    }
    return header;
}

}  // namespace

// Gives the divisor that turns a raw word into its value, and the decimals to round to. Many
// sources depend on the series or on the drive size, where 60 kW itself already counts as large.
TraceScaling TraceWordScaling(int source, const TraceInfo& info)
{
    const bool s37 = info.ModelCode == kSeries37;
    const bool large = info.Capacity >= kLargeDriveKw;
    const int ampDecimals = large ? 1 : 2;
    const double current = info.RatedCurrent;
    const double volts = info.Voltage;
    if (OneOf(source, {1, 5, 57})) {
        return s37 ? TraceScaling{1.0, 0} : TraceScaling{100.0, 2};
    }
    if (OneOf(source, {2, 11, 34})) {
        return {large ? 10.0 : 100.0, ampDecimals};
    }
    if (source == 18) {
        return {s37 ? 4096.0 / current : (large ? 10.0 : 100.0), ampDecimals};
    }
    if (OneOf(source, {50, 51, 52, 53})) {
        // A word of 4096 stands for the rated current. A rated current of 0 makes the divisor
        // infinite, which DecodeTraceWords() tests for.
        return {4096.0 / current, ampDecimals};
    }
    if (source == 8) {
        // In series 37 a word of 4096 stands for 2.5 times the voltage: at 200 V the divisor is
        // 8.192 and the word gives 500.0.
        return {s37 ? 4096.0 / (2.5 * volts) : 10.0, 1};
    }
    if (OneOf(source, {54, 55, 56})) {
        return {32768.0 / (2.0 * volts), 1};
    }
    if (OneOf(source, {32, 33})) {
        // In series 37 a word of 4096 gives 100.0.
        return {s37 ? 40.96 : 10.0, 1};
    }
    if (source == 6) {
        return s37 ? TraceScaling{100.0, 2} : TraceScaling{1.0, 0};
    }
    if (OneOf(source, {3, 7, 9, 10, 12, 17, 21, 24, 36})) {
        return {10.0, 1};
    }
    return {1.0, 0};
}

// Gives the value that counts as a ratio of 1 for a source, in the unit TraceWordScaling() yields.
// The sources are grouped differently there, so a new source has to be looked at in both
// functions.
std::optional<double> TraceReference(int source, const TraceInfo& info)
{
    const bool s37 = info.ModelCode == kSeries37;
    const double volts = info.Voltage;
    if (OneOf(source, {1, 5, 57})) {
        return info.Ref[0];
    }
    if (OneOf(source, {2, 11, 18})) {
        return info.Ref[1];
    }
    if (OneOf(source, {7, 17, 32, 33, 36})) {
        return info.Ref[2];
    }
    if (OneOf(source, {3, 12, 54, 55, 56})) {
        return 2.0 * volts;
    }
    if (source == 8) {
        return (s37 ? 2.5 : 2.0) * volts;
    }
    if (source == 6) {
        return s37 ? 120.0 : 3600.0;
    }
    if (OneOf(source, {9, 10, 21, 24})) {
        return 100.0;
    }
    if (source == 22) {
        return 10.0;
    }
    if (OneOf(source, {19, 20, 23, 35})) {
        return 65535.0 / 4.0;
    }
    if (source == 34) {
        return info.Capacity;
    }
    if (OneOf(source, {50, 51, 52, 53})) {
        return info.RatedCurrent;
    }
    if (source == 4) {
        // Source 4 has no reference; MakeTraceRatios() then divides the value by itself.
        return std::nullopt;
    }
    if (OneOf(source, {15, 16})) {
        return 1.0;
    }
    // Sources not named above are taken against the full 16-bit range, so their ratios lie between
    // -1 and 1 for unscaled words.
    return 32768.0;
}

std::optional<TraceTable> DecodeTraceWords(const std::vector<std::int16_t>& raw, const TraceInfo& info)
{
    const int channels = GetTraceChannelCount(info.Params);
    if (channels == 0) {
        return std::nullopt;
    }
    // A sample is one time word followed by a word per channel. With 3 channels the stride is 4,
    // so 14 words make 3 samples and the last 2 words are dropped.
    const std::size_t stride = static_cast<std::size_t>(channels) + 1;
    const std::size_t samples = raw.size() / stride;
    // Row 0 is the header with the sources, so sample r stands in row r.
    TraceTable rows(samples + 1, TraceValueRow{});
    rows[0] = ColumnSources(info.Params, channels);

    const float interval = GetTraceParam(kSamplingIntervalParam, info.Params);
    // The step replaces the time of samples marked as having none. It comes from the first usable
    // time word among samples 2 to 4; if there is none it stays 0 and marked samples repeat the
    // time before them.
    double step = 0.0;
    for (std::size_t k = 1; k <= 3; ++k) {
        const std::size_t at = stride * k;
        if (at < raw.size() && !IsTimeMarker(raw[at])) {
            step = static_cast<double>(interval) * raw[at] / 1000.0;
            break;
        }
    }

    std::size_t w = 0;
    for (std::size_t r = 1; r <= samples; ++r) {
        // The first sample keeps time 0 and its time word is not used. Later times add up: an
        // interval of 500 and a word of 2 add 1.0.
        if (r > 1) {
            const double delta = IsTimeMarker(raw[w]) ? step : static_cast<double>(interval) * raw[w] / 1000.0;
            rows[r][0] = static_cast<float>(rows[r - 1][0] + delta);
        }
        ++w;
        for (int i = 1; i <= channels; ++i) {
            const int source = static_cast<int>(rows[0][i]);
            if (source != 9999) {
                const TraceScaling scaling = TraceWordScaling(source, info);
                // A divisor of zero or infinity, as from a rated current or voltage of 0, leaves
                // the cell at 0.
                if (scaling.Divisor != 0.0 && std::isfinite(scaling.Divisor)) {
                    const float cell = static_cast<float>(raw[w]) / static_cast<float>(scaling.Divisor);
                    rows[r][i] = RoundToDecimals(cell, scaling.Decimals);
                }
            }
            // Moves on for passed-over columns too, or the words after them would land in the
            // wrong columns.
            ++w;
        }
    }
    rows[0][0] = interval;
    return rows;
}

std::int32_t TraceTriggerTime(const TraceTable& rows, int triggerSample)
{
    // Row 0 is the header and holds the interval instead of a time, so sample numbers start at 1;
    // anything outside the table gives -1.
    if (triggerSample < 1 || static_cast<std::size_t>(triggerSample) >= rows.size()) {
        return -1;
    }
    // Halves go to the even number, so a time of 2.5 gives 2.
    return static_cast<std::int32_t>(RoundHalfEven(rows[static_cast<std::size_t>(triggerSample)][0]));
}

// Divides each decoded value by its source's reference, keeping the header row and the times. The
// info must be the one used for decoding, as its channel count and references have to fit the
// table.
std::optional<TraceRatios> MakeTraceRatios(const TraceTable& values, const TraceInfo& info, int triggerSample)
{
    const int channels = GetTraceChannelCount(info.Params);
    if (channels == 0 || values.empty()) {
        return std::nullopt;
    }
    TraceRatios out;
    out.Rows.assign(values.size(), TraceValueRow{});
    out.Rows[0] = values[0];
    for (std::size_t r = 1; r < values.size(); ++r) {
        out.Rows[r][0] = values[r][0];
        for (int i = 1; i <= channels; ++i) {
            const int source = static_cast<int>(values[0][i]);
            if (source == 9999) {
                // The ratio of such a column stays 0.
                continue;
            }
            const float value = values[r][i];
            // Without a reference the value stands in for it, giving 1, or 0 where the value is 0.
            // The test in the next line keeps a zero reference from dividing.
            const double reference = TraceReference(source, info).value_or(value);
            out.Rows[r][i] = reference == 0.0 ? value : static_cast<float>(value / reference);
        }
    }
    out.TriggerTime = TraceTriggerTime(out.Rows, triggerSample);
    return out;
}
