// The rows of the functional list: fifteen tab grids, tab i holding, in model-file
// order, the parameters whose function mask has bit i set (one parameter can stand
// on several tabs); each parameter classified by the first record of its run.
#pragma once

class GridModel;
class ListWindow;

inline constexpr int kFunctionTabs = 15;

// Bit `tab` of the function mask is set.
[[nodiscard]] bool OnFunctionTab(int functionMask, int tab);

// Writes the rows of tab `tab` into `grid` for the station at position `station`: with
// fullRefresh every cell and the row count, else the values of the rows there are.
// Pending window events are let through after each row when `window` lets them.
void ShowTabRows(ListWindow& window, GridModel& grid, int tab, int station, bool fullRefresh);

// Every tab grid of the window (window.Grids(), one per tab) written as ShowTabRows does.
void FillFunctionalRows(ListWindow& window, int station, bool fullRefresh);
