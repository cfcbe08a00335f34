// What the needle meters window shows and decides, without widgets: four meters,
// each a station and a monitor item with its full scale, the present and maximum
// readings as texts and as needles on the dial, read from the drive on every tick,
// and the meters saved to and loaded from a meter file. A meter's value carries the
// time of its last good read and waits for a fresh read once overdue (see ReadingAge).
#pragma once

#include "app/core/MonitorLookups.h"
#include "app/link/QuickFirst.h"
#include "app/link/ReadTurns.h"
#include "app/link/ReadingAge.h"
#include "app/monitor/FullScales.h"
#include "app/monitor/HariTable.h"
#include "app/monitor/ReadingStats.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class MonitorDrive;

// What a dial shows besides its face: nothing, the hub, or the needles and the hub.
enum class DialState { Empty, Hub, Needles };

struct Meter {
    QString StationText = QStringLiteral("--");
    std::vector<MonitorComboEntry> Items;
    int Selected = -1;
    QString Tag;  // the item name chosen last
    QString NowPanel;
    QString MaxPanel;
    QString FullScaleText = QStringLiteral("---");
    bool FullScaleEnabled = false;
    QString Unit;
    ReadingStats Stats;
    QPointF NowTip;
    QPointF MaxTip;
    DialState Dial = DialState::Empty;
    bool RedNeedle = false;
    // When the value shown was read, and whether it waits for a fresh read.
    ReadingAge Age;
    bool Waiting = false;
    // What of the chosen item is still to be read from the drive: its unit, then, for
    // item 50 of series 247 without a unit, Pr.896 for its full scale.
    enum class ToRead { Nothing, Unit, Pr896 };
    ToRead Pending = ToRead::Nothing;
    // A loaded file's full-scale text, taken again once the item's reads are done.
    std::optional<QString> FileFullScale;

    [[nodiscard]] QString ItemText() const;
};

class MeterBoard {
public:
    static constexpr int kMeters = 4;

    explicit MeterBoard(MonitorDrive& drive) : drive_(drive) {}

    [[nodiscard]] Meter& At(int i) { return meters_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] FullScaleTable& FullScales() { return fullScales_; }
    [[nodiscard]] HariTable& Needles() { return hari_; }

    bool blnStartFlag = false;
    bool blnHold = false;

    // Reads the needle table, then builds the full scales; the needle table's result.
    HariReadResult OpenTables(const QString& hariPath);
    // The full scales of the stations whose model or capacity changed.
    void FollowStationTable() { fullScales_.FollowStationTable(); }

    // The item list refilled for the station (`click`: its no-display item selected
    // as by the user), the readings and panels emptied, the dial cleared to its hub.
    void ChangeMeterStation(int station, int i, bool click);
    // The user's selection of entry `index`: full-scale box, readings reset; the
    // item's unit (and the full scale of item 50 of series 247) to be read from the
    // drive (ReadNextUnit).
    void SelectItem(int i, int index);
    // The next read a chosen item waits for, meters in order, a meter of a station whose
    // last such read took long after those of the stations that answer at once (see
    // QuickFirst): one drive request at most; false once none is left (that call may
    // have made one).
    bool ReadNextUnit();
    // Some meter's item waits for a read.
    [[nodiscard]] bool ReadingUnits() const;
    // The full-scale box left with `text`: a number above 0 is taken, else the stored one shows.
    void ApplyFullScaleText(int i, const QString& text);
    // Start: every meter's readings reset.
    void StartMeters();
    // One tick: the meters read in turn, each a periodic read of its station (see
    // PeriodicReadRule); a meter whose read failed shows the failure and no needle.
    // A meter whose read was deferred is read before the others at the next tick
    // (ReadTurns), so the meters of a slow station come in as its reads allow while
    // those of the stations that answer at once are read at every tick; until then a
    // meter shows the value of its last read. While `readingUnits` (the pass of units
    // runs), a meter whose item waits for a read of its unit waits for it.
    void Tick(bool readingUnits = false);
    // False when the read was deferred (nothing changed).
    bool ReadMeter(int i, const QString& itemName);
    // Each meter's Waiting: monitoring started and not held, and its value overdue for
    // ticks every `refresh` ms.
    void AgeMeters(int refresh);
    void DrawNeedles(int i, float present, float maximum);
    // The position of the meter's chosen item in its list, 0 when absent.
    [[nodiscard]] int Position(int i) const;
    [[nodiscard]] QPointF Tip(int i, float value) const;

    // 0, or the run-time error number (nothing written).
    [[nodiscard]] int MaterDataSave(const QString& path) const;
    // 0, or the error that ended the load (meters read before it keep what was loaded).
    [[nodiscard]] int MaterDataLoad(const QString& path);

private:
    void ResetReadings(int i);
    // The meter's reads of its item: the unit's, then Pr.896's.
    void ReadUnit(int i);
    void ReadPr896(int i);
    // The item's reads are done: a loaded file's full scale is taken again.
    void UnitRead(int i);

    MonitorDrive& drive_;
    std::array<Meter, kMeters> meters_;
    // How long each meter has waited for a read.
    ReadTurns turns_;
    // Which meter's item is read next.
    QuickFirst unitOrder_;
    FullScaleTable fullScales_;
    HariTable hari_{};
};
