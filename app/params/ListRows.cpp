/*
 * Turns parameter definitions and a station's values into grid rows, and takes typed values back.
 * ShowParamRow works out a row's texts and writes the cells that differ; ValidateUpdatedValue goes
 * the other way, from the panel's text to the cell, the station's values and ParamValid.
 * ParamValid keeps the verdict so that a cell rewritten later gets the right colour. The setting
 * panel takes its number and value from grid cells, so a row must be written before it is shown
 * there. Values and ParamValid are indexed by definition position, not by row or parameter number.
 */
#include "app/params/ListRows.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamHelp.h"
#include "app/params/ParamRecord.h"
#include "app/params/SettingPanel.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kRed = 255;
constexpr int kEnter = 13;
constexpr int kNoStationMessage = 17;
constexpr int kNoParamForValueMessage = 112;
constexpr int kRangeToText = 1032;
constexpr int kPresentColumn = 5;

QColor ValueColour(bool valid)
{
    return valid ? QGuiApplication::palette().color(QPalette::ButtonText) : GridColor(kRed);
}

// Writes the cell when its text differs from the new one, blanks trimmed, or cannot be read.
bool WriteIfChanged(GridModel& grid, int col, int row, const QString& text)
{
    QString present;
    if (grid.GetText(col, row, present) && present.trimmed() == text.trimmed()) {
        return false;
    }
    grid.SetText(col, row, text);
    return true;
}

float IncrementOf(const ParamDef& def, int index)
{
    // An index outside 0 to 2 takes the nearest of the three increments.
    return def.Increment[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

QString Formatted(float increment, float value)
{
    return value == kNoValue ? QString() : FormatByIncrement(increment, GeneralNumber(value));
}

struct RowTexts {
    QString increment;
    QString present;
    QString updated;
};

// The special numbers are tested before the general case. Parameter 199 and the program steps
// leave the updated text empty and announce a pending change in the present column; 900 and 901
// show no values at all.
RowTexts TextsOf(const ParamDef& def, const StationData& data, const ParamValue& value)
{
    const int n = def.ParamNo;
    const float present = value.Present;
    const float updated = value.Updated;
    if (IsAccDecTimeParam(n)) {
        // Pr21Value selects the increment for these parameters, so the same definition can show a
        // different increment text after it changes. The updated value is shown as entered, not
        // fitted to the increment.
        const float inc = IncrementOf(def, Params().Pr21Value);
        return {GeneralNumber(inc) + def.Unit, Formatted(inc, present),
                updated == kNoValue ? QString() : GeneralNumber(updated)};
    }
    const float inc = def.Increment[0];
    const QString incText = GeneralNumber(inc) + def.Unit;
    if (n == 199) {
        return {incText, updated != kNoValue ? References().ChangedText : Formatted(inc, present), {}};
    }
    if (IsProgramStepParam(n)) {
        // Parameter 201 is entry 0 of ProgramUpdated; a Direction of 255 marks a step without a
        // pending change.
        const bool pending = data.ProgramUpdated[static_cast<std::size_t>(n - 201)].Direction != 255;
        return {QStringLiteral("-"), pending ? References().ChangedText : QString(), {}};
    }
    if (n == 900 || n == 901) {
        return {QStringLiteral("-"), {}, {}};
    }
    return {incText, Formatted(inc, present), Formatted(inc, updated)};
}

QString RangeOf(const ParamRange& range)
{
    const QString min = GeneralNumber(range.Min);
    // {0, 400} gives both ends, {9999, 9999} just 9999. Being tested first, a range such as {-5,
    // -1} still prints both ends although its Max is -1.
    if (range.Max > range.Min) {
        return min + LoadText(kRangeToText) + GeneralNumber(range.Max);
    }
    if (range.Max == -1.0f) {
        return min + LoadText(kRangeToText);
    }
    return min;
}

bool InRanges(const ParamDef& def, float v)
{
    for (int j = 0; j < def.RangeCount && j < static_cast<int>(def.Ranges.size()); ++j) {
        const ParamRange& r = def.Ranges[static_cast<std::size_t>(j)];
        // A range whose Min is not below its Max admits the single value Min. With {0, 400} and
        // {9999, 9999}, 400 and 9999 pass and 401 does not.
        if (r.Min < r.Max ? (r.Min <= v && v <= r.Max) : v == r.Min) {
            return true;
        }
    }
    return false;
}

// The row showing `paramNo`: the active row when it does, else the first such row.
int RowOfParam(const GridModel& grid, int paramNo)
{
    // Matters when a parameter stands in more than one row: the entry then lands in the row the
    // user is on.
    if (RowParamNo(grid, grid.ActiveRow()) == paramNo) {
        return grid.ActiveRow();
    }
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (RowParamNo(grid, r) == paramNo) {
            return r;
        }
    }
    return 0;
}

// The list kinds whose rows the main window's setting panel shows.
bool HasSettingPanel(ListKind kind)
{
    return kind == ListKind::All || kind == ListKind::Functional || kind == ListKind::Individual1 ||
           kind == ListKind::Individual2;
}

void ClearPanel(SettingPanel& panel)
{
    panel.SetParamNo({});
    panel.SetValue({});
    panel.SetRange({});
}

}  // namespace

int RowParamNo(const GridModel& grid, int row)
{
    bool numeric = false;
    const QString text = grid.Text(1, row).trimmed();
    // The whole trimmed cell must be a number, so a heading text gives -1. JumpToParam is looser
    // and reads leading digits.
    const int n = text.toInt(&numeric);
    return numeric ? n : -1;
}

void ShowParamRow(GridModel& grid, int row, int station, int def, bool fullRefresh)
{
    if (def < 0 || def >= static_cast<int>(LoadedParamDefs().size()) || station < 0 ||
        station >= static_cast<int>(SystemData().StationParams.size())) {
        return;
    }
    const ParamDef& pd = Params().ParamDefs[static_cast<std::size_t>(def)];
    const StationData& data = SystemData().StationParams[static_cast<std::size_t>(station)];
    // A station holding fewer values than there are definitions shows empty value cells for the
    // rest.
    const ParamValue value = def < static_cast<int>(data.Values.size()) ? data.Values[static_cast<std::size_t>(def)]
                                                                        : ParamValue{pd.ParamNo, kNoValue, kNoValue};
    bool renamed = false;
    if (fullRefresh) {
        WriteIfChanged(grid, 1, row, QString::number(pd.ParamNo));
        renamed = WriteIfChanged(grid, 2, row, pd.Name.trimmed());
        SetRowBackColor(grid, row);
    }
    WriteIfChanged(grid, 4, row, pd.FactoryText.trimmed());
    const RowTexts texts = TextsOf(pd, data, value);
    // Written without fullRefresh too, because the increment of some parameters follows Pr21Value
    // while the row itself stays the same.
    WriteIfChanged(grid, 3, row, texts.increment);
    // Both the name and the Present Setting wrap.
    if (WriteIfChanged(grid, kPresentColumn, row, texts.present) || renamed) {
        grid.SetRowHeight(row, grid.MaxTextRowHeight(row));
    }

    CellFormat format = grid.Format(kUpdatedColumn, row);
    // Special parameters are set in a dialog, so their cell becomes a button and no updated text
    // is written. A values-only refresh leaves the cell as it is.
    if (IsSpecialParam(pd.ParamNo)) {
        if (fullRefresh && format.Type != CellType::Button) {
            format.Type = CellType::Button;
            format.ButtonText = References().ClickText;
            grid.SetFormat(kUpdatedColumn, row, format);
        }
        return;
    }
    // The row may have shown a special parameter before, so the button settings are undone as
    // well.
    format.Type = CellType::Edit;
    format.EditLength = kUpdatedLength;
    format.Horizontal = HAlign::Right;
    format.ButtonText.clear();
    QString present;
    // The colour is worked out again only when the text changes; otherwise the one read with the
    // cell's format is put back. A position beyond the end of ParamValid counts as valid.
    if (!grid.GetText(kUpdatedColumn, row, present) || present.trimmed() != texts.updated.trimmed()) {
        const bool valid =
            def >= static_cast<int>(Params().ParamValid.size()) || Params().ParamValid[static_cast<std::size_t>(def)];
        format.Fore = ValueColour(valid);
        grid.SetText(kUpdatedColumn, row, texts.updated);
    }
    grid.SetFormat(kUpdatedColumn, row, format);
}

void ShowPresentText(GridModel& grid, int row, const QString& text)
{
    if (WriteIfChanged(grid, kPresentColumn, row, text)) {
        grid.SetRowHeight(row, grid.MaxTextRowHeight(row));
    }
}

QString RangeText(int paramNo)
{
    const int d = FindParamDefPosition(paramNo);
    if (d < 0) {
        return {};
    }
    const ParamDef& def = Params().ParamDefs[static_cast<std::size_t>(d)];
    // The first range is printed even when RangeCount is 0; the size of Ranges caps the count.
    const int count =
        std::min(def.RangeCount > 1 ? static_cast<int>(def.RangeCount) : 1, static_cast<int>(def.Ranges.size()));
    QStringList texts;
    for (int j = 0; j < count; ++j) {
        texts.push_back(RangeOf(def.Ranges[static_cast<std::size_t>(j)]));
    }
    return texts.join(QLatin1Char(',')).trimmed();
}

bool ValidateUpdatedValue(GridModel& grid, int paramNo, const QString& text)
{
    if (grid.MaxRows() <= 0) {
        return false;
    }
    const int i = FindParamDefPosition(paramNo);
    if (i < 0) {
        return false;
    }
    const ParamDef& def = Params().ParamDefs[static_cast<std::size_t>(i)];
    float v = kNoValue;
    QString shown;
    bool valid = true;
    // "1.23456" is cut to "1.2345". The cell shows 1.234 (1234.5 rounded down, then divided by
    // 1000), while the station's values and the range check get 1.2345. An empty entry leaves v at
    // kNoValue, which clears the value.
    const QString entry = text.left(kUpdatedLength);
    if (!entry.isEmpty()) {
        v = static_cast<float>(LeadingNumber(entry));
        const float scaled = v * 1000.0f;
        shown = GeneralNumber(std::floor(static_cast<double>(scaled)) / 1000.0);
        valid = InRanges(def, v);
    }
    // Checked before the first write, so a failure leaves grid, values and flags untouched.
    const int s = StationIndex();
    if (s < 0) {
        ShowMessage(kNoStationMessage);
        return false;
    }
    const int row = RowOfParam(grid, paramNo);
    // Without a row for the parameter the value is still stored below.
    if (row > 0) {
        grid.SetForeColor(kUpdatedColumn, row, ValueColour(valid));
        grid.SetText(kUpdatedColumn, row, shown);
    }
    auto& values = SystemData().StationParams[static_cast<std::size_t>(s)].Values;
    if (i < static_cast<int>(values.size())) {
        values[static_cast<std::size_t>(i)].Updated = v;
    }
    SystemData().ListModified = -1;
    if (i < static_cast<int>(Params().ParamValid.size())) {
        Params().ParamValid[static_cast<std::size_t>(i)] = valid;
    }
    // True means stored, not in range: a value outside the ranges is kept too, with its ParamValid
    // entry false.
    return true;
}

bool MarkCopiedValue(GridModel& grid, int row, int def, float value)
{
    const std::span<const ParamDef> defs = LoadedParamDefs();
    // A definition position outside the loaded ones has no ranges to check and counts as valid.
    // The cell text and the station's value are not written here.
    const bool valid = value == kNoValue || def < 0 || def >= static_cast<int>(defs.size()) ||
                       InRanges(defs[static_cast<std::size_t>(def)], value);
    if (def >= 0 && def < static_cast<int>(Params().ParamValid.size())) {
        Params().ParamValid[static_cast<std::size_t>(def)] = valid;
    }
    if (row > 0 && row <= grid.MaxRows()) {
        grid.SetForeColor(kUpdatedColumn, row, ValueColour(valid));
    }
    return valid;
}

bool TakePanelEntry(ListWindow& window)
{
    SettingPanel& panel = window.Panel();
    bool numeric = false;
    const int paramNo = panel.ParamNo().trimmed().toInt(&numeric);
    if (!numeric || FindParamDefPosition(paramNo) < 0) {
        // An empty box passes silently, so emptying it here cannot bring the message up a second
        // time.
        if (!panel.Value().isEmpty()) {
            ShowMessage(kNoParamForValueMessage);
            panel.SetValue({});
        }
        return false;
    }
    return ValidateUpdatedValue(window.Grid(), paramNo, panel.Value());
}

void FillAllRows(ListWindow& window, int station, bool fullRefresh)
{
    GridModel& grid = window.Grid();
    grid.SetRedraw(false);
    const std::vector<int> firsts = ParamFirstRecords(LoadedParamDefs());
    grid.SetMaxRows(static_cast<int>(firsts.size()));
    int row = 0;
    for (const int d : firsts) {
        ShowParamRow(grid, ++row, station, d, fullRefresh);
        // Events run while the grid is half filled and its redraw is off, so a handler may meet
        // rows not yet written. ShowParamRow checks each position against the definitions loaded
        // at that moment.
        if (window.Hooks().LetEventsThrough) {
            window.Hooks().LetEventsThrough();
        }
    }
    grid.SetRedraw(true);
}

void StartOnFirstRow(GridModel& grid)
{
    if (grid.ActiveRow() < 1 && grid.MaxRows() > 0) {
        SelectUpdatedCell(grid, 1);
    }
}

void MirrorActiveRow(ListWindow& window)
{
    GridModel& grid = window.Grid();
    if (grid.ActiveRow() > 0) {
        ShowRowInEditBar(window, grid, grid.ActiveRow());
    } else {
        ClearPanel(window.Panel());
    }
}

void ShowRowInEditBar(ListWindow& window, GridModel& grid, int row)
{
    SettingPanel& panel = window.Panel();
    // An empty grid also disables the boxes; a row outside the data rows only empties them, so a
    // number can still be typed to jump to.
    if (grid.MaxRows() <= 0) {
        ClearPanel(panel);
        panel.EnableBoxes(false);
        return;
    }
    panel.EnableBoxes(true);
    if (row < 1 || row > grid.MaxRows()) {
        ClearPanel(panel);
        return;
    }
    QString number;
    if (grid.GetText(1, row, number)) {
        panel.SetParamNo(number);
    }
    panel.SetValue(grid.Text(kUpdatedColumn, row));
    panel.SetRange(number.isEmpty() ? QString() : RangeText(static_cast<int>(LeadingNumber(number))));
}

void ShowSentValue(ListWindow& window, const GridModel& grid, int row)
{
    // A window can hold several grids, and the same row number in another of them is not the row
    // the panel shows.
    if (!HasSettingPanel(window.Kind()) || &grid != &window.Grid() || row <= 0 || row != grid.ActiveRow()) {
        return;
    }
    const int paramNo = RowParamNo(grid, row);
    if (paramNo < 0 || IsSpecialParam(paramNo)) {
        return;
    }
    window.Panel().SetValue(grid.Text(kPresentColumn, row).trimmed());
}

void SelectUpdatedCell(GridModel& grid, int row)
{
    grid.SelectRows(row, row);
    grid.SetActiveCell(kUpdatedColumn, row);
}

void NextRowOnEnter(int key, ListWindow& window)
{
    if (key != kEnter) {
        return;
    }
    GridModel& grid = window.Grid();
    if (grid.MaxRows() > 0) {
        // With no active row (0) this is the first data row. On the last row the selection stays
        // and only the focus returns to the grid.
        const int next = grid.ActiveRow() + 1;
        if (next <= grid.MaxRows()) {
            ShowRowInEditBar(window, grid, next);
            SelectUpdatedCell(grid, next);
        }
    } else {
        window.Panel().SetValue({});
    }
    window.FocusGrid();
}

void JumpToParam(int key, ListWindow& window)
{
    SettingPanel& panel = window.Panel();
    const QString box = panel.ParamNo().trimmed();
    if (box.isEmpty() || key != kEnter || LeadingNumber(box) < 0) {
        return;
    }
    if (!HasSettingPanel(window.Kind())) {
        return;
    }
    GridModel& grid = window.Grid();
    if (grid.MaxRows() <= 0) {
        panel.SetParamNo({});
        return;
    }
    const double n = LeadingNumber(box);
    for (int r = 1; r <= grid.DataRowCount(); ++r) {
        const QString cell = grid.Text(1, r).trimmed();
        // Both sides are compared as numbers, so "007" in the box finds the row of parameter 7.
        // Empty cells are passed over first.
        if (!cell.isEmpty() && LeadingNumber(cell) == n) {
            grid.SetTopRow(r);
            SelectUpdatedCell(grid, r);
            ShowRowInEditBar(window, grid, r);
            SetGridHelpId(grid, static_cast<int>(n));
            window.FocusGrid();
            return;
        }
    }
    const QString active = grid.Text(1, grid.ActiveRow());
    if (!active.trimmed().isEmpty()) {
        panel.SetParamNo(active);
    }
}

void ClearListGrid(ListWindow& window)
{
    switch (window.Kind()) {
    case ListKind::All:
    case ListKind::Individual1:
    case ListKind::Individual2:
    case ListKind::BasicSettings2:
    case ListKind::Functional:
        // Goes through all the window's grids, not just the current one. The block starts at row
        // 1, which keeps the headings.
        for (GridModel* grid : window.Grids()) {
            grid->ClearBlock({1, 1, kListColumns, grid->DataRowCount()});
        }
        break;
    default:
        break;
    }
}
