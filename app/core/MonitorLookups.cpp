/*
 * Answers questions about monitor items, stations and terminals from the reference tables and the
 * system data. The item getters hand Lookup a matcher and a field to read, and MonitorItemEntries
 * builds on them to list what a station's model shows. The terminal functions read a station's
 * parameter values and turn function codes into names. Results are worked out anew on each call,
 * so the tables and station data have to be filled first; a miss comes back as a fixed value such
 * as -1, an empty text or "Unk".
 */
#include "app/core/MonitorLookups.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageBox.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"

#include <algorithm>

namespace {

// Lookup skips the use test for this value, so even a row whose UseMask is 0 is found.
constexpr int kNoMask = -1;

// The monitor-item look-up: the first row of the series with the key decides (a
// row masked out for the use gives `none` at once); no row, or an empty answer,
// tries the common rows (series 0).
template <typename Match, typename Field, typename T>
T Lookup(Match match, int mask, int series, Field field, T none)
{
    // Series 247 tries the rows of 247, then those of 0; for series 0 the break below keeps the
    // same rows from being searched twice.
    for (int s : {series, 0}) {
        auto row = std::find_if(References().MonitorItems.begin(), References().MonitorItems.end(),
                                [&](const MonitorItem& r) { return r.ModelKey == s && match(r); });
        if (row != References().MonitorItems.end()) {
            // One shared bit is enough: mask 2 passes a UseMask of 6 but not one of 4.
            if (mask != kNoMask && (row->UseMask & mask) == 0) {
                return none;
            }
            T answer = field(*row);
            // `none` also marks a blank field, so a series row can leave one field blank and take
            // just that one from the common row.
            if (answer != none) {
                return answer;
            }
        }
        if (s == 0) {
            break;
        }
    }
    return none;
}

auto ByNumber(int itemNo)
{
    return [itemNo](const MonitorItem& r) { return r.ItemNo == itemNo; };
}

auto ByName(const QString& name)
{
    // The matcher keeps a reference, so `name` has to outlive it; the getters use it up within one
    // Lookup call.
    return [&name](const MonitorItem& r) { return r.Name == name; };
}

bool SeriesShows(int series, int itemNo, float capacity)
{
    switch (series) {
    case kSeriesR3:
    case kSeriesN3:
    case kSeriesM3J:
        return itemNo <= 2;
    case kSeriesL3:
        return itemNo <= 3;
    case kSeriesM4:
        if (itemNo == 7 || itemNo == 18 || itemNo == 19 || itemNo == 22 || itemNo == 38) {
            return false;
        }
        // Item 9 needs more than 55 kW: at exactly 55 it is hidden, at 75 it is shown.
        return itemNo != 9 || capacity > 55.0f;
    default:
        return true;
    }
}

QString TerminalFunctionName(const std::vector<TerminalName>& table, int code)
{
    auto row = std::find_if(table.begin(), table.end(), [&](const TerminalName& t) { return t.Code == code; });
    return row == table.end() ? QStringLiteral("Unk") : row->Name;
}

}  // namespace

int FindMonitorItem(int itemNo, int mask, int series)
{
    // The row arrives by reference, so its address minus the start of the vector is its position;
    // taking the row by value would break this. The position holds only until the table is
    // refilled.
    return Lookup(
        ByNumber(itemNo), mask, series,
        [](const MonitorItem& r) { return static_cast<int>(&r - References().MonitorItems.data()); }, -1);
}

int GetMonitorItemNo(const QString& name, int mask, int series)
{
    return Lookup(
        ByName(name), mask, series, [](const MonitorItem& r) { return static_cast<int>(r.ItemNo); }, -1);
}

QString GetMonitorItemName(int itemNo, int mask, int series)
{
    return Lookup(
        ByNumber(itemNo), mask, series, [](const MonitorItem& r) { return r.Name; }, QString());
}

QString GetMonitorItemUnit(int itemNo, int mask, int series)
{
    return Lookup(
        ByNumber(itemNo), mask, series, [](const MonitorItem& r) { return r.Unit; }, QString());
}

int GetMonitorItemMask(int itemNo, int series)
{
    // The mask itself is the answer here, so no row is rejected for its use.
    return Lookup(
        ByNumber(itemNo), kNoMask, series, [](const MonitorItem& r) { return static_cast<int>(r.UseMask); }, -1);
}

int GetMonitorItemMode(int itemNo, int mask, int series)
{
    return Lookup(
        ByNumber(itemNo), mask, series, [](const MonitorItem& r) { return static_cast<int>(r.DispMode); }, -1);
}

int GetMonitorItemModeByName(const QString& name, int mask, int series)
{
    return Lookup(
        ByName(name), mask, series, [](const MonitorItem& r) { return static_cast<int>(r.DispMode); }, -1);
}

int GetMonitorItemCode(int itemNo, int mask, int series)
{
    return Lookup(
        ByNumber(itemNo), mask, series, [](const MonitorItem& r) { return static_cast<int>(r.MonitorCode); }, -1);
}

int GetMonitorItemCodeByName(const QString& name, int mask, int series)
{
    return Lookup(
        ByName(name), mask, series, [](const MonitorItem& r) { return static_cast<int>(r.MonitorCode); }, -1);
}

int GetMonitorItemModeOr255(const QString& name, int mask, int series)
{
    const int mode = GetMonitorItemModeByName(name, mask, series);
    // A missing item therefore reads the same as one whose mode is 255.
    return mode == -1 ? 255 : mode;
}

int GetMonitorItemCodeOr255(const QString& name, int mask, int series)
{
    const int code = GetMonitorItemCodeByName(name, mask, series);
    return code == -1 ? 255 : code;
}

std::vector<MonitorComboEntry> MonitorItemEntries(int station, int mask, int& selected)
{
    selected = -1;
    std::vector<MonitorComboEntry> entries;
    if (station < 0 || station >= kStationCount) {
        return entries;
    }
    const StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    const int series = GetSeriesCode(entry.ModelName.Trimmed());
    for (std::size_t i = 0; i < References().MonitorItems.size(); ++i) {
        const int item = References().MonitorItems[i].ItemNo;
        // Looks only at the row just before, so an item number repeated for several series gives
        // one entry as long as its rows are adjacent. Name and mode come from the look-up, not
        // from this row.
        if (i > 0 && References().MonitorItems[i - 1].ItemNo == item) {
            continue;
        }
        if (SeriesShows(series, item, entry.Capacity)) {
            const QString name = GetMonitorItemName(item, mask, series);
            if (!name.isEmpty()) {
                entries.push_back({name, item});
            }
        }
        // Decided once: after an item of mode 255 has set `selected` to the entry added last,
        // later ones leave it alone.
        if (selected < 0 && !entries.empty() && GetMonitorItemMode(item, mask, series) == 255) {
            selected = static_cast<int>(entries.size()) - 1;
        }
    }
    return entries;
}

std::optional<QString> StepStationText(const QString& text, int direction)
{
    // The smaller of the two counts bounds the index, so a count above the list's length cannot
    // lead past its end.
    const int count =
        std::min<int>(SystemData().ConfiguredCount, static_cast<int>(SystemData().ConfiguredStations.size()));
    if (count < 2) {
        return std::nullopt;
    }
    int i = static_cast<int>(SystemData().ConfiguredStations.indexOf(text));
    if (i < 0 || i >= count) {
        // A text not in the list starts just past the end: with three stations, direction -1 goes
        // 3 to 4 and wraps to the first, any other direction goes to 2, the last.
        i = count;
    }
    int next = direction == -1 ? i + 1 : i - 1;
    if (next >= count) {
        next = 0;
    } else if (next < 0) {
        next = count - 1;
    }
    return SystemData().ConfiguredStations[next];
}

QString FirstStationText()
{
    return SystemData().ConfiguredCount > 0 ? SystemData().ConfiguredStations.first() : QStringLiteral("--");
}

StationControlState StationControlsEnabled()
{
    return {SystemData().ConfiguredCount >= 1, SystemData().ConfiguredCount >= 2};
}

HoldButtonLook HoldButtonLookFor(bool held)
{
    return held ? HoldButtonLook{true, 255, 2001} : HoldButtonLook{};
}

QString MakeTerminalLabel(const QString& terminalName, const QString& functionName, int series)
{
    // Compared before "ABC" is replaced, so on series 247 a terminal "ABC" with function "ABC"
    // stays "ABC", while "RL" with "ABC" becomes "RL/ALM".
    if (functionName == terminalName) {
        return terminalName;
    }
    const QString shown =
        series == kSeriesM4 && functionName == QLatin1String("ABC") ? QStringLiteral("ALM") : functionName;
    return terminalName + QLatin1Char('/') + shown;
}

QString InputTerminalFunctionName(int code)
{
    return TerminalFunctionName(References().InputTerminals, code);
}

QString OutputTerminalFunctionName(int code)
{
    return TerminalFunctionName(References().OutputTerminals, code);
}

float GetStationParamValue(int station, int paramNo)
{
    const int index = StationIndex(station);
    // An index out of range gives the same -1 as a parameter that is not found, so a caller cannot
    // tell the two apart.
    if (index < 0 || static_cast<std::size_t>(index) >= SystemData().StationParams.size()) {
        return -1.0f;
    }
    for (const ParamValue& v : SystemData().StationParams[static_cast<std::size_t>(index)].Values) {
        if (v.ParamNo == paramNo) {
            return v.Present;
        }
    }
    return -1.0f;
}

void GetInputTerminalFunctions(int station, float (&functions)[12])
{
    // Ordered by element, not by number: element 2 takes Pr.184, element 4 Pr.180 and element 7
    // Pr.185. Sorting the list would assign the values to other terminals.
    static const int kParams[] = {184, 183, 180, 181, 182, 185};
    for (int i : {0, 1, 8, 9, 10}) {
        functions[i] = static_cast<float>(i);
    }
    for (int k = 0; k < 6; ++k) {
        functions[2 + k] = GetStationParamValue(station, kParams[k]);
    }
    functions[11] = GetStationParamValue(station, 186);
}

void GetOutputTerminalFunctions(int station, float (&functions)[6])
{
    for (int k = 0; k < 6; ++k) {
        functions[k] = GetStationParamValue(station, 190 + k);
    }
}

void FillStationFlags(int (&flags)[32])
{
    std::fill(std::begin(flags), std::end(flags), 0);
    // Each number serves directly as an index, so it has to lie within 0 to 31.
    for (const int s : ConfiguredStationNumbers()) {
        flags[s] = -1;
    }
}

int IsBitSet(std::int32_t value, int bit)
{
    // Value 5 gives 1 for bit 2 and 0 for bit 1; bit 31, the sign, always gives 0.
    return bit >= 0 && bit <= 30 && ((value >> bit) & 1) ? 1 : 0;
}

QString PadRight(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

int ShowMessageBox(const QString& text, int style, const QString& buttonCaption, const QString& title)
{
    return DisplayMsgbox(text, style, buttonCaption, title);
}
