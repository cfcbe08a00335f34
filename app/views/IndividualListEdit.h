// The individual list editor apart from its dialog: the parameters of the model on
// one side and the members of an individual list on the other, both in ascending
// parameter number, moved between the sides by Add (at most 32 members) and Delete,
// and the members stored back into the station's list; the list window rebuilt.
#pragma once

#include "app/params/IndividualLists.h"

#include <QString>

#include <span>
#include <vector>

class ListWindow;
struct ParamDef;

inline constexpr int kMostMembers = 32;

// One parameter as the editor lists it.
struct EditorEntry {
    int ParamNo = 0;
    QString Text;  // the number right-aligned in three characters, ".", the name
};

// "  7.Acceleration time": the entry text of a parameter.
[[nodiscard]] QString EditorEntryText(int paramNo, const QString& name);

class IndividualListEdit {
public:
    // One entry per parameter of `defs` (the first record of each run); the stored
    // `members` that `defs` defines go to the members' side (up to the first -1).
    IndividualListEdit(std::span<const ParamDef> defs, const IndividualList& members);
    // Every parameter on the left and no member (the station is not configured).
    explicit IndividualListEdit(std::span<const ParamDef> defs);

    [[nodiscard]] const std::vector<EditorEntry>& Parameters() const { return left_; }
    [[nodiscard]] const std::vector<EditorEntry>& Members() const { return right_; }

    // Moves the parameters at `positions` (of Parameters()) to the members; false, and
    // nothing moved, when the members would be more than 32.
    [[nodiscard]] bool Add(std::vector<int> positions);
    // Moves the members at `positions` (of Members()) back to the parameters.
    void Delete(std::vector<int> positions);

    // The members as a station's list: their numbers in order, then -1.
    [[nodiscard]] IndividualList Stored() const;

private:
    std::vector<EditorEntry> left_;
    std::vector<EditorEntry> right_;
};

// OK of the editor for list `listNo` (1 or 2) of the current station: the members are
// stored and `window`, when given, is rebuilt from them. False with message 17 when the
// station is not configured; a list number other than 1 and 2 stores nothing.
bool StoreIndividualList(int listNo, const IndividualList& members, ListWindow* window);
