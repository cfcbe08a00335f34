// Look-ups in the monitor-item table by item number or name, usage mask and series
// (the series' own rows first, then the common rows), and the decisions the monitor
// windows share: the item list of a station, stepping a station box, terminal
// labels and the terminal-function tables of the troubleshooting charts.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

[[nodiscard]] int FindMonitorItem(int itemNo, int mask, int series);
[[nodiscard]] int GetMonitorItemNo(const QString& name, int mask, int series);
[[nodiscard]] QString GetMonitorItemName(int itemNo, int mask, int series);
[[nodiscard]] QString GetMonitorItemUnit(int itemNo, int mask, int series);
[[nodiscard]] int GetMonitorItemMask(int itemNo, int series);
[[nodiscard]] int GetMonitorItemMode(int itemNo, int mask, int series);
[[nodiscard]] int GetMonitorItemModeByName(const QString& name, int mask, int series);
[[nodiscard]] int GetMonitorItemCode(int itemNo, int mask, int series);
[[nodiscard]] int GetMonitorItemCodeByName(const QString& name, int mask, int series);
[[nodiscard]] int GetMonitorItemModeOr255(const QString& name, int mask, int series);
[[nodiscard]] int GetMonitorItemCodeOr255(const QString& name, int mask, int series);

// One entry of an item combo box: the name shown and the item number as item data.
struct MonitorComboEntry {
    QString Name;
    int ItemNo = 0;
};

// The items a station's model may show for the use `mask`; `selected` gets the
// entry to preselect (-1 for none).
[[nodiscard]] std::vector<MonitorComboEntry> MonitorItemEntries(int station, int mask, int& selected);

// The station text a station box moves to from `text`: the next configured station
// for direction -1, else the previous one, wrapping; nullopt with fewer than two.
[[nodiscard]] std::optional<QString> StepStationText(const QString& text, int direction);

// The text of a freshly set station box: the first configured station, or "--".
[[nodiscard]] QString FirstStationText();

// Which station controls of a monitor window are enabled: the item combo boxes with
// at least one configured station, the station boxes and spin buttons with two or more.
struct StationControlState {
    bool Items = false;
    bool Stations = false;
};
[[nodiscard]] StationControlState StationControlsEnabled();

// How a Hold button looks: held in bold red with text 2001, else normal in the
// system's button-text colour (ForeColor -1) with text 2000.
struct HoldButtonLook {
    bool Bold = false;
    int ForeColor = -1;
    int TextNo = 2000;
};
[[nodiscard]] HoldButtonLook HoldButtonLookFor(bool held);

// The label of a terminal whose assigned function has `functionName` ("Unk" when it
// could not be read): the name alone, or name "/" function ("ABC" shown as "ALM" on
// series 247).
[[nodiscard]] QString MakeTerminalLabel(const QString& terminalName, const QString& functionName, int series);

// The name of the first row of the terminal table with that code; "Unk" when none.
[[nodiscard]] QString InputTerminalFunctionName(int code);
[[nodiscard]] QString OutputTerminalFunctionName(int code);

// The station's present value of a parameter, or -1 when its data holds none.
[[nodiscard]] float GetStationParamValue(int station, int paramNo);

// Elements 0, 1, 8, 9, 10 their own index; 2 to 7 and 11 the present values of
// Pr.184, 183, 180, 181, 182, 185, 186.
void GetInputTerminalFunctions(int station, float (&functions)[12]);
// The present values of Pr.190 to 195.
void GetOutputTerminalFunctions(int station, float (&functions)[6]);

// True (-1) for every configured station number, False (0) for the others.
void FillStationFlags(int (&flags)[32]);

// 1 when bit `bit` (0 to 30) of `value` is set, else 0.
[[nodiscard]] int IsBitSet(std::int32_t value, int bit);

// The text followed by blanks up to `width`; a longer text unchanged.
[[nodiscard]] QString PadRight(const QString& text, int width);

// The program's message box with a custom button caption, no help context.
int ShowMessageBox(const QString& text, int style, const QString& buttonCaption, const QString& title);
