// The user initial-value list (Pr.199) as the editor dialog works on it: the model's
// parameters offered, the registered and present lists shown from the PC copy, the
// 16-entry limit of Add, and storing the registered list as the updated list.
#pragma once

#include <QString>

#include <span>
#include <vector>

struct ParamDef;

// One parameter offered: its number and the text "  7.Name" (number right-aligned in three).
struct OfferedParam {
    int ParamNo = 0;
    QString Text;
};

inline constexpr int kUserGroupEntries = 16;

// The number right-aligned in three characters: "  7", " 12", "160".
[[nodiscard]] QString UserGroupNumberText(int paramNo);

// One entry per parameter of the definitions (a run of records with one number once),
// in ascending number order.
[[nodiscard]] std::vector<OfferedParam> OfferedParams(std::span<const ParamDef> defs);

// The numbers of a stored list up to its first -1 that `offered` lists, ascending.
[[nodiscard]] std::vector<int> ShownEntries(const std::vector<int>& stored, const std::vector<OfferedParam>& offered);

// Add: the selected numbers not registered yet join the list (kept ascending). More
// than 16 in all adds nothing and answers message 25; else 0.
[[nodiscard]] int AddRegistered(std::vector<int>& registered, const std::vector<int>& selected);

enum class UserGroupStore { NoStation, Unchanged, Changed };

// OK: the registered list becomes the current station's updated list (-1 after its
// end). When it differs from the present list, Pr.199's updated value becomes the
// entry count and the caller marks the list row. Message 17 and nothing stored for a
// station that is not configured.
[[nodiscard]] UserGroupStore StoreUserGroup(const std::vector<int>& registered);

// The present and the updated list of the current station, as stored (empty when it
// is not configured).
[[nodiscard]] std::vector<int> StoredUserGroup(bool updated);
