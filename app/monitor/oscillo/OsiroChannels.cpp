/*
 * Answers questions about a channel by looking its item up in the monitor-item table. A channel
 * stores only the item's name, so most lookups first turn the station into a series code and then
 * search for the item whose name in that series is the same. The channel functions change nothing;
 * ChannelMonitorNo returns the number and leaves storing it to the caller.
 */
#include "app/monitor/oscillo/OsiroChannels.h"

#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"

#include <functional>

namespace {

constexpr int kAnyUse = 255;
constexpr int kNoDisplay = 255;
constexpr int kNoRow = -1;
constexpr int kMonitorCodeBase = 1536;
constexpr int kSeriesOwnCodesA = 37;
constexpr int kSeriesOwnCodesB = 247;

// Each item number of the table once, in table order (an item's rows stand together);
// stops at the first for which `found` answers true and gives it, -1 when none does.
int FirstItem(const std::function<bool(int itemNo)>& found)
{
    // Without this flag a table starting with item number 0 would lose that item, because it
    // equals the starting value of the previous number.
    bool first = true;
    int previous = 0;
    for (const MonitorItem& row : References().MonitorItems) {
        if (!first && row.ItemNo == previous) {
            continue;
        }
        first = false;
        previous = row.ItemNo;
        if (found(row.ItemNo)) {
            return row.ItemNo;
        }
    }
    return -1;
}

int ItemOfName(const QString& name, int series)
{
    return FirstItem([&](int itemNo) { return GetMonitorItemName(itemNo, kAnyUse, series) == name; });
}

}  // namespace

int ChannelModelCode(const OsiroChannel& channel)
{
    return StationSeries(channel.Station);
}

bool GetChannelStatus(const OsiroChannel& channel)
{
    // Asked first because a channel without a station would otherwise be looked up in series 0 and
    // could seem drawable.
    if (channel.Station == -1) {
        return false;
    }
    const int series = ChannelModelCode(channel);
    const int item = ItemOfName(channel.ItemName, series);
    if (item == -1) {
        return false;
    }
    const int mode = GetMonitorItemMode(item, kAnyUse, series);
    // Both 255 and -1 mean there is no mode to draw with.
    return mode != kNoDisplay && mode != kNoRow;
}

std::array<bool, kOsiroChannelCount> DrawableChannels(const OsiroState& state)
{
    std::array<bool, kOsiroChannelCount> drawable{};
    for (std::size_t ch = 0; ch < drawable.size(); ++ch) {
        drawable[ch] = GetChannelStatus(state.Channels[ch]);
    }
    return drawable;
}

QString GetKoumokuTanni(const OsiroChannel& channel)
{
    const int series = ChannelModelCode(channel);
    const int item = ItemOfName(channel.ItemName, series);
    return item == -1 ? QString() : GetMonitorItemUnit(item, kAnyUse, series);
}

std::optional<std::int16_t> ChannelMonitorNo(const OsiroChannel& channel)
{
    const int series = ChannelModelCode(channel);
    // Only these two series look up codes under their own number; any other series uses 0.
    const int own = series == kSeriesOwnCodesA || series == kSeriesOwnCodesB ? series : 0;
    const int code = GetMonitorItemCodeByName(channel.ItemName, kAnyUse, own);
    if (code == -1) {
        return std::nullopt;
    }
    // Code 1537 gives monitor number 1.
    return static_cast<std::int16_t>(code - kMonitorCodeBase);
}

bool ChannelUsable(const OsiroChannel& channel)
{
    // A terminal bit is enough by itself: neither the station nor the item name is looked at.
    if (channel.InputBit != -1 || channel.OutputBit != -1) {
        return true;
    }
    return channel.Station != -1 &&
           GetMonitorItemModeOr255(channel.ItemName, kAnyUse, ChannelModelCode(channel)) != kNoDisplay;
}

QString FirstOsiroItemName()
{
    // Looks for the opposite of GetChannelStatus, an item whose mode is 255, and only under series
    // 0.
    const int item = FirstItem([](int itemNo) { return GetMonitorItemMode(itemNo, kAnyUse, 0) == kNoDisplay; });
    return item == -1 ? QString() : GetMonitorItemName(item, kAnyUse, 0);
}

std::int16_t FirstOsiroStation()
{
    if (SystemData().ConfiguredCount == 0) {
        return 0;
    }
    return static_cast<std::int16_t>(SystemData().ConfiguredStations.value(0).toInt());
}
