// The receiving side of a copy into a list window: the current station's updated
// values and the cells that show them. Each store marks the system data modified when
// it takes a value or changes one, checks a copied value against the parameter's
// ranges, and lets window events through between parameters; once the window is gone
// (closed meanwhile) nothing is touched again.
#pragma once

#include "app/core/StationRecords.h"

#include <QString>

#include <array>
#include <functional>
#include <span>

class GridModel;
class ListWindow;
struct ParamDef;

class CopyTarget {
public:
    // `alive` answers false once the window is gone; null: it stays.
    CopyTarget(ListWindow& window, int station, std::function<bool()> alive);

    [[nodiscard]] bool Alive() const;
    // Lets pending window events through; false when the copy must stop (window gone,
    // or the station's data no longer there).
    [[nodiscard]] bool Pump();

    [[nodiscard]] ListWindow& Window() { return window_; }
    [[nodiscard]] GridModel& Grid() { return *grid_; }
    // The definitions and the station's data; empty when the station is gone.
    [[nodiscard]] std::span<const ParamDef> Defs() const;
    [[nodiscard]] StationData* Data();
    [[nodiscard]] int ValueCount();

    // The parameter was taken from the source: the system data is modified.
    void Taken();
    // Updated value of record `i`; with `row` > 0 also the row's updated cell (range checked).
    void SetUpdated(int i, float value, int row);
    // The updated value of record `i` without its cell (calibration pair first value).
    void SetUpdatedOnly(int i, float value);
    void SetSecond(int i, float value);
    // Programmed-operation step of Pr.`paramNo`, and the row's present cell.
    void SetStep(int paramNo, const ProgramStep& step, int row);
    // The user-group list of Pr.199, and the row's present cell.
    void SetUserGroup(const std::array<std::int16_t, 16>& list, int row);
    // The active row shown in the setting panel.
    void ShowActiveRow();

    // How many copied values no range takes.
    [[nodiscard]] int OutOfRange() const { return outOfRange_; }

private:
    void Changed(bool changed);
    void SetCell(int col, int row, const QString& text);

    ListWindow& window_;
    GridModel* grid_;
    int station_;
    std::function<bool()> alive_;
    int outOfRange_ = 0;
};

// The number of consecutive records from `first` with the number of record `first`.
[[nodiscard]] int RunOf(std::span<const ParamValue> values, int first);
// The records of the definition run at `i`, at least 1.
[[nodiscard]] int RecordsAt(std::span<const ParamDef> defs, int i);
// The tab of the window's current grid among its grids (0 for a window with one).
[[nodiscard]] int CurrentTab(ListWindow& window);
