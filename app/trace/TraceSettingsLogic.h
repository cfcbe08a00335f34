// The decisions of the trace settings dialog on the working settings table: the
// channel lists and what a selection stores, the number boxes pulled to their
// ranges, and the trigger condition. The dialog's widgets only show the results.
#pragma once

#include "app/core/MonitorLookups.h"
#include "app/trace/TraceParamTable.h"

#include <QString>

#include <vector>

// The entries of a channel list: the items the station's model offers for the trace,
// item data = item number, with the no-source entry (item 0) carrying 9999.
[[nodiscard]] std::vector<MonitorComboEntry> TraceChannelEntries(int station);
[[nodiscard]] std::vector<MonitorComboEntry> WithNoSourceAs9999(std::vector<MonitorComboEntry> entries);

// The entry to select for channel `channel` (1..10): the first whose item data is the
// channel's source, else 0; -1 when the list is empty.
[[nodiscard]] int ChannelEntryIndex(const std::vector<MonitorComboEntry>& entries, int channel,
                                    const TraceParamTable& work);
// A selection in a channel list: stores the selected entry's item data as the
// channel's source (so the no-source entry stores 9999) and answers whether the list
// is enabled. An index outside the list stores nothing.
bool TakeChannelEntry(int channel, const std::vector<MonitorComboEntry>& entries, int index, TraceParamTable& work);

// The number boxes: Pr.530 interval, Pr.531 mode, Pr.534 trigger level (shown less
// 1000) and Pr.536 pre-trigger share.
struct TraceNumberRange {
    int PrNo = 0;
    int Lowest = 0;
    int Highest = 0;
    int Added = 0;
};
[[nodiscard]] const TraceNumberRange* FindTraceNumberRange(int prNo);
// Leaving a box: the whole part of the text's leading number pulled into the range,
// stored (plus the addition); answers the value the box shows.
int TakeNumberEntry(int prNo, const QString& text, TraceParamTable& work);
// A spin step up or down from the box's number, then taken as above.
int StepEntry(int prNo, const QString& text, bool up, TraceParamTable& work);

// The trigger condition option to select (0 rise, 1 down); a stored value other than
// 0 or 1 is set to 0 in the table.
int TakeTriggerCondition(TraceParamTable& work);
