/*
 * Hands out and takes back document slots held in two vectors that grow together, so one index
 * finds both a document's state and its machine information.
 */
#include "editor/DocSlots.h"

#include <algorithm>

int DocSlots::Alloc()
{
    for (std::size_t slot = 1; slot < states_.size(); ++slot) {
        if (states_[slot].Free) {
            states_[slot] = DocState{false, false, {}};
            infos_[slot] = MachineInfo{};
            return static_cast<int>(slot);
        }
    }
    states_.push_back(DocState{false, false, {}});
    infos_.emplace_back();
    return Highest();
}

void DocSlots::Release(int slot)
{
    DocState& state = State(slot);
    // The stamp and machine information stay until Alloc resets them for the next document.
    state.Free = true;
    state.Modified = false;
}

bool DocSlots::AnyOpen() const
{
    return std::any_of(states_.begin() + 1, states_.end(), [](const DocState& s) { return !s.Free; });
}
