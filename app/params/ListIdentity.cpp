#include "app/params/ListIdentity.h"

#include "app/core/SystemDataRecord.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "modelfile/CommaItems.h"

namespace {

bool ValidKind(int kind)
{
    return kind >= 0 && kind < kListKinds;
}

}  // namespace

int ListMatchesStation(int listKind, int station)
{
    if (!ValidKind(listKind) || station < 0 || station >= kStationCount) {
        return 0;
    }
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    entry.ModelName.Assign(entry.ModelName.Trimmed());
    for (FixedText<16>& option : entry.OptionName) {
        option.Assign(option.Trimmed());
    }
    const ListSourceRec& rec = Params().ListSource[static_cast<std::size_t>(listKind)];
    bool same = rec.ModelName == entry.ModelName.Trimmed() && rec.Capacity == entry.Capacity;
    for (std::size_t j = 0; j < 3; ++j) {
        same = same && rec.OptionName[j] == entry.OptionName[j].Trimmed();
    }
    return same ? -1 : 0;
}

void ClearListIdentity(const QString& tag)
{
    const int kind = static_cast<int>(RoundHalfEven(LeadingNumber(tag.toStdString())));
    if (ValidKind(kind)) {
        Params().ListSource[static_cast<std::size_t>(kind)] = ListSourceRec();
    }
}
