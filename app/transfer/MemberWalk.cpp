/*
 * Resolves a member list to record indices once, in the constructor, and then answers the walk by
 * comparing each first record with the next expected index. Because `next_` moves on a match
 * alone, a caller that skips a member gets false for all the members after it.
 */
#include "app/transfer/MemberWalk.h"

#include "app/params/ParamClasses.h"

namespace {

bool UsesMemberList(ListKind kind)
{
    return kind == ListKind::Individual1 || kind == ListKind::Individual2 || kind == ListKind::BasicSettings2 ||
           kind == ListKind::Trace;
}

// The first record, at or after `from`, of a parameter numbered `paramNo`; -1 when none.
int FindForward(std::span<const ParamDef> defs, int from, int paramNo)
{
    const int count = static_cast<int>(defs.size());
    for (int i = from; i < count; i += RecordsOfParam(defs, i)) {
        if (defs[static_cast<std::size_t>(i)].ParamNo == paramNo) {
            return i;
        }
    }
    return -1;
}

}  // namespace

MemberWalk::MemberWalk(ListKind kind, int tab, std::span<const ParamDef> defs, const std::vector<MemberEntry>& entries)
    : kind_(kind), tab_(tab), defs_(defs), memberList_(UsesMemberList(kind))
{
    if (!memberList_) {
        return;
    }
    int from = 0;
    for (const MemberEntry& entry : entries) {
        if (kind == ListKind::Trace && !entry.InModel) {
            continue;
        }
        // In the individual lists -1 is an end mark, so entries after it are ignored.
        if ((kind == ListKind::Individual1 || kind == ListKind::Individual2) && entry.ParamNo == -1) {
            break;
        }
        // A miss leaves `from` where it was. With definitions numbered 3, 5, 9 and entries 5, 3,
        // 9, the 3 lies behind the match for 5 and is dropped, while 9 is still found.
        const int found = FindForward(defs, from, entry.ParamNo);
        if (found < 0) {
            continue;
        }
        matched_.push_back(found);
        from = found + RecordsOfParam(defs, found);
    }
}

bool MemberWalk::Member(int first)
{
    switch (kind_) {
    case ListKind::All:
        return true;
    case ListKind::Functional:
        // The range check keeps the shift valid; tab 3, for example, tests mask value 8.
        return tab_ >= 0 && tab_ < 15 && (defs_[static_cast<std::size_t>(first)].FunctionMask & (1 << tab_)) != 0;
    default:
        break;
    }
    if (next_ < matched_.size() && matched_[next_] == first) {
        ++next_;
        return true;
    }
    return false;
}

bool MemberWalk::Exhausted() const
{
    // True from the start when no entry matched; for lists without members it stays false, so
    // their walk has to end at the last record.
    return memberList_ && next_ >= matched_.size();
}
