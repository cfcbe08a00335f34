// The trace settings dialog's decisions on the working settings table.
#include "app/trace/TraceSettingsLogic.h"

#include "app/link/VbNumbers.h"
#include "modelfile/CommaItems.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTraceItemMask = 32;
constexpr int kNoSource = 9999;
constexpr int kConditionParam = 535;

// The limits are in the terms of the entry box, and the last number is added before storing. For
// 534 an entry of -400 to 400 is stored as 600 to 1400, the limits of its table row.
constexpr TraceNumberRange kRanges[] = {
    {530, 1, 9998, 0},
    {531, 1, 4, 0},
    {534, -400, 400, 1000},
    {536, 0, 100, 0},
};

double WholePart(const QString& text)
{
    const double v = LeadingNumber(text);
    // Cuts toward zero, so -12.7 becomes -12, and an infinite or NaN number counts as 0.
    return std::isfinite(v) ? std::trunc(v) : 0.0;
}

}  // namespace

std::vector<MonitorComboEntry> WithNoSourceAs9999(std::vector<MonitorComboEntry> entries)
{
    for (MonitorComboEntry& entry : entries) {
        if (entry.ItemNo == 0) {
            // 9999 is also the default source of the channel rows, so ChannelEntryIndex can match
            // a channel at its default to this entry.
            entry.ItemNo = kNoSource;
        }
    }
    return entries;
}

std::vector<MonitorComboEntry> TraceChannelEntries(int station)
{
    int selected = -1;
    // The selection reported here is dropped, as the entry to select comes from the working table
    // through ChannelEntryIndex.
    return WithNoSourceAs9999(MonitorItemEntries(station, kTraceItemMask, selected));
}

int ChannelEntryIndex(const std::vector<MonitorComboEntry>& entries, int channel, const TraceParamTable& work)
{
    if (entries.empty()) {
        return -1;
    }
    const int source = GetChannelSource(channel, work);
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [source](const MonitorComboEntry& e) { return e.ItemNo == source; });
    // A source that is not in the list falls back to the first entry, and only an empty list gives
    // -1.
    return it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
}

bool TakeChannelEntry(int channel, const std::vector<MonitorComboEntry>& entries, int index, TraceParamTable& work)
{
    // An index outside the list, such as the -1 for an empty one, stores nothing, yet the
    // availability is still answered.
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
        SetChannelSource(channel, work, static_cast<float>(entries[static_cast<std::size_t>(index)].ItemNo));
    }
    return IsChannelAvailable(channel, work);
}

const TraceNumberRange* FindTraceNumberRange(int prNo)
{
    for (const TraceNumberRange& range : kRanges) {
        if (range.PrNo == prNo) {
            return &range;
        }
    }
    return nullptr;
}

namespace {

int TakeWhole(const TraceNumberRange& range, double v, TraceParamTable& work)
{
    // Clamping comes before the offset is added, and the offset is taken off again for the answer.
    // An entry of 500 for 534 becomes 400, is stored as 1400 and comes back as 400.
    v = std::clamp(v, static_cast<double>(range.Lowest), static_cast<double>(range.Highest));
    float value = static_cast<float>(v + range.Added);
    const float stored = SetTraceParam(range.PrNo, work, value);
    return static_cast<int>(std::floor(stored - static_cast<float>(range.Added)));
}

}  // namespace

int TakeNumberEntry(int prNo, const QString& text, TraceParamTable& work)
{
    const TraceNumberRange* range = FindTraceNumberRange(prNo);
    return range == nullptr ? 0 : TakeWhole(*range, WholePart(text), work);
}

int StepEntry(int prNo, const QString& text, bool up, TraceParamTable& work)
{
    const TraceNumberRange* range = FindTraceNumberRange(prNo);
    // The step starts from the whole part of the text, not from the stored value, so 12.7 goes up
    // to 13. At a limit the entry stays where it is.
    return range == nullptr ? 0 : TakeWhole(*range, WholePart(text) + (up ? 1.0 : -1.0), work);
}

int TakeTriggerCondition(TraceParamTable& work)
{
    const float c = GetTraceParam(kConditionParam, work);
    // The row of this parameter has no limits, so its range is enforced here. A value not yet set,
    // -1, is replaced by 0 in the table as well.
    if (c < 0.0f || c > 1.0f) {
        float zero = 0.0f;
        SetTraceParam(kConditionParam, work, zero);
        return 0;
    }
    return static_cast<int>(RoundHalfEven(c));
}
