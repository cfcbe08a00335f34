#include "app/params/ParamDefinitions.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/ModelDefinitionFile.h"
#include "app/core/ModelFiles.h"
#include "app/core/RuntimeError.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/CapacityDefaults.h"
#include "app/params/ParamDefReader.h"
#include "app/params/ParamRecord.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMsgNoModelFile = 15;
constexpr int kMsgBadModelFile = 16;
constexpr int kMsgUnexpectedError = 500;

void RecordIdentity(int listKind, const StationInfo& entry)
{
    if (listKind < 0 || listKind >= kListKinds) {
        return;
    }
    ListSourceRec& rec = Params().ListSource[static_cast<std::size_t>(listKind)];
    rec.ModelName = entry.ModelName.Trimmed();
    for (std::size_t j = 0; j < 3; ++j) {
        rec.OptionName[j] = entry.OptionName[j].Trimmed();
    }
    rec.Capacity = entry.Capacity;
}

}  // namespace

void LoadModelDefinitions(std::optional<int> listKind)
{
    if (SystemData().CurrentStation < 0 || SystemData().CurrentStation >= kStationCount) {
        return;
    }
    const StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)];
    const QString model = entry.ModelName.Trimmed();
    if (listKind) {
        RecordIdentity(*listKind, entry);
    }

    int fileCount = 0;
    const QString path = FindModelFileByCapacity(model, SystemData().CurrentStation, fileCount, entry.Capacity);
    if (path.isEmpty()) {
        ShowMessage(kMsgNoModelFile);
        return;
    }
    ModelFileContents definition;
    std::string refusal;
    if (!LoadModelDefinition(path, definition, refusal) && !definition.Stop) {
        ShowMessage(kMsgBadModelFile);
        return;
    }

    StationAdjustments station;
    station.Series = GetSeriesCode(model);
    int count = entry.ParamCount;
    if (station.Series == kSeriesM4 && fileCount > 0) {
        count = fileCount;
    }
    Params().ParamDefCount = std::max(count, 0);
    Params().ParamDefs.assign(static_cast<std::size_t>(Params().ParamDefCount), ParamDef());
    Params().ParamValid.assign(static_cast<std::size_t>(Params().ParamDefCount), true);

    FactoryDefaultsByCapacity(SystemData().CurrentStation, station.Defaults);
    for (std::size_t j = 0; j < 3; ++j) {
        station.OptionNames[j] = entry.OptionName[j].Text();
    }
    DefReadError error;
    if (!ReadParamDefRecords(definition, station, Params().ParamDefs, error)) {
        SetRuntimeError(error.Number, error.Description);
        ShowMessage(kMsgUnexpectedError);
    }
}

std::span<const ParamDef> LoadedParamDefs()
{
    const std::vector<ParamDef>& defs = Params().ParamDefs;
    const auto count = static_cast<std::size_t>(std::max(Params().ParamDefCount, 0));
    return std::span<const ParamDef>(defs).first(std::min(count, defs.size()));
}

int FindParamDefPosition(int paramNo)
{
    const std::span<const ParamDef> defs = LoadedParamDefs();
    const auto at =
        std::find_if(defs.begin(), defs.end(), [paramNo](const ParamDef& d) { return d.ParamNo == paramNo; });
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
