/*
 * Runs the four meters, from picking a station and item to placing the needles. OpenTables comes
 * first, since selections and needles use its tables. Selecting an item marks its unit as still to
 * be read; ReadNextUnit works off these marks step by step and corrects the full scale where the
 * unit decides it. Tick reads the monitor values, which pass through the meter's statistics to
 * DrawNeedles. The station is worked out from the meter's station text each time it is needed, so
 * that text must be right before a method is called. MaterDataSave and MaterDataLoad store and
 * restore the board.
 */
#include "app/monitor/MeterBoard.h"

#include "app/core/FileErrors.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemData.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/VbNumbers.h"
#include "app/monitor/MmtFile.h"
#include "app/monitor/MonitorDrive.h"
#include "app/monitor/MonitorStations.h"
#include "app/system/StationBox.h"
#include "modelfile/CommaFields.h"
#include "modelfile/NumberText.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kMeterMask = 4;
constexpr int kAllMasks = 255;
constexpr int kModeNone = 255;
constexpr int kSeries37 = 37;
constexpr int kSeries247 = 247;
constexpr int kItem50 = 50;
constexpr int kPr896 = 896;
// A meter file is four short lines.
constexpr std::uint64_t kLargestFile = 1u << 20;

int MeterStation(const Meter& m)
{
    return BoxStation(m.StationText);
}

}  // namespace

QString Meter::ItemText() const
{
    return Selected >= 0 && Selected < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Selected)].Name
                                                                       : QString();
}

HariReadResult MeterBoard::OpenTables(const QString& hariPath)
{
    const HariReadResult read = ReadHariTable(hariPath, hari_);
    // Built even when the needle file failed, so the full scales do not depend on it; the caller
    // learns of the failure from the result.
    fullScales_.BuildFullScales(static_cast<int>(References().MonitorItems.size()));
    return read;
}

void MeterBoard::ResetReadings(int i)
{
    At(i).Stats.Reset();
}

// SelectItem takes the station from StationText, not from the argument, so the two must already
// agree. Without click, the tag and the full-scale text stay those of the former item.
void MeterBoard::ChangeMeterStation(int station, int i, bool click)
{
    Meter& m = At(i);
    int selected = -1;
    m.Items = MonitorItemEntries(station, kMeterMask, selected);
    m.Selected = selected;
    if (click) {
        SelectItem(i, selected);
    }
    ResetReadings(i);
    m.NowPanel.clear();
    m.MaxPanel.clear();
    // The no-display item shows no unit: nothing to read for it.
    m.Unit.clear();
    // Has to follow SelectItem, which marks a unit read for any meter with a station.
    m.Pending = Meter::ToRead::Nothing;
    m.FileFullScale.reset();
    m.Dial = DialState::Hub;
    m.Age.Clear();
}

void MeterBoard::SelectItem(int i, int index)
{
    Meter& m = At(i);
    m.Selected = index >= 0 && index < static_cast<int>(m.Items.size()) ? index : -1;
    m.Tag = m.ItemText();
    const int s = MeterStation(m);
    // Entry 0 is the no-display item and -1 means no selection; neither has a full scale to edit.
    if (m.Selected <= 0) {
        m.FullScaleEnabled = false;
        m.FullScaleText = QStringLiteral("---");
    } else {
        m.FullScaleEnabled = true;
        m.FullScaleText = QString::fromStdString(SingleDecimalText(fullScales_.At(i, s, m.Selected)));
    }
    m.Pending = s >= 0 ? Meter::ToRead::Unit : Meter::ToRead::Nothing;
    m.FileFullScale.reset();
    ResetReadings(i);
}

// Does at most one step per call, so an item that needs Pr.896 takes two. With nothing waiting it
// answers false.
bool MeterBoard::ReadNextUnit()
{
    const int i = unitOrder_.Next(
        kMeters, [this](int k) { return At(k).Pending != Meter::ToRead::Nothing; },
        [this](int k) { return MeterStation(At(k)); });
    if (i < 0) {
        return false;
    }
    return unitOrder_.Timed(MeterStation(At(i)), [this, i] {
        if (At(i).Pending == Meter::ToRead::Unit) {
            ReadUnit(i);
        } else {
            ReadPr896(i);
        }
        return true;
    });
}

bool MeterBoard::ReadingUnits() const
{
    return std::any_of(meters_.begin(), meters_.end(),
                       [](const Meter& m) { return m.Pending != Meter::ToRead::Nothing; });
}

void MeterBoard::ReadUnit(int i)
{
    Meter& m = At(i);
    const int s = MeterStation(m);
    const int series = StationSeries(s);
    const int modelKey = series == kSeries37 ? 0 : series;
    MonitorReading reading;
    const std::uint32_t result = drive_.ReadMonitor(s, GetMonitorItemCodeOr255(m.Tag, kAllMasks, modelKey), reading);
    m.Unit = result == 0 ? reading.unitText : QString();
    // A failed read also leaves the unit empty, so the result is tested too: only a read that
    // succeeded without a unit leads on to Pr.896.
    if (result == 0 && series == kSeries247 && m.Selected > 0 &&
        GetMonitorItemNo(m.Tag, kAllMasks, kSeries247) == kItem50) {
        if (reading.unitText.isEmpty()) {
            // The full scale comes of Pr.896, the next read.
            m.Pending = Meter::ToRead::Pr896;
            // UnitRead is skipped, so the meter stays marked and a full scale from a file goes on
            // waiting.
            return;
        }
        // The unit is not empty here, so the Pr.896 callback is never called.
        const float scale = Item50FullScale(reading.unitText, GetStationCapacity(s), fullScales_.At(i, s, m.Selected),
                                            [] { return std::optional<float>(); });
        fullScales_.Set(i, s, m.Selected, scale);
        m.FullScaleText = QString::fromStdString(SingleDecimalText(scale));
    }
    UnitRead(i);
}

void MeterBoard::ReadPr896(int i)
{
    Meter& m = At(i);
    const int s = MeterStation(m);
    const float scale = Item50FullScale(QString(), GetStationCapacity(s), fullScales_.At(i, s, m.Selected), [&] {
        float value = 0.0f;
        return drive_.ReadParameter(s, kPr896, value) == 0 ? std::optional<float>(value) : std::nullopt;
    });
    fullScales_.Set(i, s, m.Selected, scale);
    m.FullScaleText = QString::fromStdString(SingleDecimalText(scale));
    UnitRead(i);
}

void MeterBoard::UnitRead(int i)
{
    Meter& m = At(i);
    m.Pending = Meter::ToRead::Nothing;
    // The exchange empties the field, so the file's value is applied once, over any scale the
    // reads have just stored.
    if (const std::optional<QString> file = std::exchange(m.FileFullScale, std::nullopt)) {
        ApplyFullScaleText(i, *file);
    }
}

void MeterBoard::ApplyFullScaleText(int i, const QString& text)
{
    Meter& m = At(i);
    const int s = MeterStation(m);
    const int p = Position(i);
    // Text that is no number, or not above 0, is replaced by the table's value; valid text is
    // shown as given, not reformatted.
    if (IsNumeric(text) && static_cast<float>(LeadingNumber(text)) > 0.0f) {
        fullScales_.Set(i, s, p, static_cast<float>(LeadingNumber(text)));
        m.FullScaleText = text;
    } else {
        m.FullScaleText = QString::fromStdString(SingleDecimalText(fullScales_.At(i, s, p)));
    }
}

void MeterBoard::StartMeters()
{
    for (int i = 0; i < kMeters; ++i) {
        ResetReadings(i);
    }
}

void MeterBoard::Tick(bool readingUnits)
{
    (void)turns_.Read(kMeters, [this, readingUnits](int i) {
        // A meter whose unit is still to be read answers true without a monitor read.
        return (readingUnits && At(i).Pending != Meter::ToRead::Nothing) || ReadMeter(i, At(i).Tag);
    });
}

// Answers false only for a deferred read, which leaves the meter untouched; errors, an unusable
// station and a stopped monitor all answer true.
bool MeterBoard::ReadMeter(int i, const QString& itemName)
{
    if (!blnStartFlag) {
        return true;
    }
    Meter& m = At(i);
    const int s = MeterStation(m);
    if (s < 0 || drive_.IsStationExcluded(s)) {
        return true;
    }
    const int series = StationSeries(s);
    if (GetMonitorItemModeOr255(itemName, kAllMasks, series) == kModeNone) {
        m.NowPanel.clear();
        m.MaxPanel.clear();
        m.Dial = DialState::Hub;
        m.Age.Clear();
        return true;
    }
    MonitorReading reading;
    const std::uint32_t result = PeriodicReads().Read(
        s, [&] { return drive_.ReadMonitor(s, GetMonitorItemCodeOr255(itemName, kAllMasks, series), reading); });
    if (result == kResultDeferred) {
        return false;
    }
    if (result != 0) {
        // What was not read is not shown: the needles go with the value.
        m.NowPanel = CommErrMsg(result);
        m.MaxPanel.clear();
        m.Dial = DialState::Hub;
        m.Age.Clear();
        return true;
    }
    // When TakeReading answers false, the unit, the needles and the age stay as they were.
    if (!TakeReading(m.Stats, reading, blnHold, m.NowPanel, m.MaxPanel)) {
        return true;
    }
    m.Age.Stamp();
    m.Unit = reading.unitText;
    DrawNeedles(i, m.Stats.PresentValue, m.Stats.MaxValue);
    return true;
}

void MeterBoard::AgeMeters(int refresh)
{
    for (Meter& m : meters_) {
        m.Waiting = blnStartFlag && !blnHold && m.Age.Overdue(refresh);
    }
}

QPointF MeterBoard::Tip(int i, float value) const
{
    const Meter& m = meters_[static_cast<std::size_t>(i)];
    // NeedleIndex stays within 0 to 101, the bounds of the needle table. A value of 30 on a full
    // scale of 60 takes entry 50; without a station the full scale is 0 and entry 0 is taken.
    const int k = NeedleIndex(value, fullScales_.At(i, MeterStation(m), Position(i)));
    const HariPoint& point = hari_[static_cast<std::size_t>(k)];
    return {point.X, point.Y};
}

void MeterBoard::DrawNeedles(int i, float present, float maximum)
{
    Meter& m = At(i);
    m.Dial = DialState::Needles;
    // With equal values the two tips would coincide, so only one needle is shown and MaxTip keeps
    // its former value.
    m.RedNeedle = maximum != present;
    if (m.RedNeedle) {
        m.MaxTip = Tip(i, maximum);
    }
    m.NowTip = Tip(i, present);
}

// Goes by Tag rather than Selected, because ChangeMeterStation without click renews Selected but
// not Tag. A tag missing from the list gives 0.
int MeterBoard::Position(int i) const
{
    const Meter& m = meters_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < m.Items.size(); ++k) {
        if (m.Items[k].Name == m.Tag) {
            return static_cast<int>(k);
        }
    }
    return 0;
}

int MeterBoard::MaterDataSave(const QString& path) const
{
    std::string bytes;
    for (const Meter& m : meters_) {
        MmtRecord record;
        record.Station = m.StationText;
        record.Item = m.ItemText();
        record.NowText = m.NowPanel;
        record.MaxText = m.MaxPanel;
        record.FullScale = m.FullScaleText;
        // The tips are stored as dial coordinates, so loading can place the needles without the
        // full scale or the needle table.
        record.NowX = static_cast<float>(m.NowTip.x());
        record.NowY = static_cast<float>(m.NowTip.y());
        record.MaxX = static_cast<float>(m.MaxTip.x());
        record.MaxY = static_cast<float>(m.MaxTip.y());
        AppendMmtRecord(bytes, record, LanguageCodePage());
    }
    return platform::WriteFileAtomically(path.toStdString(), bytes) ? 0 : kErrPathFileAccess;
}

int MeterBoard::MaterDataLoad(const QString& path)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kLargestFile); error != 0) {
        return error;
    }
    // Done only after the file was read, so a file that cannot be read leaves the board as it was.
    // An error in a later record leaves the meters before it loaded and the rest with an empty
    // dial.
    for (Meter& m : meters_) {
        m.Dial = DialState::Empty;
    }
    CommaFieldReader reader(bytes);
    for (int i = 0; i < kMeters; ++i) {
        MmtRecord record;
        if (const int error = ReadMmtRecord(reader, LanguageCodePage(), record); error != 0) {
            return error;
        }
        int fileStation = -1;
        if (!FileStation(record.Station, fileStation)) {
            return kErrTypeMismatch;
        }
        Meter& m = At(i);
        QString box = record.Station.trimmed();
        const int station = ValidateStationBox(box);
        m.StationText = box;
        if (station >= 0) {
            ChangeMeterStation(station, i, true);
        }
        // ChangeMeterStation clears the panels and sets the dial to its hub, so the file's values
        // go in afterwards.
        m.NowPanel = record.NowText;
        m.MaxPanel = record.MaxText;
        m.FullScaleText = record.FullScale;
        m.NowTip = QPointF(record.NowX, record.NowY);
        m.MaxTip = QPointF(record.MaxX, record.MaxY);
        m.Dial = DialState::Needles;
        m.RedNeedle = true;
        // What the file holds was read some other time.
        m.Age.Clear();
        for (std::size_t k = 0; k < m.Items.size(); ++k) {
            if (m.Items[k].Name == record.Item) {
                // This overwrites FullScaleText with the table's value, which is why the file's
                // text is applied again below.
                SelectItem(i, static_cast<int>(k));
                break;
            }
        }
        if (station >= 0 && m.Selected > 0) {
            // The file's full scale is the one shown and used from now on, also once
            // the item's reads are done.
            ApplyFullScaleText(i, record.FullScale);
            if (m.Pending != Meter::ToRead::Nothing) {
                // SelectItem clears this field, so it can be set only after the item is chosen.
                m.FileFullScale = record.FullScale;
            }
        }
    }
    return 0;
}
