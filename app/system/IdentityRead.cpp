#include "app/system/IdentityRead.h"

#include "app/core/ModelFiles.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/OpeningReads.h"
#include "app/link/ReadPass.h"
#include "app/link/ResultCodes.h"

#include <algorithm>

namespace {

// The first model whose code and voltage class fit, one of the drive's region preferred.
const ModelInfo* FittingModel(const InverterIdentity& identity)
{
    const ModelInfo* first = nullptr;
    for (const ModelInfo& model : ModelTable().Models) {
        if (model.Code != identity.ModelCode || model.VCapacity != identity.Voltage) {
            continue;
        }
        if (first == nullptr) {
            first = &model;
        }
        if (identity.RegionSuffix.isEmpty() || model.TypeCode == identity.RegionSuffix) {
            return &model;
        }
    }
    return first;
}

}  // namespace

void FitDriveIdentity(const InverterIdentity& identity, DriveIdentityRec& rec)
{
    const ModelInfo* model = FittingModel(identity);
    if (model == nullptr) {
        return;
    }
    const float capacity = identity.Capacity[0];
    if (std::find(model->Capacity.begin(), model->Capacity.end(), capacity) == model->Capacity.end()) {
        return;
    }
    rec.ModelName = model->Name.trimmed();
    rec.Capacity = capacity;
    for (std::size_t k = 0; k < rec.OptionName.size(); ++k) {
        const QString reported = identity.OptionName[k].trimmed();
        rec.OptionName[k].clear();
        if (reported.isEmpty()) {
            continue;
        }
        for (const QString& listed : model->Option) {
            if (listed.trimmed() == reported) {
                rec.OptionName[k] = listed;
                break;
            }
        }
    }
}

void ReadDriveIdentities(DriveIdentityTable& table, ReadProgress& progress, const FitIdentity& fit,
                         const IdentifyStation& identify)
{
    ClearDriveIdentity(table);
    // Every address is asked, those the polling left out too, as one pass: the window's
    // events run between requests and between two attempts of a request, and a drive
    // that answers none of a request's attempts is not asked again. A Cancel taken
    // between two requests or attempts to a drive sends it nothing more: its identity,
    // half read, is left as not asked.
    ReadPass pass;
    // The drive whose requests are under way, and whether a Cancel came between them.
    int asking = -1;
    bool cut = false;
    const std::function<void()> between = [&progress, &pass, &asking, &cut] {
        {
            const OutsideOpening outside;
            progress.LetEventsThrough();
        }
        if (asking >= 0 && progress.Cancelled()) {
            pass.GiveUp(asking, kIdentityNotAsked);
            cut = true;
        }
    };
    pass.SetGap([&between, &cut] {
        between();
        return !cut;
    });
    const ReadPass::Step passStep(pass);
    for (int s = 0; s < kStationCount; ++s) {
        DriveIdentityRec& rec = table[static_cast<std::size_t>(s)];
        if (progress.Cancelled()) {
            rec.Result = kIdentityNotAsked;
            continue;
        }
        InverterIdentity identity;
        std::int16_t ok = 0;
        asking = s;
        rec.Result = identify ? identify(s, ok, identity) : IdentifyInverter(s, ok, identity, between);
        asking = -1;
        progress.Update(s);
        if (cut) {
            rec.Result = kIdentityNotAsked;
        } else if (rec.Result == kResultOk && ok == -1) {
            fit ? fit(identity, rec) : FitDriveIdentity(identity, rec);
        }
        between();
    }
}
