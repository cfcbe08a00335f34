// The texts of the about box and the wait box as plain decisions: the memory line
// from the total physical memory, the wait box's three lines for a clearing kind.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Total physical memory of the computer in bytes (0 when the system does not say).
[[nodiscard]] std::uint64_t TotalPhysicalMemory();

// Kilobytes (truncated) with a leading blank and "KB": 536870912 gives " 524288KB".
[[nodiscard]] QString MemoryText(std::uint64_t bytes);

// The wait box's lines for clearing kind 0 (parameter), 1 (all) or 2 (user); the
// first line is empty for any other kind.
[[nodiscard]] QStringList WaitLines(int kind);
