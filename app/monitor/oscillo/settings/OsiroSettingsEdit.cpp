/*
 * Holds the oscilloscope settings while they are edited: one row per channel plus a trigger row,
 * each with a station text and a list of items. The constructor fills the rows from the shared
 * state, and the edit calls then keep the lists, the usable trigger controls and the minimum
 * sampling time in step with each other. To accept, Prepare checks the time and resets the unit
 * reads, ReadNextUnit is repeated until it returns false, and Store writes the result back; Accept
 * runs the three in that order. Until Store, the state is untouched except for the sampling time,
 * which the constructor clamps in place.
 */
#include "app/monitor/oscillo/settings/OsiroSettingsEdit.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/MonitorLookups.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/MonitorStations.h"
#include "app/monitor/oscillo/settings/OsiroTerminals.h"
#include "app/system/StationBox.h"
#include "modelfile/CommaItems.h"
#include "modelfile/SeriesCodes.h"

#include <algorithm>

namespace {

constexpr int kOscilloscopeUse = 2;
constexpr int kAnyUse = 255;
// Stored monitor numbers are relative to this base: MonitorNo subtracts it and ReadNextUnit adds
// it back for the drive.
constexpr int kMonitorBase = 1536;
// Share of the sampling time needed by each read in a step.
constexpr int kReadTime = 100;
constexpr int kOutOfRange = 0;
constexpr float kDefaultFullScale = 200.0f;
constexpr float kSpeedFullScale = 1800.0f;

// The settings record keeps true as -1; the constructor accepts any value other than 0 as true.
constexpr std::int16_t Flag(bool value)
{
    return value ? -1 : 0;
}

// Station 5 becomes "05" and a negative station "--".
QString TwoDigits(int station)
{
    return station < 0 ? QStringLiteral("--") : QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

// A station outside the table gives -1, so two such stations compare as equal.
float Capacity(int station)
{
    return station >= 0 && station < kStationCount
               ? SystemData().StationTable.Station[static_cast<std::size_t>(station)].Capacity
               : -1.0f;
}

// The terminal names of the station's series appended to the list.
void AppendTerminals(int station, OsiroItemList& list)
{
    const int series = StationSeries(station);
    const QStringList inputs = InputTerminalNames(series);
    list.Entries += inputs;
    list.Entries += OutputTerminalNames(series);
    // Marks where the outputs begin, which lets StoreChannel and StoreTrigger turn a list position
    // back into a bit number.
    list.InputCount = static_cast<int>(inputs.size());
}

// Returns -1 when the text is not listed, the same value that stands for no selection.
int FindListEntry(const QString& text, const OsiroItemList& list)
{
    return static_cast<int>(list.Entries.indexOf(text));
}

QString SelectedText(const OsiroItemList& list)
{
    return list.Selected >= 0 && list.Selected < list.Entries.size() ? list.Entries[list.Selected] : QString();
}

}  // namespace

OsiroSettingsEdit::OsiroSettingsEdit(OsiroState& state) : state_(state)
{
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        const OsiroChannel& channel = state_.Channels[Index(ch)];
        rows_[Index(ch)].Text = channel.IsEmpty() ? FirstStationText() : TwoDigits(channel.Station);
    }
    OsiroSettingRec& setting = state_.Setting;
    rows_[kOsiroTriggerRow].Text = TwoDigits(setting.TrigerStation);

    for (int row = 0; row < kOsiroSettingsRows; ++row) {
        const int station = BoxStation(rows_[Index(row)].Text);
        // Gives the first LeaveStation a station to compare with even if no focus call came before
        // it.
        rows_[Index(row)].Previous = station;
        if (row == kOsiroTriggerRow) {
            // The trigger list holds terminals only. Its MonitorCount is not set here, and its
            // positions start directly at the first input.
            AppendTerminals(station, rows_[Index(row)].List);
            ++rows_[Index(row)].Generation;
        } else {
            Refill(row, station);
        }
    }
    // Runs after the lists are filled, because Refill puts its own default selection in place. A
    // stored item that the station no longer lists ends as -1.
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        const OsiroChannel& channel = state_.Channels[Index(ch)];
        OsiroItemList& list = rows_[Index(ch)].List;
        if (channel.IsEmpty()) {
            list.Selected = list.Entries.isEmpty() ? -1 : 0;
        } else {
            list.Selected = FindListEntry(channel.ItemName, list);
        }
    }

    OsiroItemList& triggerList = rows_[kOsiroTriggerRow].List;
    triggerList.Selected = FindListEntry(setting.TrigerItem, triggerList);
    rise_ = setting.TrigerRise != 0;
    // Of several stored timings the last one set wins: During over After over Before.
    for (const auto& [flag, timing] : {std::pair{setting.TrigerBefore, OsiroTiming::Before},
                                       std::pair{setting.TrigerAfter, OsiroTiming::After},
                                       std::pair{setting.TrigerDuring, OsiroTiming::During}}) {
        if (flag != 0) {
            timing_ = timing;
        }
    }
    setting.SamplingTime = std::clamp(setting.SamplingTime, kSamplingTimeMin, kSamplingTimeMax);
    sampleText_ = QString::number(setting.SamplingTime);
    // The three options are all a kind can be.
    const std::uint8_t kind = setting.TrigerKind <= kTriggerAlarm ? setting.TrigerKind : kTriggerOutside;
    // Needs the selections and the sample text from above, since it raises the text to the minimum
    // that the selected reads require.
    ChooseKind(kind);
    // Neither ApplyKind nor EnableTrigger sets this flag, so it is derived here and later kept up
    // to date by RefillTrigger.
    trigger_.Inside = SeriesHasTerminals(StationSeries(BoxStation(rows_[kOsiroTriggerRow].Text)));
    ApplyKind(kind);
    RaiseSamplingTime();
}

bool OsiroSettingsEdit::StationsUsable() const
{
    return StationControlsEnabled().Stations;
}

bool OsiroSettingsEdit::ListsUsable() const
{
    return StationControlsEnabled().Items;
}

// Builds the list in the order monitor items, inputs, outputs, and drops the old selection.
// StoreChannel relies on this order.
void OsiroSettingsEdit::Refill(int row, int station)
{
    Row& r = rows_[Index(row)];
    r.List = {};
    int selected = -1;
    for (const MonitorComboEntry& entry : MonitorItemEntries(station, kOscilloscopeUse, selected)) {
        r.List.Entries.append(entry.Name);
    }
    // Must be taken before the terminals are appended, as it is the boundary between the two
    // groups.
    r.List.MonitorCount = static_cast<int>(r.List.Entries.size());
    AppendTerminals(station, r.List);
    r.List.Selected = selected;
    ++r.Generation;
}

// Unlike Refill, this carries the chosen terminal over by name, because the same name may sit at
// another position in the new series. If the new station has no terminals, an inside trigger falls
// back to outside.
void OsiroSettingsEdit::RefillTrigger(int station)
{
    Row& r = rows_[kOsiroTriggerRow];
    // Read before the list is cleared, or the name would be lost.
    const QString remembered = SelectedText(r.List);
    r.List = {};
    ++r.Generation;
    if (SeriesHasTerminals(StationSeries(station))) {
        trigger_.Inside = true;
        AppendTerminals(station, r.List);
    } else {
        if (kind_ == kTriggerInside) {
            ChooseKind(kTriggerOutside);
            EnableTrigger(false);
        }
        trigger_.Inside = false;
    }
    r.List.Selected = remembered.isEmpty() ? -1 : FindListEntry(remembered, r.List);
}

// Rebuilds a list only when its content can differ, so moving between two stations of one series
// normally keeps the selected item. A rebuild resets a channel's selection.
void OsiroSettingsEdit::StationChanged(int row, int from, int to)
{
    const int series = StationSeries(to);
    const bool seriesDiffers = StationSeries(from) != series;
    // One series lists an item by the drive's capacity.
    const bool capacityDiffers = row != kOsiroTriggerRow && !seriesDiffers && series == kSeriesM4 &&
                                 Capacity(from) != Capacity(to);
    if (!seriesDiffers && !capacityDiffers) {
        return;
    }
    if (row == kOsiroTriggerRow) {
        RefillTrigger(to);
    } else {
        Refill(row, to);
    }
}

void OsiroSettingsEdit::FocusStation(int row)
{
    rows_[Index(row)].Previous = BoxStation(rows_[Index(row)].Text);
}

void OsiroSettingsEdit::LeaveStation(int row, const QString& text)
{
    Row& r = rows_[Index(row)];
    r.Text = text;
    const int station = ValidateStationBox(r.Text);
    // Text that is not accepted stays in the row, but the list and the previous station remain
    // those of the last valid one.
    if (station == -1) {
        return;
    }
    const int previous = r.Previous;
    // Taken as the new starting point, so a second leave without a focus in between
    // changes nothing.
    r.Previous = station;
    StationChanged(row, previous, station);
}

void OsiroSettingsEdit::StepStation(int row, const QString& text, int direction)
{
    // Commits the typed text first, so the step starts from what the user sees and not from the
    // last station that was left.
    LeaveStation(row, text);
    Row& r = rows_[Index(row)];
    const int from = BoxStation(r.Text);
    // Without a next station the text stays, from equals to, and StationChanged does nothing.
    if (const std::optional<QString> next = StepStationText(r.Text, direction)) {
        r.Text = *next;
    }
    const int to = BoxStation(r.Text);
    r.Previous = to;
    StationChanged(row, from, to);
}

void OsiroSettingsEdit::ChooseItem(int row, int index)
{
    OsiroItemList& list = rows_[Index(row)].List;
    // An index outside the list becomes -1, so a stored selection always points at an entry or at
    // nothing.
    list.Selected = index >= 0 && index < list.Entries.size() ? index : -1;
    RaiseSamplingTime();
}

void OsiroSettingsEdit::ChooseKind(std::uint8_t kind)
{
    kind_ = kind;
    ApplyKind(kind);
    RaiseSamplingTime();
}

void OsiroSettingsEdit::ApplyKind(std::uint8_t kind)
{
    switch (kind) {
    case kTriggerInside:
        if (SeriesHasTerminals(StationSeries(BoxStation(rows_[kOsiroTriggerRow].Text)))) {
            EnableTrigger(true);
        } else {
            // Calls back into ChooseKind, which enters ApplyKind again with the outside kind. That
            // takes the default branch, so the recursion ends after one turn.
            ChooseKind(kTriggerOutside);
            EnableTrigger(false);
        }
        break;
    case kTriggerAlarm:
        EnableTrigger(true);
        // Must follow EnableTrigger, which would switch both on again. An alarm trigger leaves
        // only the timing, and the station if there is a choice.
        trigger_.Terminal = false;
        trigger_.Edge = false;
        break;
    default:
        EnableTrigger(false);
        break;
    }
}

void OsiroSettingsEdit::EnableTrigger(bool enabled)
{
    const int configured = SystemData().ConfiguredCount;
    const bool usable = enabled && configured > 0;
    // Depends only on whether there are two stations to choose from, not on the trigger kind.
    trigger_.Station = configured >= 2;
    trigger_.Terminal = usable;
    trigger_.Edge = usable;
    trigger_.Timing = usable;
}

int OsiroSettingsEdit::MinSamplingTime() const
{
    int reads = 0;
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        // Position 0 of a channel measures nothing and is not counted, whereas in the trigger row
        // position 0 is a real terminal. Two measuring channels and an alarm trigger make 3 reads,
        // so 300; with no reads the minimum is still 100.
        if (rows_[Index(ch)].List.Selected > 0) {
            ++reads;
        }
    }
    if (kind_ == kTriggerAlarm || (kind_ == kTriggerInside && rows_[kOsiroTriggerRow].List.Selected >= 0)) {
        ++reads;
    }
    return std::max(reads, 1) * kReadTime;
}

int OsiroSettingsEdit::SampleValue() const
{
    const double value = RoundHalfEven(LeadingNumber(sampleText_.toStdString()));
    // Clamped before the cast, because converting a double outside the int range is undefined.
    return static_cast<int>(std::clamp(value, -1.0e9, 1.0e9));
}

// Only ever raises: with a minimum of 300, "200" becomes "300" while "450" stays, also when reads
// are removed later.
void OsiroSettingsEdit::RaiseSamplingTime()
{
    const int minimum = MinSamplingTime();
    if (SampleValue() < minimum) {
        sampleText_ = QString::number(minimum);
    }
}

void OsiroSettingsEdit::SpinSample(bool up)
{
    const int value = SampleValue();
    // Each direction checks only its own limit: with two reads, stepping down from 200 stays at
    // 200.
    sampleText_ = QString::number(up ? std::min(value + 1, kSamplingTimeMax) : std::max(value - 1, MinSamplingTime()));
}

bool OsiroSettingsEdit::Prepare()
{
    const int value = SampleValue();
    if (value < MinSamplingTime() || value > kSamplingTimeMax) {
        ShowMessage(kOutOfRange);
        return false;
    }
    // Reset on every attempt, so no scale or position from an earlier, unfinished round of reads
    // is carried over.
    fullScales_.fill(kDefaultFullScale);
    nextUnit_ = 0;
    return true;
}

// Reads the unit of one channel per call and tells whether another is left, so a caller can do
// other work between the reads. If channels 0 and 2 alone have monitor items, the first call reads
// 0 and returns true, the second reads 2 and returns false.
bool OsiroSettingsEdit::ReadNextUnit(MonitorDrive& drive)
{
    // Stops only at a channel that has a monitor number, which the dereference below depends on.
    SkipToUnit();
    if (nextUnit_ >= kOsiroChannelCount) {
        return false;
    }
    const int ch = nextUnit_++;
    MonitorReading reading;
    const bool read = drive.ReadMonitor(ChannelStation(ch), *MonitorNo(ch) + kMonitorBase, reading) == 0;
    // A failed read is not reported; the channel just gets the default scale.
    fullScales_[Index(ch)] = read && reading.unitText == QLatin1String("r/min") ? kSpeedFullScale : kDefaultFullScale;
    SkipToUnit();
    return nextUnit_ < kOsiroChannelCount;
}

void OsiroSettingsEdit::SkipToUnit()
{
    while (nextUnit_ < kOsiroChannelCount && !MonitorNo(nextUnit_)) {
        ++nextUnit_;
    }
}

void OsiroSettingsEdit::Store()
{
    state_.Setting.SamplingTime = SampleValue();
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        StoreChannel(ch);
    }
    state_.Setting.TrigerKind = kind_;
    // With an outside trigger the stored station, terminal and timing stay as they were and are
    // there again when the settings are next opened.
    if (kind_ != kTriggerOutside) {
        StoreTrigger();
    }
}

bool OsiroSettingsEdit::Accept(MonitorDrive& drive)
{
    if (!Prepare()) {
        return false;
    }
    // The body is empty because the condition does the reading.
    while (ReadNextUnit(drive)) {
    }
    Store();
    return true;
}

int OsiroSettingsEdit::ChannelStation(int ch) const
{
    // A box without a valid station counts as station 0.
    return std::max(BoxStation(rows_[Index(ch)].Text), 0);
}

// Has a value only for positions 1 to MonitorCount - 1; position 0, the terminals and no selection
// give none.
std::optional<std::int16_t> OsiroSettingsEdit::MonitorNo(int ch) const
{
    const OsiroItemList& list = rows_[Index(ch)].List;
    if (list.Selected <= 0 || list.Selected >= list.MonitorCount) {
        return std::nullopt;
    }
    const int series = StationSeries(ChannelStation(ch));
    const int key = series == kSeriesP3 || series == kSeriesM4 ? series : 0;
    return static_cast<std::int16_t>(GetMonitorItemCodeOr255(SelectedText(list), kAnyUse, key) - kMonitorBase);
}

void OsiroSettingsEdit::StoreChannel(int ch)
{
    const OsiroItemList& list = rows_[Index(ch)].List;
    OsiroChannel& channel = state_.Channels[Index(ch)];
    channel.ItemName = SelectedText(list);
    channel.Station = static_cast<std::int16_t>(ChannelStation(ch));
    // All three are cleared first, so at most one of them is set afterwards.
    channel.MonitorNo = -1;
    channel.InputBit = -1;
    channel.OutputBit = -1;
    const int selected = list.Selected;
    if (selected < 0) {
        // An item no longer listed for the station: nothing is measured.
        channel.FullScale = kDefaultFullScale;
    } else if (const std::optional<std::int16_t> monitorNo = MonitorNo(ch)) {
        channel.MonitorNo = *monitorNo;
        channel.FullScale = fullScales_[Index(ch)];
    } else if (selected >= list.MonitorCount) {
        // With 10 monitor items and 6 inputs, position 12 gives terminal 2 and input bit 2, while
        // position 17 gives terminal 7 and output bit 1.
        const int terminal = selected - list.MonitorCount;
        if (terminal < list.InputCount) {
            channel.InputBit = static_cast<std::int16_t>(terminal);
        } else {
            channel.OutputBit = static_cast<std::int16_t>(terminal - list.InputCount);
        }
    }
}

void OsiroSettingsEdit::StoreTrigger()
{
    const Row& r = rows_[kOsiroTriggerRow];
    OsiroSettingRec& setting = state_.Setting;
    setting.TrigerStation = static_cast<std::int16_t>(std::max(BoxStation(r.Text), 0));
    setting.TrigerIndex = static_cast<std::int16_t>(r.List.Selected);
    setting.TrigerItem = SelectedText(r.List);
    if (setting.TrigerItem.isEmpty()) {
        setting.TrigerInputBit = -1;
        setting.TrigerOutputBit = -1;
    } else if (r.List.Selected < r.List.InputCount) {
        setting.TrigerInputBit = setting.TrigerIndex;
        setting.TrigerOutputBit = -1;
    } else {
        setting.TrigerInputBit = -1;
        setting.TrigerOutputBit = static_cast<std::int16_t>(r.List.Selected - r.List.InputCount);
    }
    // Exactly one of the three is set, so the constructor reads the same timing back.
    setting.TrigerBefore = Flag(timing_ == OsiroTiming::Before);
    setting.TrigerAfter = Flag(timing_ == OsiroTiming::After);
    setting.TrigerDuring = Flag(timing_ == OsiroTiming::During);
    setting.TrigerRise = Flag(rise_);
}
