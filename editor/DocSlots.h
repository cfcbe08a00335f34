// The editor's per-document bookkeeping: document slots from 1 (0 is never used),
// each free or in use, with its modified flag, the stamp of what it last read
// from or wrote to its file, and its machine information. Slots
// grow one at a time and never shrink; a freed slot is reused lowest first and
// starts with empty machine information.
#pragma once

#include "editor/FileStamp.h"
#include "modelfile/MachineInfo.h"

#include <vector>

struct DocState {
    bool Free = true;
    bool Modified = false;
    FileStamp Disk;
};

class DocSlots {
public:
    // The lowest free slot, else a new one; it is in use, unmodified and empty.
    [[nodiscard]] int Alloc();
    // The slot is free again.
    void Release(int slot);
    // True while any slot holds a document.
    [[nodiscard]] bool AnyOpen() const;
    [[nodiscard]] int Highest() const { return static_cast<int>(states_.size()) - 1; }

    [[nodiscard]] DocState& State(int slot) { return states_.at(static_cast<std::size_t>(slot)); }
    [[nodiscard]] MachineInfo& Info(int slot) { return infos_.at(static_cast<std::size_t>(slot)); }

private:
    std::vector<DocState> states_ = {DocState{}};
    std::vector<MachineInfo> infos_ = {MachineInfo{}};
};
