/*
 * Builds, edits and stores the user's list of parameter numbers. OfferedParams makes the choices,
 * ShownEntries filters a stored list by them, AddRegistered changes only the caller's list, and
 * StoreUserGroup alone writes to the station's data. Stored lists have a fixed length padded with
 * -1, while the editing lists hold just the numbers, so a list from StoredUserGroup goes through
 * ShownEntries before it is edited.
 */
#include "app/transfer/special/UserGroupEdit.h"

#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDef.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/special/CurrentStationData.h"

#include <algorithm>

namespace {

constexpr int kTooManyMessage = 25;
constexpr int kNoStationMessage = 17;
constexpr int kUserGroupParam = 199;

}  // namespace

QString UserGroupNumberText(int paramNo)
{
    return QStringLiteral("%1").arg(paramNo, 3);
}

std::vector<OfferedParam> OfferedParams(std::span<const ParamDef> defs)
{
    std::vector<OfferedParam> offered;
    for (int first : ParamFirstRecords(defs)) {
        const ParamDef& def = defs[static_cast<std::size_t>(first)];
        offered.push_back({def.ParamNo, UserGroupNumberText(def.ParamNo) + QLatin1Char('.') + def.Name});
    }
    // Sorting by text gives number order only because the numbers are padded: "  7." comes before
    // " 12.", where unpadded "12." would come before "7.".
    std::stable_sort(offered.begin(), offered.end(),
                     [](const OfferedParam& a, const OfferedParam& b) { return a.Text < b.Text; });
    return offered;
}

std::vector<int> ShownEntries(const std::vector<int>& stored, const std::vector<OfferedParam>& offered)
{
    std::vector<int> shown;
    // With 7 and 160 offered, a stored 160, 7, 7, -1, 3 gives 7, 160: the repeat is dropped and
    // nothing after the -1 is read.
    for (int n : stored) {
        if (n == -1) {
            break;
        }
        const bool listed =
            std::any_of(offered.begin(), offered.end(), [n](const OfferedParam& p) { return p.ParamNo == n; });
        if (listed && std::find(shown.begin(), shown.end(), n) == shown.end()) {
            shown.push_back(n);
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

int AddRegistered(std::vector<int>& registered, const std::vector<int>& selected)
{
    std::vector<int> fresh;
    for (int n : selected) {
        if (std::find(registered.begin(), registered.end(), n) == registered.end() &&
            std::find(fresh.begin(), fresh.end(), n) == fresh.end()) {
            fresh.push_back(n);
        }
    }
    // Repeats are already gone from the count, so 15 registered numbers plus one known and one new
    // selection make 16 and fit. The test comes before the insert, so a refusal leaves the list as
    // it was.
    if (registered.size() + fresh.size() > static_cast<std::size_t>(kUserGroupEntries)) {
        ShowMessage(kTooManyMessage);
        return kTooManyMessage;
    }
    registered.insert(registered.end(), fresh.begin(), fresh.end());
    std::sort(registered.begin(), registered.end());
    return 0;
}

UserGroupStore StoreUserGroup(const std::vector<int>& registered)
{
    StationData* data = CurrentStationData();
    if (data == nullptr) {
        ShowMessage(kNoStationMessage);
        return UserGroupStore::NoStation;
    }
    // The comparison with the present list goes position by position, so the order must be settled
    // first.
    std::vector<int> sorted = registered;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = std::min(sorted.size(), static_cast<std::size_t>(kUserGroupEntries));
    for (std::size_t i = 0; i < static_cast<std::size_t>(kUserGroupEntries); ++i) {
        data->UserInitUpdated[i] = i < n ? static_cast<std::int16_t>(sorted[i]) : std::int16_t{-1};
    }
    if (data->UserInitUpdated == data->UserInitPresent) {
        return UserGroupStore::Unchanged;
    }
    // Read and handed back below, so that setting the updated count does not change the present
    // value.
    float present = kNoValue;
    (void)GetStationParam(SystemData().CurrentStation, kUserGroupParam, present);
    SetStationParam(SystemData().CurrentStation, kUserGroupParam, present, static_cast<double>(n));
    return UserGroupStore::Changed;
}

std::vector<int> StoredUserGroup(bool updated)
{
    const StationData* data = CurrentStationData();
    if (data == nullptr) {
        return {};
    }
    const auto& list = updated ? data->UserInitUpdated : data->UserInitPresent;
    return {list.begin(), list.end()};
}
