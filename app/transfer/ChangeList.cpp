/*
 * Compares the current station's stored present values with the factory texts; nothing is
 * requested from the drive. The window kind first picks the candidate definitions, either by
 * walking them all or by looking up a list's numbers, and the builder then drops those without a
 * value or equal to the factory setting. An empty result means no row qualified, while no result
 * at all means there was no station to look at.
 */
#include "app/transfer/ChangeList.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ReferenceRows.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/RunStation.h"

namespace {

constexpr int kNoStationMessage = 17;

// The first definition of each entry, in entry order.
std::vector<int> FirstOfEach(const RunStation& s, const std::vector<int>& numbers)
{
    std::vector<int> found;
    for (int n : numbers) {
        // A number the model lacks finds nothing and is dropped; a number entered twice gives two
        // rows.
        for (std::size_t d = 0; d < s.Defs.size(); ++d) {
            if (s.Data.Values[d].ParamNo == n) {
                found.push_back(static_cast<int>(d));
                break;
            }
        }
    }
    return found;
}

std::vector<int> Candidates(const RunStation& s, int windowKind, int tab)
{
    std::vector<int> candidates;
    std::vector<int> numbers;
    switch (windowKind) {
    case WkAllList:
    case WkFunctionalList:
        for (int d = 0; d < static_cast<int>(s.Defs.size()); d += RecordsOfParam(s.Defs, d)) {
            const int mask = s.Defs[static_cast<std::size_t>(d)].FunctionMask;
            // Tab 3 tests bit 3, so a mask of 10 (8 + 2) belongs to it and a mask of 5 does not.
            // The range check comes first and keeps the shift valid.
            if (windowKind == WkAllList || (tab >= 0 && tab < 15 && (mask & (1 << tab)) != 0)) {
                candidates.push_back(d);
            }
        }
        return candidates;
    case WkIndividualList1:
    case WkIndividualList2:
        for (std::int16_t n : windowKind == WkIndividualList1 ? s.Data.Kobetu1 : s.Data.Kobetu2) {
            // -1 ends the list, and slots after it are not looked at.
            if (n == -1) {
                break;
            }
            numbers.push_back(n);
        }
        return FirstOfEach(s, numbers);
    case WkBasicSettings2:
        for (const AutoCalcParam& a : Params().AutoCalcParams) {
            numbers.push_back(a.ParamNo);
        }
        return FirstOfEach(s, numbers);
    default:
        return candidates;
    }
}

}  // namespace

std::optional<std::vector<ChangeRow>> BuildChangeList(int windowKind, int tab)
{
    std::optional<RunStation> station = CurrentRunStation();
    if (!station) {
        ShowMessage(kNoStationMessage);
        return std::nullopt;
    }
    std::vector<ChangeRow> rows;
    for (int d : Candidates(*station, windowKind, tab)) {
        const ParamDef& def = station->Defs[static_cast<std::size_t>(d)];
        const float p = station->Data.Values[static_cast<std::size_t>(d)].Present;
        // -1 stands for no value in the PC copy, so there is nothing to compare.
        if (p == -1.0f) {
            continue;
        }
        bool numeric = false;
        const float f = def.FactoryText.trimmed().toFloat(&numeric);
        // A text that is no number leaves f at 0, so without the numeric test a present value of 0
        // would wrongly count as equal.
        if (numeric && f == p) {
            continue;
        }
        rows.push_back({QString::number(def.ParamNo), def.Name.trimmed(), numeric ? GeneralNumber(f) : def.FactoryText,
                        GeneralNumber(p)});
    }
    return rows;
}
