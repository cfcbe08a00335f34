// What the data display window shows and decides, without widgets: four rows, each
// a station, a monitor item and the panel of the item's display mode (present and
// maximum value, input or output terminal lamps, range lamps or a text), read from
// the drive on every tick, and the rows saved to and loaded from a data display file.
// A row's value carries the time of its last good read (its zero after a reset, the
// time of the reset) and waits for a fresh read once overdue (see ReadingAge).
#pragma once

#include "app/core/MonitorLookups.h"
#include "app/link/QuickFirst.h"
#include "app/link/ReadTurns.h"
#include "app/link/ReadingAge.h"
#include "app/monitor/MdtFile.h"
#include "app/monitor/ReadingStats.h"
#include "app/monitor/TerminalLamps.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MonitorDrive;

// The panel a row shows, by display mode.
enum class DataPanel { None, Numeric, Inputs, Outputs, Range, Text };

// What a row's value panel shows.
struct DataPanelLook {
    DataPanel Panel = DataPanel::None;
    QString NowPanel;
    QString MaxPanel;
    QString SoftText;
    std::array<LampSpec, kInputLamps> Inputs;
    std::array<LampSpec, kOutputLamps> Outputs;
    std::array<std::uint32_t, kInputLamps> InputColors{};
    std::array<std::uint32_t, kOutputLamps> OutputColors{};
    std::array<std::uint32_t, 2> RangeColors{};
    bool Waiting = false;
    QString LampsFailure;

    bool operator==(const DataPanelLook&) const = default;
};

struct DataRow {
    QString StationText = QStringLiteral("--");
    std::vector<MonitorComboEntry> Items;
    int Selected = -1;
    QString Tag;  // the item name chosen last
    DataPanel Panel = DataPanel::None;
    ReadingStats Stats;
    QString NowPanel;
    QString MaxPanel;
    QString SoftText;
    std::array<LampSpec, kInputLamps> Inputs;
    std::array<LampSpec, kOutputLamps> Outputs;
    std::array<std::uint32_t, kInputLamps> InputColors;
    std::array<std::uint32_t, kOutputLamps> OutputColors;
    std::array<std::uint32_t, 2> RangeColors;
    // When the value shown was read, and whether it waits for a fresh read.
    ReadingAge Age;
    bool Waiting = false;
    // Why the last read of the terminals failed (its lamps unknown); empty after a read.
    QString LampsFailure;
    // The next of its terminal lamps whose name is to be read from the drive
    // (monitoring started), -1 when none is left.
    int LampToName = -1;
    // An output row's word comes of two reads, location 1's and 2's: what location 1's
    // read returned (its result and states) while location 2's waits for a tick.
    std::optional<std::pair<std::uint32_t, std::int16_t>> FirstOutputs;

    DataRow();
    // The selected entry's name and item number ("" and -1 without one).
    [[nodiscard]] QString ItemText() const;
    [[nodiscard]] int ItemNo() const;
    // What the row's panel shows now.
    [[nodiscard]] DataPanelLook Look() const;
};

class DataBoard {
public:
    static constexpr int kRows = 4;

    explicit DataBoard(MonitorDrive& drive) : drive_(drive) {}

    [[nodiscard]] std::array<DataRow, kRows>& Rows() { return rows_; }
    [[nodiscard]] DataRow& Row(int row) { return rows_[static_cast<std::size_t>(row)]; }

    // Monitoring started and the display held (the window's Start and Hold).
    bool blnStartFlag = false;
    bool blnHold = false;

    // Present and maximum value 0, no maximum text.
    void ResetReadings(int row);
    // The row's item list refilled for the station, its no-display item selected;
    // `click` runs the item selection (not while the window loads).
    void ChangeRowStation(int station, int row, bool click);
    // The item list's selection of entry `index`: the tag, the readings reset, the panel.
    void SelectItem(int row, int index);
    // The panel of the selected item's display mode, with its lamps placed and given
    // their fixed names; while monitoring runs, a terminal row's names are then to be
    // read from the drive (NameNextLamp).
    void SetupRow(int row);
    // Start: every row reset and set up again (lamp names to be read from the drive).
    void StartRows();
    // Reads the name of the next lamp to be named, rows in order, a row of a station
    // whose last name took long after those of the stations that answer at once (see
    // QuickFirst): one drive request at most; false once no name is left to read (that
    // call may have read one). Once monitoring stopped, none is left.
    bool NameNextLamp();
    // Some lamp's name is still to be read.
    [[nodiscard]] bool NamingLamps() const;
    // One tick: every row with an item to show read in turn, each a periodic read of
    // its station (see PeriodicReadRule); a row whose read failed shows the failure,
    // its lamps off. A row whose read was deferred is read before the others at the
    // next tick (ReadTurns), so the rows of a slow station come in as its reads allow
    // while those of the stations that answer at once are read at every tick; until
    // then a row shows what its last read read. While `naming` (the pass of names runs),
    // a row with a lamp name left to read waits for it.
    void Tick(bool naming = false);
    // False when the read was deferred (nothing of the row changed).
    bool ReadDataRow(int row, int mode, const QString& itemName);
    // Each row's Waiting: monitoring started and not held, its panel read by the ticks,
    // and its value overdue for ticks every `refresh` ms.
    void AgeRows(int refresh);

    // The rows as a data display file; 0, or the run-time error number (nothing written).
    [[nodiscard]] int DataDataSave(const QString& path) const;
    // Reads the file's rows in order; 0, or the error that ended the load (the rows
    // read before it keep what was loaded).
    [[nodiscard]] int DataDataLoad(const QString& path);

private:
    void ApplyContents(int row, int key, const DataRowContents& contents);
    // A read of the row's terminals that returned `result`.
    void TakeLamps(DataRow& r, std::uint32_t result);

    MonitorDrive& drive_;
    std::array<DataRow, kRows> rows_;
    // How long each row has waited for a read.
    ReadTurns turns_;
    // Which row's lamp is named next.
    QuickFirst namingOrder_;
};
