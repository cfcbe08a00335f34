/*
 * Records how the model choice ended in a ModelChoice and, for a confirmed model, copies it into
 * the station's grid row and edit row. ApplyChosenModel reads the shared SystemConfig().Chosen, so
 * it needs a choice that ChooseOk accepted with a model; with Model at -1 its table lookup throws.
 */
#include "app/system/ChosenModel.h"

#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/system/CapacityText.h"
#include "grid/GridModel.h"

bool ChooseOk(ModelChoice& chosen, int model, int capacity, const std::array<int, 3>& slotTags)
{
    // Choosing no model succeeds with an empty Flag; Capacity and Options keep their earlier
    // values, so Model must be tested before they are used.
    if (model < 0) {
        chosen.Flag.clear();
        chosen.Model = -1;
        return true;
    }
    const std::vector<ModelInfo>& models = ModelTable().Models;
    if (static_cast<std::size_t>(model) >= models.size() || capacity < 0 ||
        static_cast<std::size_t>(capacity) >= models[static_cast<std::size_t>(model)].Capacity.size()) {
        return false;
    }
    chosen.Flag = QStringLiteral("1");
    chosen.Model = model;
    chosen.Capacity = capacity;
    chosen.Options = slotTags;
    return true;
}

void ChooseCancel(ModelChoice& chosen)
{
    chosen.Flag = QStringLiteral("1");
    chosen.Model = -1;
    chosen.Capacity = -1;
    chosen.Options = {-1, -1, -1};
}

void ChooseClose(ModelChoice& chosen)
{
    chosen.Model = -1;
    chosen.Flag = QStringLiteral("1");
}

void ApplyChosenModel(const SystemGrids& grids, int g, int row)
{
    const ModelChoice& chosen = SystemConfig().Chosen;
    const ModelInfo& model = ModelTable().Models.at(static_cast<std::size_t>(chosen.Model));
    const int station = StationOfRow(g, row);
    SysEditRow& edit = SystemConfig().SysEditRows.at(static_cast<std::size_t>(station));
    GridModel& grid = *grids[static_cast<std::size_t>(g)];
    grid.SetText(kModelCol, row, model.Name);
    grid.SetText(kSizeCol, row, CapacityDisplayText(model, chosen.Capacity));
    for (std::size_t i = 0; i < 3; ++i) {
        const int k = chosen.Options[i];
        // A tag outside the model's option list, such as 99 against a short list or -1 after a
        // cancel, becomes an empty name and kNoIndex, which also blanks the grid cell.
        const bool none = k < 0 || k >= model.Option.size();
        edit.OptionName[i] = none ? QString() : model.Option[k];
        edit.OptionIndex[i] = none ? kNoIndex : k;
        grid.SetText(kFirstOptionCol + static_cast<int>(i), row, edit.OptionName[i]);
    }
    edit.ModelName = model.Name;
    // The edit row counts models from 1, the choice from 0: Chosen.Model 4 is stored as 5.
    edit.ModelIndex = chosen.Model + 1;
    edit.Capacity = model.Capacity.at(static_cast<std::size_t>(chosen.Capacity));
    edit.CapacityIndex = chosen.Capacity;
    SystemData().SelectedCapacity = edit.Capacity;
    // The count stays 0 unless the search fills it in, and the model's own parameter count then
    // stands in.
    int fileCount = 0;
    (void)FindModelFileByCapacity(model.Name.trimmed(), station, fileCount, edit.Capacity);
    edit.ParamCount = fileCount > 0 ? fileCount : model.Paramater;
    edit.SwVersion = Settings().SWVersion;
}
