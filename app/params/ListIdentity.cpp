/*
 * Compares the model identity recorded for a list kind in Params().ListSource with one built from
 * the station table, and resets a recorded one. StationIdentity trims its texts, so blanks padding
 * the station's fixed-length names do not count as a difference.
 */
#include "app/params/ListIdentity.h"

#include "app/core/SystemDataRecord.h"
#include "modelfile/CommaItems.h"

namespace {

bool ValidKind(int kind)
{
    return kind >= 0 && kind < kListKinds;
}

}  // namespace

ListSourceRec StationIdentity(const StationInfo& entry)
{
    ListSourceRec rec;
    rec.ModelName = entry.ModelName.Trimmed();
    for (std::size_t j = 0; j < 3; ++j) {
        rec.OptionName[j] = entry.OptionName[j].Trimmed();
    }
    rec.Capacity = entry.Capacity;
    return rec;
}

int ListMatchesStation(int listKind, int station)
{
    // An index outside either table counts as a mismatch, which RefreshListForStation answers with
    // a rebuild.
    if (!ValidKind(listKind) || station < 0 || station >= kStationCount) {
        return 0;
    }
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    entry.ModelName.Assign(entry.ModelName.Trimmed());
    for (FixedText<16>& option : entry.OptionName) {
        option.Assign(option.Trimmed());
    }
    return Params().ListSource[static_cast<std::size_t>(listKind)] == StationIdentity(entry) ? -1 : 0;
}

void ClearListIdentity(const QString& tag)
{
    const int kind = static_cast<int>(RoundHalfEven(LeadingNumber(tag.toStdString())));
    if (ValidKind(kind)) {
        Params().ListSource[static_cast<std::size_t>(kind)] = ListSourceRec();
    }
}
