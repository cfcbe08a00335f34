/*
 * Keeps the four rows of the data display and moves readings from the drive into them. Choosing a
 * station or item resets a row and sets up its panel; after that Tick reads the rows in turn,
 * NameNextLamp fetches lamp names one request at a time, and AgeRows marks values that are
 * overdue. Start and hold flags steer all three: nothing is read before the start, and a held
 * display drops good readings but still shows failures. Saving and loading turn the same rows into
 * file records and back.
 */
#include "app/monitor/DataBoard.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/StationSeries.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/MonitorStations.h"
#include "modelfile/NumberText.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace {

constexpr int kModeNumeric = 1;
constexpr int kModeInputs = 2;
constexpr int kModeOutputs = 4;
constexpr int kModeRange = 6;
constexpr int kModeVersion = 7;
constexpr int kModeText = 8;
// SetupRow also maps a lookup result of -1 to this mode, so a row without an item and an item
// without a mode both get the empty panel.
constexpr int kModeNone = 255;
constexpr int kDataDisplayMask = 8;
constexpr int kAllMasks = 255;
// The key of a range record as ApplyContents meets it; it differs from the display mode
// kModeRange.
constexpr int kKeyRange = 16;
// The number of output lamps that saving and loading copy.
constexpr int kSavedOutputs = 6;
// A data display file is eight short lines.
constexpr std::uint64_t kLargestFile = 1u << 20;

// Pads with a zero: 5 becomes "05".
QString TwoDigits(int station)
{
    return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The colour arrays have no initial values in the class, so they are filled here before anything
// compares or shows them.
DataRow::DataRow()
{
    InputColors.fill(kLampOff);
    OutputColors.fill(kLampOff);
    RangeColors.fill(kLampOff);
    Inputs = InputLampSpecs(0);
    Outputs = OutputLampSpecs(0);
}

QString DataRow::ItemText() const
{
    return Selected >= 0 && Selected < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Selected)].Name
                                                                       : QString();
}

// SetupRow and DataDataSave take -1 as "no item selected".
int DataRow::ItemNo() const
{
    return Selected >= 0 && Selected < static_cast<int>(Items.size())
               ? Items[static_cast<std::size_t>(Selected)].ItemNo
               : -1;
}

DataPanelLook DataRow::Look() const
{
    // The values are matched to DataPanelLook by position. Neighbours of the same type, such as
    // NowPanel and MaxPanel, would swap without a compile error, so keep both orders in step.
    return {Panel,        NowPanel,     MaxPanel,    SoftText, Inputs,      Outputs,
            InputColors,  OutputColors, RangeColors, Waiting,  LampsFailure};
}

// Clears what was gathered but not the panel texts; for a numeric row SetupRow then writes the
// zeros, which is why callers run it afterwards.
void DataBoard::ResetReadings(int row)
{
    DataRow& r = Row(row);
    r.Stats.Reset();
    // A kept answer for location 1 belongs to the former station or item and must not be combined
    // with a later read of location 2.
    r.FirstOutputs.reset();
    // What it shows until its first read waits for it from now.
    r.Age.Stamp();
    // A failed read of the terminals was of the row's former station or item: the lamps
    // look as a row's not read yet.
    r.LampsFailure.clear();
    // One unknown lamp is enough to switch the whole set off; a set without any keeps its colours.
    const auto notRead = [](auto& colors) {
        if (std::find(colors.begin(), colors.end(), kLampUnknown) != colors.end()) {
            colors.fill(kLampOff);
        }
    };
    notRead(r.InputColors);
    notRead(r.OutputColors);
}

// Does not set the row's StationText, from which SetupRow takes the station, so the caller has to
// store the new text first, as DataDataLoad does.
void DataBoard::ChangeRowStation(int station, int row, bool click)
{
    ResetReadings(row);
    DataRow& r = Row(row);
    int selected = -1;
    r.Items = MonitorItemEntries(station, kDataDisplayMask, selected);
    r.Selected = selected;
    if (click) {
        SelectItem(row, selected);
    }
    SetupRow(row);
}

void DataBoard::SelectItem(int row, int index)
{
    DataRow& r = Row(row);
    // An index outside the list becomes -1, which leaves the tag empty and the panel empty.
    r.Selected = index >= 0 && index < static_cast<int>(r.Items.size()) ? index : -1;
    r.Tag = r.ItemText();
    // Must come before SetupRow, which writes the number panel from the statistics cleared here.
    ResetReadings(row);
    SetupRow(row);
}

// Derives the panel from the station text and the selected item. It can be run again at any time,
// but it restarts the naming of a terminal row's lamps from the first one.
void DataBoard::SetupRow(int row)
{
    DataRow& r = Row(row);
    const int station = BoxStation(r.StationText);
    const int series = StationSeries(station);
    int mode = r.ItemNo() < 0 ? -1 : GetMonitorItemMode(r.ItemNo(), kAllMasks, series);
    if (mode == -1) {
        mode = kModeNone;
    }
    // Cleared for every mode, so a row that changes from lamps to another panel drops out of the
    // naming pass.
    r.LampToName = -1;
    switch (mode) {
    case kModeNumeric:
        r.Panel = DataPanel::Numeric;
        if (station >= 0 && drive_.IsStationExcluded(station)) {
            // Left out of the polling, the station is not read: no number it never gave.
            r.NowPanel.clear();
            r.MaxPanel.clear();
        } else {
            r.NowPanel = QString::fromStdString(SingleDecimalText(r.Stats.PresentValue));
            r.MaxPanel = QString::fromStdString(SingleDecimalText(r.Stats.MaxValue));
        }
        break;
    case kModeInputs:
        r.Panel = DataPanel::Inputs;
        r.Inputs = InputLampSpecs(series);
        // Names are read only while monitoring runs and a station is set; 0 makes the first lamp
        // the next to be named.
        r.LampToName = blnStartFlag && station >= 0 ? 0 : -1;
        break;
    case kModeOutputs:
        r.Panel = DataPanel::Outputs;
        r.Outputs = OutputLampSpecs(series);
        r.LampToName = blnStartFlag && station >= 0 ? 0 : -1;
        break;
    case kModeRange:
        r.Panel = DataPanel::Range;
        break;
    case kModeVersion:
    case kModeText:
        r.Panel = DataPanel::Text;
        break;
    case kModeNone:
        r.Panel = DataPanel::None;
        break;
    // An unlisted mode leaves the former panel in place.
    default:
        break;
    }
}

// blnStartFlag has to be true already, because SetupRow queues lamp names only then.
void DataBoard::StartRows()
{
    for (int row = 0; row < kRows; ++row) {
        ResetReadings(row);
        SetupRow(row);
    }
}

// Each round picks one row. If a request was made, the call ends there; if not, the row is marked
// as finished and another is tried, so the loop ends once all rows are at -1.
bool DataBoard::NameNextLamp()
{
    for (;;) {
        // After a stop the pending names are dropped here, so the search below finds no row and
        // the call answers false.
        if (!blnStartFlag) {
            for (DataRow& r : rows_) {
                r.LampToName = -1;
            }
        }
        const int row = namingOrder_.Next(
            kRows, [this](int i) { return Row(i).LampToName >= 0; },
            [this](int i) { return BoxStation(Row(i).StationText); });
        if (row < 0) {
            return false;
        }
        DataRow& r = Row(row);
        const int station = BoxStation(r.StationText);
        const int series = StationSeries(station);
        // The read runs inside Timed, so that the time this station took can influence which row
        // Next picks later.
        if (namingOrder_.Timed(station, [&] {
                return r.Panel == DataPanel::Inputs
                           ? NameNextInputLamp(r.Inputs, r.LampToName, drive_, station, series)
                           : NameNextOutputLamp(r.Outputs, r.LampToName, drive_, station, series);
            })) {
            return true;
        }
        r.LampToName = -1;
    }
}

bool DataBoard::NamingLamps() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const DataRow& r) { return r.LampToName >= 0; });
}

void DataBoard::Tick(bool naming)
{
    (void)turns_.Read(kRows, [this, naming](int row) {
        const DataRow& r = Row(row);
        const int station = BoxStation(r.StationText);
        // True tells ReadTurns that the row is done for this tick. A row without a station has
        // nothing to read, and one still being named leaves the drive to the naming pass.
        if (station < 0 || (naming && r.LampToName >= 0)) {
            return true;
        }
        const int mode = GetMonitorItemModeByName(r.ItemText(), kAllMasks, StationSeries(station));
        // Only a deferred read gives false here, which keeps the row's claim to go first at the
        // next tick.
        return mode == kModeNone || mode == -1 || ReadDataRow(row, mode, r.Tag);
    });
}

// True means the row is finished for this tick, whether it was read, failed or had nothing to
// read.
bool DataBoard::ReadDataRow(int row, int mode, const QString& itemName)
{
    if (!blnStartFlag) {
        return true;
    }
    DataRow& r = Row(row);
    const int station = BoxStation(r.StationText);
    // An excluded station counts as finished, not deferred, so it does not hold a place ahead of
    // the other rows.
    if (station < 0 || drive_.IsStationExcluded(station)) {
        return true;
    }
    const int series = StationSeries(station);
    switch (mode) {
    case kModeNumeric:
    case kModeText: {
        MonitorReading reading;
        const std::uint32_t result = PeriodicReads().Read(station, [&] {
            return drive_.ReadMonitor(station, GetMonitorItemCodeOr255(itemName, kAllMasks, series), reading);
        });
        if (result == kResultDeferred) {
            return false;
        }
        // The error text takes the place of the value: in the present value box for a number, in
        // the text panel otherwise.
        QString& failureText = mode == kModeNumeric ? r.NowPanel : r.SoftText;
        if (result != 0) {
            failureText = CommErrMsg(result);
            r.Age.Clear();
            return true;
        }
        if (mode == kModeText) {
            // While held, the read has been made but its good result is dropped, and without a
            // stamp the age keeps running.
            if (!blnHold) {
                r.SoftText = reading.text + reading.unitText;
                r.Age.Stamp();
            }
            return true;
        }
        // The age is stamped only when TakeReading reports that it took the value.
        if (TakeReading(r.Stats, reading, blnHold, r.NowPanel, r.MaxPanel)) {
            r.Age.Stamp();
        }
        return true;
    }
    case kModeInputs: {
        std::int32_t word = 0;
        const std::uint32_t result =
            PeriodicReads().Read(station, [&] { return drive_.ReadInputTerminals(station, word); });
        if (result == kResultDeferred) {
            return false;
        }
        ShowLamps(r.InputColors, result, word, blnHold);
        TakeLamps(r, result);
        return true;
    }
    case kModeOutputs: {
        // Each location a periodic read of its own: on a slow station the second goes
        // at the next tick, so no tick waits for two of its replies.
        std::int32_t word = 0;
        const std::uint32_t result = CombineOutputTerminals(
            [&](int location, std::int16_t& states) {
                // Suppose location 2 is deferred at one tick. At the next, location 1 is answered
                // from the kept pair without touching the drive, and only location 2 is read.
                if (location == 1 && r.FirstOutputs) {
                    states = r.FirstOutputs->second;
                    return r.FirstOutputs->first;
                }
                const std::uint32_t read = PeriodicReads().Read(
                    station, [&] { return drive_.ReadOutputLocation(station, location, states); });
                // A failed read is kept too, with its result code; a deferred one is not, since
                // nothing was read.
                if (location == 1 && read != kResultDeferred) {
                    r.FirstOutputs = std::pair{read, states};
                }
                return read;
            },
            word);
        if (result == kResultDeferred) {
            return false;
        }
        // Dropped once the word is complete, so that the next tick starts with a fresh read of
        // location 1.
        r.FirstOutputs.reset();
        ShowLamps(r.OutputColors, result, word, blnHold);
        TakeLamps(r, result);
        return true;
    }
    case kModeVersion: {
        QString text;
        const std::uint32_t result = PeriodicReads().Read(station, [&] { return drive_.ReadRomVersion(station, text); });
        if (result == kResultDeferred) {
            return false;
        }
        if (result != 0) {
            r.SoftText = CommErrMsg(result);
            r.Age.Clear();
        } else if (!blnHold) {
            r.SoftText = text;
            r.Age.Stamp();
        }
        return true;
    }
    // Modes without a read, the range panel among them, count as finished.
    default:
        return true;
    }
}

// Records a failure even while the display is held, but lets a good read clear the failure and
// stamp the age only when it is not.
void DataBoard::TakeLamps(DataRow& r, std::uint32_t result)
{
    if (result != 0) {
        r.LampsFailure = CommErrMsg(result);
        r.Age.Clear();
    } else if (!blnHold) {
        r.LampsFailure.clear();
        r.Age.Stamp();
    }
}

void DataBoard::AgeRows(int refresh)
{
    for (DataRow& r : rows_) {
        // Empty and range panels are never read by the ticks, so their age would only grow and
        // they would wait forever.
        const bool read = r.Panel != DataPanel::None && r.Panel != DataPanel::Range;
        // Hold is excluded because held readings are not stamped: every row would otherwise turn
        // overdue after a while.
        r.Waiting = blnStartFlag && !blnHold && read && r.Age.Overdue(refresh);
    }
}

int DataBoard::DataDataSave(const QString& path) const
{
    std::string bytes;
    for (const DataRow& r : rows_) {
        if (r.ItemNo() < 0) {
            // A row without a selected item.
            return kErrInvalidPropertyIndex;
        }
        MdtRecord record;
        record.Station = r.StationText;
        record.ItemNo = r.ItemNo();
        DataRowContents& c = record.Contents;
        c.NowText = r.NowPanel;
        c.MaxText = r.MaxPanel;
        c.SoftText = r.SoftText;
        for (int i = 0; i < kInputLamps; ++i) {
            // Only on or not on is stored, so an unknown lamp is saved as off.
            c.Inputs[static_cast<std::size_t>(i)] = r.InputColors[static_cast<std::size_t>(i)] == kLampOn;
        }
        for (int i = 0; i < kSavedOutputs; ++i) {
            c.Outputs[static_cast<std::size_t>(i)] = r.OutputColors[static_cast<std::size_t>(i)] == kLampOn;
        }
        // The file holds signed numbers; ApplyContents casts them back and gets the same bits.
        c.RangeColors = {static_cast<std::int32_t>(r.RangeColors[0]), static_cast<std::int32_t>(r.RangeColors[1])};
        AppendMdtRecord(bytes, record, MdtFileKey(record.ItemNo), LanguageCodePage());
    }
    return platform::WriteFileAtomically(path.toStdString(), bytes) ? 0 : kErrPathFileAccess;
}

// Applies each record as soon as it is read. For every row the station comes first, then the item,
// then the saved contents, because each step resets what the following one fills.
int DataBoard::DataDataLoad(const QString& path)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kLargestFile); error != 0) {
        return error;
    }
    for (int row = 0; row < kRows; ++row) {
        MdtRecord record;
        if (const int error = ReadMdtRecord(bytes, row, LanguageCodePage(), record); error != 0) {
            return error;
        }
        int station = -1;
        // Not the same as a negative station below: text that cannot be taken as a station ends
        // the load.
        if (!FileStation(record.Station, station)) {
            return kErrTypeMismatch;
        }
        if (station < 0) {
            // Written while no station was configured: the row stays as it is.
            continue;
        }
        DataRow& r = Row(row);
        r.StationText = TwoDigits(station);
        // With `click` true the row already stands on its no-display item, which is a complete
        // state if the saved item is not found.
        ChangeRowStation(station, row, true);
        // Records name the item by number, while the selection is an index into a list that
        // depends on the station, so the index is searched for.
        int found = -1;
        for (std::size_t i = 0; i < r.Items.size(); ++i) {
            if (r.Items[i].ItemNo == record.ItemNo) {
                found = static_cast<int>(i);
                break;
            }
        }
        if (found < 0) {
            // The item is no longer offered for this station: the row keeps its no-display item.
            continue;
        }
        SelectItem(row, found);
        // Has to follow SelectItem, whose reset writes zeros into a number panel and would wipe
        // the saved texts.
        ApplyContents(row, MdtFileKey(record.ItemNo), record.Contents);
    }
    return 0;
}

void DataBoard::ApplyContents(int row, int key, const DataRowContents& c)
{
    DataRow& r = Row(row);
    switch (key) {
    case kModeNone:
        return;
    case kModeInputs:
        // The lamps now come from the file, so the message of an earlier failed read no longer
        // applies.
        r.LampsFailure.clear();
        for (int i = 0; i < kInputLamps; ++i) {
            r.InputColors[static_cast<std::size_t>(i)] = c.Inputs[static_cast<std::size_t>(i)] ? kLampOn : kLampOff;
        }
        return;
    case kModeOutputs:
        r.LampsFailure.clear();
        // Output lamps beyond the saved six keep the colour they had.
        for (int i = 0; i < kSavedOutputs; ++i) {
            r.OutputColors[static_cast<std::size_t>(i)] = c.Outputs[static_cast<std::size_t>(i)] ? kLampOn : kLampOff;
        }
        return;
    case kModeText:
        r.SoftText = c.SoftText;
        return;
    case kKeyRange:
        r.RangeColors = {static_cast<std::uint32_t>(c.RangeColors[0]), static_cast<std::uint32_t>(c.RangeColors[1])};
        return;
    // Every other key is handled as a number row. Only the two texts are restored; the row's
    // statistics stay as SelectItem reset them.
    default:
        r.NowPanel = c.NowText;
        r.MaxPanel = c.MaxText;
        return;
    }
}
