// The label of a drive terminal: its name, and the function the current station
// has assigned to it when that differs.
#pragma once

#include <QString>

// `kind` -1 an input terminal, any other an output terminal; `locationIndex` and
// `terminal` (1 to 4) as the drive numbers them. "Unk" stands for a function that
// cannot be read or is not in the terminal table.
[[nodiscard]] QString GetTerminalLabel(int kind, const QString& terminalName, int locationIndex, int terminal);
