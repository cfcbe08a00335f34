/*
 * Writes copied values into one station's record and into the grid cells that show them. A copy
 * loop calls the Set methods for a parameter and then Pump, which lets window events run and tells
 * whether the loop may go on. The setters that compare old and new values set the shared
 * ListModified flag through Changed, while SetUpdated also counts values that fail the range
 * check. The grid is fixed at construction, but the station's data is looked up afresh on each
 * call.
 */
#include "app/paramfiles/CopyTarget.h"

#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

#include <algorithm>

CopyTarget::CopyTarget(ListWindow& window, int station, std::function<bool()> alive)
    : window_(window), grid_(&window.Grid()), station_(station), alive_(std::move(alive))
{
}

bool CopyTarget::Alive() const
{
    return !alive_ || alive_();
}

// Checked on both sides of the events: before, because window_ must still exist to reach its
// hooks; after, because the events may have closed it or removed the station's data.
bool CopyTarget::Pump()
{
    if (!Alive()) {
        return false;
    }
    if (window_.Hooks().LetEventsThrough) {
        window_.Hooks().LetEventsThrough();
    }
    return Alive() && Data() != nullptr;
}

std::span<const ParamDef> CopyTarget::Defs() const
{
    return LoadedParamDefs();
}

StationData* CopyTarget::Data()
{
    auto& params = SystemData().StationParams;
    return station_ >= 0 && station_ < static_cast<int>(params.size()) ? &params[static_cast<std::size_t>(station_)]
                                                                       : nullptr;
}

// The smaller of the two sizes, so an index below it is valid in both the values and the
// definitions.
int CopyTarget::ValueCount()
{
    const StationData* data = Data();
    return data ? static_cast<int>(std::min(data->Values.size(), Defs().size())) : 0;
}

void CopyTarget::Taken()
{
    SystemData().ListModified = -1;
}

void CopyTarget::Changed(bool changed)
{
    if (changed) {
        Taken();
    }
}

// Grid rows count from 1, so row 0 means "no cell" and rows past the grid are dropped without a
// sign.
void CopyTarget::SetCell(int col, int row, const QString& text)
{
    if (row > 0 && row <= grid_->MaxRows()) {
        grid_->SetText(col, row, text);
    }
}

void CopyTarget::SetUpdatedOnly(int i, float value)
{
    StationData* data = Data();
    if (data == nullptr || i < 0 || i >= static_cast<int>(data->Values.size())) {
        return;
    }
    float& updated = data->Values[static_cast<std::size_t>(i)].Updated;
    // Compared before the store; the other way round no change would ever be seen.
    Changed(updated != value);
    updated = value;
}

void CopyTarget::SetUpdated(int i, float value, int row)
{
    SetUpdatedOnly(i, value);
    if (row <= 0 || Data() == nullptr || i < 0 || i >= static_cast<int>(Data()->Values.size())) {
        return;
    }
    // No value shows as an empty cell, never as the marker number.
    SetCell(kUpdatedColumn, row, value == kNoValue ? QString() : ValueText(value));
    const int paramNo = Data()->Values[static_cast<std::size_t>(i)].ParamNo;
    // A value that fails the check only raises the count; it stays stored in the record.
    if (row <= grid_->MaxRows() && !IsSpecialParam(paramNo) && !MarkCopiedValue(*grid_, row, i, value)) {
        ++outOfRange_;
    }
}

void CopyTarget::SetSecond(int i, float value)
{
    StationData* data = Data();
    if (data == nullptr || i < 0 || i >= static_cast<int>(data->ExtraValues.size())) {
        return;
    }
    // Index 1 is the updated half of the second setting, whichever side of the file the value came
    // from.
    float& second = data->ExtraValues[static_cast<std::size_t>(i)].Value[1];
    Changed(second != value);
    second = value;
}

void CopyTarget::SetStep(int paramNo, const ProgramStep& step, int row)
{
    StationData* data = Data();
    if (data == nullptr || !IsProgramStepParam(paramNo)) {
        return;
    }
    // The steps start at Pr.201, so Pr.203 is element 2. IsProgramStepParam above keeps other
    // numbers from becoming an index.
    ProgramStep& target = data->ProgramUpdated[static_cast<std::size_t>(paramNo - 201)];
    Changed(target.Direction != step.Direction || target.Frequency != step.Frequency ||
            target.TimeInt != step.TimeInt || target.TimeDec != step.TimeDec);
    target = step;
    // Direction 255 stands for no step and leaves the cell blank; otherwise the cell shows the
    // changed-value text in place of the step's settings.
    ShowPresentText(*grid_, row, step.Direction != 255 ? References().ChangedText : QString());
}

void CopyTarget::SetUserGroup(const std::array<std::int16_t, 16>& list, int row)
{
    StationData* data = Data();
    if (data == nullptr) {
        return;
    }
    Changed(data->UserInitUpdated != list);
    data->UserInitUpdated = list;
    ShowPresentText(*grid_, row, list[0] != -1 ? References().ChangedText : QString());
}

void CopyTarget::ShowActiveRow()
{
    if (Alive()) {
        ShowRowInEditBar(window_, *grid_, grid_->ActiveRow());
    }
}

// Counts forward only: for the numbers 10, 10, 11 it gives 2 from index 0 and 1 from index 1. An
// index out of range also gives 1, so a caller stepping by the result still moves on.
int RunOf(std::span<const ParamValue> values, int first)
{
    if (first < 0 || first >= static_cast<int>(values.size())) {
        return 1;
    }
    int last = first + 1;
    while (last < static_cast<int>(values.size()) &&
           values[static_cast<std::size_t>(last)].ParamNo == values[static_cast<std::size_t>(first)].ParamNo) {
        ++last;
    }
    return last - first;
}

// The floor of 1 keeps loops that advance by this result from standing still.
int RecordsAt(std::span<const ParamDef> defs, int i)
{
    return std::max(1, RecordsOfParam(defs, i));
}

int CurrentTab(ListWindow& window)
{
    const std::vector<GridModel*> grids = window.Grids();
    const auto found = std::find(grids.begin(), grids.end(), &window.Grid());
    return found == grids.end() ? 0 : static_cast<int>(found - grids.begin());
}
