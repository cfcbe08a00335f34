// Which parameters of the model's definitions belong to the list a batch works on,
// decided in master order as the walk meets each parameter's first record: every
// parameter (all list), those of the selected functional tab, or the members of a
// member list. A member list's members are the entries the list fill finds, each
// searched forward from after the previous match, so member k is grid row k; entries
// the model lacks (and trace entries outside the model) are passed over.
#pragma once

#include "app/params/ListHooks.h"
#include "app/params/ParamDef.h"
#include "app/transfer/BatchJob.h"

#include <span>
#include <vector>

class MemberWalk {
public:
    MemberWalk(ListKind kind, int tab, std::span<const ParamDef> defs, const std::vector<MemberEntry>& entries);

    // Whether the parameter starting at record `first` is a member; a member of a
    // member list moves the pointer on. Call once per parameter, in master order.
    [[nodiscard]] bool Member(int first);
    // A member list whose every member has been met.
    [[nodiscard]] bool Exhausted() const;
    [[nodiscard]] bool HasMemberList() const { return memberList_; }
    // The members a member list has (the rows the list fill makes).
    [[nodiscard]] int MemberCount() const { return static_cast<int>(matched_.size()); }

private:
    ListKind kind_;
    int tab_;
    std::span<const ParamDef> defs_;
    bool memberList_ = false;
    std::vector<int> matched_;  // first records of the members, ascending
    std::size_t next_ = 0;
};
