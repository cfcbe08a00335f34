/*
 * Carries one side of a file station's values into the updated side of a list window's station.
 * ApplySystemFileStation picks the walk by the window's kind; StationCopy pairs target and source
 * records by parameter number and stores through CopyTarget, while the individual lists go to
 * ApplyFileIndividualList. The StationCopy walks call Pump as they go and stop once it answers
 * false, so a copy can end part way with the earlier parameters already stored.
 */
#include "app/paramfiles/SystemFileCopy.h"

#include "app/paramfiles/CopyTarget.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

namespace {

// Holds the source by reference, so the file station must stay in place while Pump runs. In the
// methods i counts target records, j source records and r grid rows; the three advance separately.
class StationCopy {
public:
    StationCopy(CopyTarget& target, const StationData& file, int column) : t_(target), file_(file), c_(column) {}

    void AllList();
    void Tab(int bit);
    void AutoCalc();

private:
    [[nodiscard]] int SourceCount() const { return static_cast<int>(file_.Values.size()); }
    [[nodiscard]] int SourceNo(int j) const { return file_.Values[static_cast<std::size_t>(j)].ParamNo; }
    [[nodiscard]] float Single(int j) const
    {
        const ParamValue& v = file_.Values[static_cast<std::size_t>(j)];
        return c_ == 0 ? v.Present : v.Updated;
    }
    [[nodiscard]] float Second(int j) const
    {
        // ExtraValues may be shorter than Values; a record beyond its end has no second value.
        if (j >= static_cast<int>(file_.ExtraValues.size())) {
            return kNoValue;
        }
        return file_.ExtraValues[static_cast<std::size_t>(j)].Value[static_cast<std::size_t>(c_)];
    }
    // Parameter p of the target's record i takes source record j; row r shows it.
    void Copy(int p, int i, int j, int r);
    // Parameter p of the target's record i is not in the source (all list).
    void Clear(int p, int i, int r);

    CopyTarget& t_;
    const StationData& file_;
    int c_;
};

void StationCopy::Copy(int p, int i, int j, int r)
{
    // The user group and the steps have stores of their own in the file station, so record j gives
    // no value for them; p - 201 turns 201 into step element 0.
    t_.Taken();
    if (p == 199) {
        t_.SetUserGroup(c_ == 0 ? file_.UserInitPresent : file_.UserInitUpdated, r);
    } else if (IsProgramStepParam(p)) {
        const auto s = static_cast<std::size_t>(p - 201);
        t_.SetStep(p, c_ == 0 ? file_.ProgramPresent[s] : file_.ProgramUpdated[s], r);
    } else if (IsFileCalibrationParam(p)) {
        t_.SetUpdatedOnly(i, Single(j));
        t_.SetSecond(i, Second(j));
    } else {
        t_.SetUpdated(i, Single(j), r);
    }
}

void StationCopy::Clear(int p, int i, int r)
{
    if (p == 199) {
        std::array<std::int16_t, 16> none{};
        none.fill(-1);
        t_.SetUserGroup(none, r);
    } else if (IsProgramStepParam(p)) {
        t_.SetStep(p, ProgramStep{}, r);
    } else if (IsFileCalibrationParam(p)) {
        t_.SetUpdatedOnly(i, kNoValue);
    } else {
        t_.SetUpdated(i, kNoValue, r);
    }
}

// Merges two lists in one pass, so both must be sorted by ascending number. With target 1, 2, 5
// and source 1, 3, 5 it copies 1 into row 1, clears 2 in row 2, skips source 3 and copies 5 into
// row 3.
void StationCopy::AllList()
{
    const std::span<const ParamDef> defs = t_.Defs();
    int i = 0;
    int j = 0;
    int r = 0;
    while (i < t_.ValueCount()) {
        const int p = t_.Data()->Values[static_cast<std::size_t>(i)].ParamNo;
        if (j < SourceCount() && p == SourceNo(j)) {
            Copy(p, i, j, ++r);
            i += RecordsAt(defs, i);
            j += RunOf(file_.Values, j);
        } else if (j >= SourceCount() || p < SourceNo(j)) {
            // Also reached when the source has run out: the target's remaining parameters are
            // cleared.
            Clear(p, i, ++r);
            i += RecordsAt(defs, i);
        } else {
            j += RunOf(file_.Values, j);
        }
        if (!t_.Pump()) {
            return;
        }
    }
}

void StationCopy::Tab(int bit)
{
    const std::span<const ParamDef> defs = t_.Defs();
    int r = 0;
    for (int i = 0; i < t_.ValueCount();) {
        const ParamDef& def = defs[static_cast<std::size_t>(i)];
        if ((def.FunctionMask & bit) != 0) {
            // Counted before the search, so a parameter the source lacks still uses up its row;
            // unlike in the all list, it keeps its value.
            ++r;
            for (int j = 0; j < SourceCount(); ++j) {
                if (SourceNo(j) == def.ParamNo) {
                    Copy(def.ParamNo, i, j, r);
                    break;
                }
            }
        }
        i += RecordsAt(defs, i);
        if (!t_.Pump()) {
            return;
        }
    }
}

void StationCopy::AutoCalc()
{
    // A copy, so the walk does not depend on Params() while Pump runs.
    const std::vector<AutoCalcParam> list = Params().AutoCalcParams;
    const int count = std::min(SourceCount(), LoadedParamDefCount());
    for (std::size_t a = 0; a < list.size(); ++a) {
        for (int q = 0; q < count; ++q) {
            if (SourceNo(q) == list[a].ParamNo) {
                t_.Taken();
                // q indexes source and target alike, so both must hold their records in the same
                // order.
                t_.SetUpdated(q, Single(q), static_cast<int>(a) + 1);
                break;
            }
            if (!t_.Pump()) {
                return;
            }
        }
    }
}

}  // namespace

SystemCopyResult ApplySystemFileStation(ListWindow& window, int station, const StationData& file, int column,
                                        const std::function<bool()>& alive)
{
    CopyTarget target(window, station, alive);
    if (target.Data() == nullptr) {
        return {};
    }
    StationCopy copy(target, file, column);
    switch (window.Kind()) {
    case ListKind::All:
        copy.AllList();
        target.ShowActiveRow();
        break;
    case ListKind::Functional:
        // Tab 3, for example, tests FunctionMask against 8.
        copy.Tab(1 << CurrentTab(window));
        target.ShowActiveRow();
        break;
    case ListKind::Individual1:
    case ListKind::Individual2:
        ApplyFileIndividualList(window, station, file, window.Kind() == ListKind::Individual1 ? 1 : 2, column);
        target.ShowActiveRow();
        break;
    case ListKind::BasicSettings2:
        copy.AutoCalc();
        break;
    default:
        break;
    }
    return {target.OutOfRange(), target.Alive()};
}
