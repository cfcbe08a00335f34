/*
 * Keeps two lists for the editor, parameters still available on the left and chosen members on the
 * right, and later stores the chosen numbers for the current station. An entry is in one list at a
 * time, because Move is the only way across and it inserts and erases together. Both lists stay in
 * parameter-number order, so positions passed to Add and Delete are valid only until the next
 * move. StoreIndividualList writes the members first and then refills the open window, if there is
 * one.
 */
#include "app/views/IndividualListEdit.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/ListFill.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDef.h"
#include "grid/GridModel.h"

#include <algorithm>

namespace {

constexpr int kNoStationMessage = 17;

bool ByNumber(const EditorEntry& a, const EditorEntry& b)
{
    return a.ParamNo < b.ParamNo;
}

// Moves the entries of `from` at `positions` into `to`, keeping `to` in number order.
void Move(std::vector<EditorEntry>& from, std::vector<EditorEntry>& to, std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Goes from the highest position down, since erasing an entry shifts those behind it: with 1
    // and 3, erasing 1 first would make 3 point at the wrong entry. Duplicates are removed above
    // for the same reason.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
        if (*p < 0 || *p >= static_cast<int>(from.size())) {
            continue;
        }
        const auto at = from.begin() + *p;
        // The entry is copied into `to` before it is erased; upper_bound finds the place that
        // keeps the numbers in order.
        to.insert(std::upper_bound(to.begin(), to.end(), *at, ByNumber), *at);
        from.erase(at);
    }
}

}  // namespace

QString EditorEntryText(int paramNo, const QString& name)
{
    // Numbers are padded to three places so that they line up. The name is filled in last, so a
    // percent sign in it is not taken for a place marker.
    return QStringLiteral("%1.%2").arg(paramNo, 3).arg(name);
}

IndividualListEdit::IndividualListEdit(std::span<const ParamDef> defs)
{
    for (const int d : ParamFirstRecords(defs)) {
        const ParamDef& def = defs[static_cast<std::size_t>(d)];
        left_.push_back({def.ParamNo, EditorEntryText(def.ParamNo, def.Name)});
    }
    std::stable_sort(left_.begin(), left_.end(), ByNumber);
}

IndividualListEdit::IndividualListEdit(std::span<const ParamDef> defs, const IndividualList& members)
    : IndividualListEdit(defs)
{
    // All positions are collected while left_ is unchanged and moved in one go. Members the
    // definitions do not contain are left out.
    std::vector<int> positions;
    for (int e = 0; e < ListLength(members); ++e) {
        const int n = members[static_cast<std::size_t>(e)];
        const auto found =
            std::find_if(left_.begin(), left_.end(), [n](const EditorEntry& entry) { return entry.ParamNo == n; });
        if (found != left_.end()) {
            positions.push_back(static_cast<int>(found - left_.begin()));
        }
    }
    Move(left_, right_, positions);
}

bool IndividualListEdit::Add(std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end());
    // Duplicates go before the count, so a position given twice does not use up two places. If the
    // limit would be passed, nothing is moved at all.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (static_cast<int>(positions.size() + right_.size()) > kMostMembers) {
        return false;
    }
    Move(left_, right_, std::move(positions));
    return true;
}

void IndividualListEdit::Delete(std::vector<int> positions)
{
    Move(right_, left_, std::move(positions));
}

IndividualList IndividualListEdit::Stored() const
{
    IndividualList list;
    // Unused places hold -1; the members fill the list from the front without gaps.
    list.fill(-1);
    for (std::size_t i = 0; i < right_.size() && i < list.size(); ++i) {
        list[i] = static_cast<std::int16_t>(right_[i].ParamNo);
    }
    return list;
}

bool StoreIndividualList(int listNo, const IndividualList& members, ListWindow* window)
{
    const int s = StationIndex();
    if (s < 0) {
        ShowMessage(kNoStationMessage);
        return false;
    }
    // Any other list number stores nothing and still counts as success.
    if (listNo != 1 && listNo != 2) {
        return true;
    }
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(s)];
    (listNo == 1 ? data.Kobetu1 : data.Kobetu2) = members;
    if (window == nullptr) {
        return true;
    }
    GridModel& grid = window->Grid();
    // Redrawing stays off until both branches have finished, so an early return added in between
    // would leave the grid frozen.
    grid.SetRedraw(false);
    if (ListLength(members) > 0) {
        ClearListGrid(*window);
        FillList(*window, true);
        (void)CheckAccDecIncrement(*window);
        // The refilled list may be shorter: active row 8 in a list of 5 becomes row 5. The inner
        // max keeps the upper bound at 1 or more, as std::clamp is undefined when it lies below
        // the lower one.
        SelectUpdatedCell(grid, std::clamp(grid.ActiveRow(), 1, std::max(grid.MaxRows(), 1)));
        ShowRowInEditBar(*window, grid, grid.ActiveRow());
    } else {
        // An empty list leaves no row to select, so the edit bar is given row 0.
        grid.SetMaxRows(0);
        ShowRowInEditBar(*window, grid, 0);
    }
    grid.SetRedraw(true);
    return true;
}
