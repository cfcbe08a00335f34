/*
 * Measures, shows and replaces a station's individual lists. Showing a list matches its entries
 * against the loaded parameter definitions. Taking one over from a file goes entry by entry: the
 * number is stored, the file's values are copied into the updated values, and the row is drawn
 * from the result. The -1 end mark that the length search relies on is restored last.
 */
#include "app/params/IndividualLists.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/SettingPanel.h"
#include "grid/GridModel.h"

#include <algorithm>

namespace {

// Gives nullptr for an index outside the vector, so callers test one pointer instead of repeating
// the bounds check.
template <typename T>
const T* At(const std::vector<T>& items, int i)
{
    return i >= 0 && i < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(i)] : nullptr;
}

template <typename T>
T* At(std::vector<T>& items, int i)
{
    return i >= 0 && i < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(i)] : nullptr;
}

// The file's values of parameter `paramNo` (first record `d`) into the station's updated values.
void CopyFileValues(StationData& station, const StationData& file, int paramNo, int d, bool present)
{
    // Parameter 199 has its own pair of fields outside Values, so it is handled before any lookup
    // by position.
    if (paramNo == 199) {
        station.UserInitUpdated = present ? file.UserInitPresent : file.UserInitUpdated;
        return;
    }
    // The station keeps its own values for these two numbers, even when they are listed.
    if (paramNo == 900 || paramNo == 901) {
        return;
    }
    ParamValue* value = At(station.Values, d);
    const ParamValue* fileValue = At(file.Values, d);
    ParamExtra* extra = At(station.ExtraValues, d);
    const ParamExtra* fileExtra = At(file.ExtraValues, d);
    if (IsProgramStepParam(paramNo)) {
        const auto j = static_cast<std::size_t>(paramNo - 201);
        // Number 201 maps to index 0 and 203 to index 2; the subtraction relies on the
        // program-step test just passed.
        const ProgramStep& step = present ? file.ProgramPresent[j] : file.ProgramUpdated[j];
        station.ProgramUpdated[j] = step;
        if (value != nullptr) {
            value->Updated = step.Direction;
        }
        if (extra != nullptr) {
            // The whole step is mirrored into the definition-indexed values as well, so both
            // copies agree; direction goes to the value itself, the other parts to places 1, 3 and
            // 5.
            extra->Value[1] = step.Frequency;
            extra->Value[3] = step.TimeInt;
            extra->Value[5] = step.TimeDec;
        }
        return;
    }
    if (value != nullptr && fileValue != nullptr) {
        value->Updated = present ? fileValue->Present : fileValue->Updated;
    }
    // A parameter with two records has a second value here, with the present one in place 0 and
    // the updated one in place 1.
    if (RecordsOfParam(LoadedParamDefs(), d) == 2 && extra != nullptr && fileExtra != nullptr) {
        extra->Value[1] = fileExtra->Value[present ? 0 : 1];
    }
}

}  // namespace

int ListLength(const IndividualList& list)
{
    // A full list has no -1; the search then ends at list.end() and the length is 32.
    return static_cast<int>(std::find(list.begin(), list.end(), -1) - list.begin());
}

int IndividualListCount(int n)
{
    const int i = StationIndex();
    if (i < 0) {
        return 0;
    }
    const StationData& data = SystemData().StationParams[static_cast<std::size_t>(i)];
    // Any n other than 1 reads the second list.
    return ListLength(n == 1 ? data.Kobetu1 : data.Kobetu2);
}

void FillIndividualRows(ListWindow& window, int& rows, int station, const IndividualList& list)
{
    GridModel& grid = window.Grid();
    rows = ListLength(list);
    grid.SetMaxRows(rows);
    window.Panel().EnableBoxes(rows > 0);
    const std::span<const ParamDef> defs = LoadedParamDefs();
    const int count = static_cast<int>(defs.size());
    int s = 0;
    int r = 0;
    for (int e = 0; e < rows; ++e) {
        for (int d = s; d < count; ++d) {
            if (defs[static_cast<std::size_t>(d)].ParamNo == list[static_cast<std::size_t>(e)]) {
                ShowParamRow(grid, ++r, station, d, true);
                // The next search starts behind all records of this match, so entries are expected
                // in model-file order: after a match, an entry defined earlier gets no row. An
                // entry that is not found leaves s where it was, and r does not advance, so the
                // rows written stay contiguous.
                s = d + RecordsOfParam(defs, d);
                break;
            }
        }
    }
}

void ApplyFileIndividualList(ListWindow& window, int station, const StationData& file, int listNo, int copyColumn)
{
    StationData* target = At(SystemData().StationParams, station);
    if (target == nullptr) {
        return;
    }
    const IndividualList& fileList = listNo == 1 ? file.Kobetu1 : file.Kobetu2;
    IndividualList& list = listNo == 1 ? target->Kobetu1 : target->Kobetu2;
    GridModel& grid = window.Grid();
    ClearListGrid(window);
    const int n = ListLength(fileList);
    grid.SetMaxRows(n);
    SetupGridColumns(grid);
    int r = 0;
    for (int e = 0; e < n; ++e) {
        const int paramNo = fileList[static_cast<std::size_t>(e)];
        const int d = FindParamDefPosition(paramNo);
        // While this is -1, ConfirmCloseModified asks about saving before the window closes.
        SystemData().ListModified = -1;
        list[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(paramNo);
        ++r;
        if (d < 0) {
            grid.SetText(1, r, QString::number(paramNo));
            SetRowBackColor(grid, r);
            continue;
        }
        // Must come before ShowParamRow, so that the row is drawn with the values just copied.
        CopyFileValues(*target, file, paramNo, d, copyColumn == 0);
        ShowParamRow(grid, r, station, d, true);
    }
    grid.SetMaxRows(r);
    // Overwrites what a longer previous list left behind; after 3 entries, places 3 to 31 become
    // -1.
    std::fill(list.begin() + r, list.end(), static_cast<std::int16_t>(-1));
}
