/*
 * Keeps the shared definition table in step with the current station. An explicit load reads the
 * model file, sizes the table, and fills it with the station's adjustments, reporting trouble in
 * boxes. The accessors all pass through EditableParamDefs, which first compares the table's
 * recorded source with the current station and silently reloads on a difference. That makes even a
 * lookup able to replace the table, so spans and positions must not be kept across a change of
 * station.
 */
#include "app/params/ParamDefinitions.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ModelDefinitionFile.h"
#include "app/core/ModelFiles.h"
#include "app/core/RuntimeError.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/CapacityDefaults.h"
#include "app/params/ListIdentity.h"
#include "app/params/ParamDefReader.h"
#include "app/params/ParamRecord.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMsgNoModelFile = 15;
constexpr int kMsgBadModelFile = 16;
constexpr int kMsgUnexpectedError = 500;

// How a load tells what went wrong: in a box (a window's own load), or not at all (the
// table brought back to the current station for a reader).
enum class Report { Boxes, Silent };

const StationInfo* CurrentEntry()
{
    const int station = SystemData().CurrentStation;
    if (station < 0 || station >= kStationCount) {
        return nullptr;
    }
    return &SystemData().StationTable.Station[static_cast<std::size_t>(station)];
}

// Uses the count of the station entry, not the one the file may supply, so that the later
// comparison with the same entry finds them equal.
ParamDefSourceRec SourceOf(const StationInfo& entry)
{
    return {StationIdentity(entry), entry.ParamCount};
}

// Reads the current station's definitions into the table. A model file that cannot be
// read leaves the table as it was when reported in a box, and empty when silent (no
// reader is then given another model's definitions).
void LoadForCurrentStation(const StationInfo& entry, Report report)
{
    const auto fail = [&](int message) {
        if (report == Report::Boxes) {
            ShowMessage(message);
            return;
        }
        // Recording the source with the empty table matters: the next accessor sees a match and
        // does not search for the unreadable model again on every call.
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
        Params().ParamValid.clear();
        Params().ParamDefSource = SourceOf(entry);
    };
    const QString model = entry.ModelName.Trimmed();
    int fileCount = 0;
    const QString path = FindModelFileByCapacity(model, SystemData().CurrentStation, fileCount, entry.Capacity);
    if (path.isEmpty()) {
        fail(kMsgNoModelFile);
        return;
    }
    ModelFileContents definition;
    std::string refusal;
    // A load that failed but has a Stop goes on, so the records before the stop are still stored
    // and ReadParamDefRecords reports the fault.
    if (!LoadModelDefinition(path, definition, refusal) && !definition.Stop) {
        fail(kMsgBadModelFile);
        return;
    }

    StationAdjustments station;
    station.Series = GetSeriesCode(model);
    int count = entry.ParamCount;
    // This series takes the count found with the file when it is positive, otherwise the station
    // entry's count.
    if (station.Series == kSeriesM4 && fileCount > 0) {
        count = fileCount;
    }
    // A negative count becomes 0, which leaves an empty table in which the first record already
    // fails for lack of room.
    Params().ParamDefCount = std::max(count, 0);
    Params().ParamDefs.assign(static_cast<std::size_t>(Params().ParamDefCount), ParamDef());
    Params().ParamValid.assign(static_cast<std::size_t>(Params().ParamDefCount), true);
    // Set before the records are read, so a table cut short by a bad record still counts as this
    // station's and is not reloaded by each accessor.
    Params().ParamDefSource = SourceOf(entry);

    FactoryDefaultsByCapacity(SystemData().CurrentStation, station.Defaults);
    for (std::size_t j = 0; j < 3; ++j) {
        station.OptionNames[j] = entry.OptionName[j].Text();
    }
    DefReadError error;
    // The read stands first in the condition because it must run in both modes; only the box
    // depends on the report.
    if (!ReadParamDefRecords(definition, station, Params().ParamDefs, error) && report == Report::Boxes) {
        SetRuntimeError(error.Number, error.Description);
        ShowMessage(kMsgUnexpectedError);
    }
}

}  // namespace

void LoadModelDefinitions(std::optional<int> listKind)
{
    const StationInfo* entry = CurrentEntry();
    if (entry == nullptr) {
        return;
    }
    // The identity is recorded before the load and stays even if the load fails. A kind outside
    // the array is not recorded, but the load still runs.
    if (listKind && *listKind >= 0 && *listKind < kListKinds) {
        Params().ListSource[static_cast<std::size_t>(*listKind)] = StationIdentity(*entry);
    }
    LoadForCurrentStation(*entry, Report::Boxes);
}

void UseCurrentStationDefinitions()
{
    const std::optional<ParamDefSourceRec>& source = Params().ParamDefSource;
    const StationInfo* entry = CurrentEntry();
    // Without a recorded source the table was set up by hand and is kept. A missing station or a
    // blank model name also leaves it untouched, since there is nothing to load instead.
    if (!source || entry == nullptr || entry->ModelName.Trimmed().isEmpty() || *source == SourceOf(*entry)) {
        return;
    }
    LoadForCurrentStation(*entry, Report::Silent);
}

std::span<ParamDef> EditableParamDefs()
{
    UseCurrentStationDefinitions();
    std::vector<ParamDef>& defs = Params().ParamDefs;
    const auto count = static_cast<std::size_t>(std::max(Params().ParamDefCount, 0));
    // The count and the table can differ when set by hand: a count of 5 over 3 records gives 3.
    // The span points into the shared vector, so a later load invalidates it.
    return std::span<ParamDef>(defs).first(std::min(count, defs.size()));
}

std::span<const ParamDef> LoadedParamDefs()
{
    return EditableParamDefs();
}

int LoadedParamDefCount()
{
    return static_cast<int>(LoadedParamDefs().size());
}

int FindParamDefPosition(int paramNo)
{
    const std::span<const ParamDef> defs = LoadedParamDefs();
    const auto at =
        std::find_if(defs.begin(), defs.end(), [paramNo](const ParamDef& d) { return d.ParamNo == paramNo; });
    // The span starts at the table's first element, so this position also indexes ParamDefs
    // directly.
    return at == defs.end() ? -1 : static_cast<int>(at - defs.begin());
}

bool FindParamDef(int paramNo, ParamDef& def)
{
    const int j = FindParamDefPosition(paramNo);
    if (j < 0) {
        return false;
    }
    def = Params().ParamDefs[static_cast<std::size_t>(j)];
    return true;
}
