// The health check as plain code: the monitor items it shows, each station's
// percentage references from the PC copy of its parameters, the texts and colours
// of a sampled cell, and the sampling round over the configured stations with its
// hold and absolute/percent display. Each cell of a station's row is a periodic read
// of the station (see PeriodicReadRule): the first that times out ends the row, as
// the station then waits. A row whose reads were deferred (they did not fit in the
// tick's budget, or the slow station's reads rest) goes on from the cell it stopped at
// at the station's next turn, while the other stations take theirs. A cell's value
// waits for a fresh read once it is overdue for a round of the stations (see
// ReadingAge).
#pragma once

#include "app/core/ReferenceRows.h"
#include "app/link/QuickFirst.h"
#include "app/link/ReadingAge.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class DiagnosisLink;
struct MonitorReading;

inline constexpr int kMaxHealthItems = 9;
inline constexpr int kRatedItems = 3;
// The sampling timer's interval: one station's row a tick.
inline constexpr int kHealthTickMs = 500;

// The health-check items of the monitor-item table, in its order, at most nine.
[[nodiscard]] std::vector<MonitorItem> BuildHealthItems();

// The references of the first three items: current, voltage and double voltage.
struct HealthRefs {
    float Current = -1;
    float Voltage = -1;
    float DoubleVoltage = -1;
};
using HealthRefTable = std::array<HealthRefs, 32>;
// For every configured station: Pr.56 or the rated current of its capacity, Pr.83
// or the model's voltage x 100, and twice that voltage.
[[nodiscard]] HealthRefTable SetupReferences();

enum class HealthColour { White, Yellow, Red };

struct HealthCell {
    QString Absolute;
    QString Percent;
    HealthColour Colour = HealthColour::White;
};
// A read value of item `item`: the text and unit, and for the first three items the
// percentage of the reference ("----" for a reference of 0) and its colour.
[[nodiscard]] HealthCell FormatHealthCell(int item, const MonitorReading& reading, const HealthRefs& refs);

// What a cell of the grid becomes.
struct HealthCellUpdate {
    int Item = 0;
    QString Text;
    HealthColour Colour = HealthColour::White;
};

// How a cell shows what it shows: its colour, and whether its value waits for a fresh read.
struct HealthCellLook {
    HealthColour Colour = HealthColour::White;
    bool Waiting = false;
};

class HealthSampler {
public:
    HealthSampler(std::vector<MonitorItem> items, const HealthRefTable& refs);

    [[nodiscard]] const std::vector<MonitorItem>& Items() const { return items_; }
    [[nodiscard]] bool ShowAbsolute() const { return showAbsolute_; }
    [[nodiscard]] bool Held() const { return held_; }
    // -1 when no station is configured: the timer then samples nothing.
    [[nodiscard]] int NextStation() const { return next_; }

    // The cells of a station's row after sampling it (`online`, `excluded` from the
    // polling); cells left alone are not listed. Each item is a periodic read of the
    // station: the first item that times out ends the row, and it and the items after
    // it show the time-out, as the whole row does while the station is not asked
    // (after a missed attempt, or while the stop of its silent drive run goes first).
    [[nodiscard]] std::vector<HealthCellUpdate> UpdateStationRow(DiagnosisLink& link, int station, bool online,
                                                                 bool excluded);
    // One timer tick: the next station's row, then the station after it in turn.
    // Returns the cells of the station it sampled (`Sampled`). Cells whose reads were
    // deferred are read first at the station's next turn, or sooner, before the
    // station in turn: at the next tick when the station answers at once, once their
    // read is due when it is slow (see PeriodicReadRule::Due); until then they show
    // what the station's last row read.
    [[nodiscard]] std::vector<HealthCellUpdate> Tick(DiagnosisLink& link, bool online,
                                                     const std::function<bool(int)>& excluded);
    [[nodiscard]] int Sampled() const { return sampled_; }
    void ToggleDisplay() { showAbsolute_ = !showAbsolute_; }
    // The display toggle's pass: every configured station's row again, in the order
    // of the configured stations (a station whose last read of the pass took long after
    // those that answer at once, see QuickFirst), as UpdateStationRow makes it, one
    // cell a step.
    void StartRedraw();
    // One step of that pass (one read at most): the cells it changed, of station
    // Redrawn(), in `updates`; false once the pass is over.
    [[nodiscard]] bool RedrawNext(DiagnosisLink& link, bool online, const std::function<bool(int)>& excluded,
                                  std::vector<HealthCellUpdate>& updates);
    [[nodiscard]] int Redrawn() const { return redrawn_; }
    void ToggleHold() { held_ = !held_; }
    // The looks of a station's cells now: a value is waiting once it is overdue for the
    // round of every configured station, one a tick (never while held: a held value is
    // shown as the user held it); a time-out, a failure or No Node never is.
    [[nodiscard]] std::array<HealthCellLook, kMaxHealthItems> RowLooks(int station) const;

private:
    // The row's cells from item `from` up to item `to` (not included); `from` stops at
    // a cell whose read was deferred, or at `to` (the end of the row, when the row is
    // not read but shown whole).
    [[nodiscard]] std::vector<HealthCellUpdate> SampleRow(DiagnosisLink& link, int station, bool online, bool excluded,
                                                          int& from, int to);
    // What the cell of `update` shows from now: a value read now (`read`) ages from now.
    void Show(std::vector<HealthCellUpdate>& updates, int station, HealthCellUpdate update, bool read);

    // What each cell shows: its colour and the age of its value.
    struct Shown {
        HealthColour Colour = HealthColour::White;
        ReadingAge Age;
    };

    std::vector<MonitorItem> items_;
    HealthRefTable refs_;
    std::array<std::array<HealthCell, kMaxHealthItems>, 32> cells_{};
    std::array<std::array<Shown, kMaxHealthItems>, 32> shown_{};
    bool showAbsolute_ = true;
    bool held_ = false;
    int next_ = -1;
    // The item of each station's row its next turn reads first, and whether the row's
    // reads were deferred.
    std::array<int, 32> from_{};
    std::array<bool, 32> owed_{};
    int sampled_ = -1;
    // The display toggle's pass: the stations it reads, the item of each one's row that
    // its next step reads, and which station goes next.
    std::vector<int> redrawStations_;
    std::vector<int> redrawFrom_;
    QuickFirst redrawOrder_;
    int redrawn_ = -1;
};

// The grid's columns at a window `width` wide (any unit): the station numbers' share
// and each item's share of it.
struct HealthColumnWidths {
    double Node = 0;
    double Item = 0;
};
[[nodiscard]] HealthColumnWidths HealthColumns(double width, int items);
// The least window width whose shares give the station column `node` and each item
// column `item`.
[[nodiscard]] double HealthWindowWidth(double node, double item, int items);

// The lines a heading may take in the window's normal size.
inline constexpr int kHealthHeadingLines = 4;
// The widest texts a cell of item `index` shows, which the window's normal size shows
// whole: a value of four digits and two decimals in the item's unit, for the rated
// items its percentage, and the communication errors of a row.
[[nodiscard]] QStringList HealthCellSamples(int index, const MonitorItem& item);

// The configured station after `station`, wrapping to the first; -1 with none.
[[nodiscard]] int NextConfiguredStation(int station);
// The first configured station; -1 with none.
[[nodiscard]] int FirstConfiguredStation();
