/*
 * Picks the monitor items to show, works out each station's references and turns readings into
 * texts and colours for the grid. BuildHealthItems and SetupReferences supply what HealthSampler
 * is built from. Tick, UpdateStationRow and RedrawNext all reach the drive through SampleRow,
 * which keeps the last cells in cells_ and their colour and age in shown_. Tick resumes a row from
 * from_ and owed_, while the redraw pass has its own positions, so neither moves the other's.
 * StartRedraw must come before a pass of RedrawNext calls.
 */
#include "app/diagnosis/HealthCheck.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/params/StationParamAccess.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHealthMask = 1;
constexpr int kAnyUse = 255;
constexpr int kCurrentParam = 56;
constexpr int kVoltageParam = 83;
// The window's width taken by the grid, and the station column's and the items' parts of it.
constexpr double kGridShare = 0.98;
constexpr double kNodeShare = 0.08;
constexpr double kItemsShare = 0.875;

// -1 stands for "no value": a failed lookup and a stored -1 both give the fallback.
float ParamOr(int station, int paramNo, float fallback)
{
    float present = -1;
    return GetStationParam(station, paramNo, present) && present != -1.0f ? present : fallback;
}

}  // namespace

// Stops at kMaxHealthItems because the sampler's per-station arrays have that many slots and are
// indexed by position in this list.
std::vector<MonitorItem> BuildHealthItems()
{
    const std::vector<MonitorItem>& table = References().MonitorItems;
    std::vector<MonitorItem> items;
    for (std::size_t i = 0; i < table.size() && items.size() < kMaxHealthItems; ++i) {
        const int itemNo = table[i].ItemNo;
        // Compares with the row just before, so an item is taken once as long as its rows stand
        // together in the table.
        if (i > 0 && table[i - 1].ItemNo == itemNo) {
            continue;
        }
        const int mask = GetMonitorItemMask(itemNo, 0);
        if (mask == -1 || (mask & kHealthMask) == 0) {
            continue;
        }
        // The row shown is the one this lookup finds, which need not be row i.
        const int row = FindMonitorItem(itemNo, kAnyUse, 0);
        if (row >= 0) {
            items.push_back(table[static_cast<std::size_t>(row)]);
        }
    }
    return items;
}

// Station numbers index a table of 32 directly. Entries of stations that are not configured keep
// their -1 references.
HealthRefTable SetupReferences()
{
    HealthRefTable refs;
    for (const int station : ConfiguredStationNumbers()) {
        HealthRefs& r = refs[static_cast<std::size_t>(station)];
        const int voltage = GetStationVCapacity(station);
        r.Current = ParamOr(station, kCurrentParam, GetStationICapacity(station));
        r.Voltage = ParamOr(station, kVoltageParam, static_cast<float>(voltage));
        // Doubles the model's voltage, not the Pr.83 value that may have replaced it in r.Voltage.
        r.DoubleVoltage = static_cast<float>(static_cast<std::int16_t>(2 * voltage));
    }
    return refs;
}

HealthCell FormatHealthCell(int item, const MonitorReading& reading, const HealthRefs& refs)
{
    HealthCell cell;
    cell.Absolute = reading.text + reading.unitText;
    // Items past the rated ones have no reference, so both displays show the same text and the
    // colour stays White.
    if (item >= kRatedItems) {
        cell.Percent = cell.Absolute;
        return cell;
    }
    const float reference = item == 0 ? refs.Current : item == 1 ? refs.Voltage : refs.DoubleVoltage;
    if (reference == 0.0f) {
        cell.Percent = QStringLiteral("----");
        return cell;
    }
    // A text that is not a number converts to 0. For example, "45.00" against a reference of 50
    // gives 90, shown as 90.00% in Yellow.
    const double p = reading.text.trimmed().toDouble() / reference * 100.0;
    // The colour follows the percentage as it is shown.
    const double shown = std::round(p * 100.0) / 100.0;
    cell.Percent = QString::number(p, 'f', 2) + QStringLiteral("%");
    // Both limits belong to the lower colour: 80.004 is shown as 80.00% and stays White, 80.006
    // becomes 80.01% and turns Yellow, and 100.006 becomes 100.01% and turns Red.
    cell.Colour = shown <= 80.0 ? HealthColour::White : shown <= 100.0 ? HealthColour::Yellow : HealthColour::Red;
    return cell;
}

HealthSampler::HealthSampler(std::vector<MonitorItem> items, const HealthRefTable& refs)
    : items_(std::move(items)), refs_(refs), next_(FirstConfiguredStation())
{
}

// Starts at the first cell with a position of its own, so Tick's place in the row is untouched. If
// a read is deferred, the cells from there on are not listed.
std::vector<HealthCellUpdate> HealthSampler::UpdateStationRow(DiagnosisLink& link, int station, bool online,
                                                              bool excluded)
{
    int from = 0;
    return SampleRow(link, station, online, excluded, from, static_cast<int>(items_.size()));
}

// Copies the station list, so the positions in redrawFrom_ keep matching their stations for the
// whole pass. Calling it during a pass starts again from the first cells.
void HealthSampler::StartRedraw()
{
    redrawStations_ = ConfiguredStationNumbers();
    redrawFrom_.assign(redrawStations_.size(), 0);
}

bool HealthSampler::RedrawNext(DiagnosisLink& link, bool online, const std::function<bool(int)>& excluded,
                               std::vector<HealthCellUpdate>& updates)
{
    updates.clear();
    const int count = static_cast<int>(items_.size());
    const int rows = static_cast<int>(redrawStations_.size());
    const auto left = [this, count](int i) { return redrawFrom_[static_cast<std::size_t>(i)] < count; };
    const auto stationOf = [this](int i) { return redrawStations_[static_cast<std::size_t>(i)]; };
    const int next = redrawOrder_.Next(rows, left, stationOf);
    if (next < 0) {
        return false;
    }
    redrawn_ = stationOf(next);
    int& from = redrawFrom_[static_cast<std::size_t>(next)];
    const int start = from;
    (void)redrawOrder_.Timed(redrawn_, [&] {
        // The upper limit of start + 1 allows one read. A row that is offline, excluded or held is
        // not read and sets `from` to the end, so it is finished in this one step.
        updates = SampleRow(link, redrawn_, online, excluded(redrawn_), from, std::min(start + 1, count));
        return true;
    });
    // A read the budget put off (none outside the timers' ticks) is not waited for.
    from = std::max(from, start + 1);
    return redrawOrder_.Next(rows, left, stationOf) >= 0;
}

// Takes one of three ways: an offline or out-of-range station changes no cell, an excluded or held
// row is written without reading, and otherwise the cells from `from` up to `to` are read. On
// return `from` tells the caller where to go on, and the item count means the row is done.
std::vector<HealthCellUpdate> HealthSampler::SampleRow(DiagnosisLink& link, int station, bool online, bool excluded,
                                                       int& from, int to)
{
    std::vector<HealthCellUpdate> updates;
    const int count = static_cast<int>(items_.size());
    if (station < 0 || station >= kStationCount || !online) {
        from = count;
        return updates;
    }
    auto& row = cells_[static_cast<std::size_t>(station)];
    // Exclusion is tested first inside, so an excluded station shows its message even while the
    // display is held. Both cases go over the whole row, whatever `from` was.
    if (excluded || held_) {
        for (int i = 0; i < count; ++i) {
            const HealthCell& cell = row[static_cast<std::size_t>(i)];
            if (excluded) {
                Show(updates, station, {i, CommErrMsg(kResultNotOpen), HealthColour::White}, false);
            } else if (i < kRatedItems) {
                // Held: the value keeps its age.
                shown_[static_cast<std::size_t>(station)][static_cast<std::size_t>(i)].Colour = cell.Colour;
                // Only the rated items differ between absolute and percent, so the others need no
                // update. Show is bypassed because it would stamp or clear the age.
                updates.push_back({i, showAbsolute_ ? cell.Absolute : cell.Percent, cell.Colour});
            }
        }
        from = count;
        return updates;
    }
    // Once an item timed out the station waits, so the items after it stand for the
    // time-out without being asked.
    for (; from < to; ++from) {
        HealthCell& cell = row[static_cast<std::size_t>(from)];
        MonitorReading reading;
        const std::uint32_t result = PeriodicReads().Read(station, [&] {
            return link.ReadMonitor(station, items_[static_cast<std::size_t>(from)].MonitorCode, reading);
        });
        // `from` still points at this cell, which keeps its old content, so the next call retries
        // it.
        if (result == kResultDeferred) {
            return updates;
        }
        if (result == kResultTimeout) {
            const QString text = CommErrMsg(kResultTimeout);
            // Stored in both forms, so a toggle while held shows the time-out again.
            cell = {text, text, HealthColour::White};
            Show(updates, station, {from, text, HealthColour::White}, false);
            continue;
        }
        // A failure other than a time-out empties the cell and makes it White.
        cell = result == kResultOk ? FormatHealthCell(from, reading, refs_[static_cast<std::size_t>(station)])
                                   : HealthCell();
        Show(updates, station, {from, showAbsolute_ ? cell.Absolute : cell.Percent, cell.Colour}, result == kResultOk);
    }
    return updates;
}

void HealthSampler::Show(std::vector<HealthCellUpdate>& updates, int station, HealthCellUpdate update, bool read)
{
    Shown& shown = shown_[static_cast<std::size_t>(station)][static_cast<std::size_t>(update.Item)];
    shown.Colour = update.Colour;
    if (read) {
        shown.Age.Stamp();
    } else {
        shown.Age.Clear();
    }
    updates.push_back(std::move(update));
}

std::array<HealthCellLook, kMaxHealthItems> HealthSampler::RowLooks(int station) const
{
    std::array<HealthCellLook, kMaxHealthItems> looks{};
    if (station < 0 || station >= kStationCount) {
        return looks;
    }
    // With four configured stations a round is 4 x 500 = 2000 ms. The minimum of one keeps the
    // round above zero when none is configured.
    const int round = kHealthTickMs * std::max(1, static_cast<int>(ConfiguredStationNumbers().size()));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Shown& shown = shown_[static_cast<std::size_t>(station)][i];
        looks[i] = {shown.Colour, !held_ && shown.Age.Overdue(round)};
    }
    return looks;
}

std::vector<HealthCellUpdate> HealthSampler::Tick(DiagnosisLink& link, bool online,
                                                  const std::function<bool(int)>& excluded)
{
    if (next_ < 0) {
        return {};
    }
    // A row whose reads were deferred goes on at the station's next turn, so the
    // stations after it are not held up by it; or sooner, before the station in turn:
    // at the next tick when its station answers at once (its reads were put off by
    // another timer's slow read in the same pass), once its read is due when slow.
    const std::vector<int> stations = ConfiguredStationNumbers();
    const auto due = std::find_if(stations.begin(), stations.end(), [this](int s) {
        // The range test protects the index into owed_. Among several stations that qualify, the
        // first in configured order wins.
        return s >= 0 && s < static_cast<int>(owed_.size()) && owed_[static_cast<std::size_t>(s)] &&
               (!PeriodicReads().Slow(s) || PeriodicReads().Due(s));
    });
    const int station = due != stations.end() ? *due : next_;
    sampled_ = station;
    const int count = static_cast<int>(items_.size());
    int& from = from_[static_cast<std::size_t>(station)];
    std::vector<HealthCellUpdate> updates = SampleRow(link, station, online, excluded(station), from, count);
    // Set while cells remain, which lets the search above pick this station ahead of its turn. A
    // finished row starts from its first cell next time.
    owed_[static_cast<std::size_t>(station)] = from < count;
    if (from >= count) {
        from = 0;
    }
    // A row continued out of turn leaves next_ alone, so the station that was passed over keeps
    // its turn.
    if (station == next_) {
        next_ = NextConfiguredStation(next_);
    }
    return updates;
}

// With stations 3, 7 and 12, 12 is followed by 3. A station no longer in the list is followed by
// the first one, and a single station follows itself.
int NextConfiguredStation(int station)
{
    const std::vector<int> stations = ConfiguredStationNumbers();
    if (stations.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (stations[i] == station) {
            return stations[(i + 1) % stations.size()];
        }
    }
    return stations.front();
}

int FirstConfiguredStation()
{
    const std::vector<int> stations = ConfiguredStationNumbers();
    return stations.empty() ? -1 : stations.front();
}

HealthColumnWidths HealthColumns(double width, int items)
{
    const double grid = kGridShare * width;
    return {kNodeShare * grid, kItemsShare * grid / std::max(items, 1)};
}

// The inverse of HealthColumns: each column's need is turned into a grid width and the larger one
// decides. A node of 78.4 and 7 items of 122.5 both need 980, hence a window of 1000.
double HealthWindowWidth(double node, double item, int items)
{
    return std::max(node / kNodeShare, item * std::max(items, 1) / kItemsShare) / kGridShare;
}

QStringList HealthCellSamples(int index, const MonitorItem& item)
{
    QStringList samples = {QStringLiteral("8888.88") + item.Unit, CommErrMsg(kResultTimeout),
                           CommErrMsg(kResultNotOpen)};
    if (index < kRatedItems) {
        samples << QStringLiteral("888.88%") << QStringLiteral("----");
    }
    return samples;
}
