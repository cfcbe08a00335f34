// The terminal names a drive's series offers for oscilloscope channels and triggers:
// the position of a name among the inputs (or the outputs) is its bit number in the
// station's input (or output) terminal word.
#pragma once

#include <QStringList>

// Input terminal names, bit 0 first; none for the series without terminal reads.
[[nodiscard]] QStringList InputTerminalNames(int series);
// Output terminal names, bit 0 first; none for the series without terminal reads.
[[nodiscard]] QStringList OutputTerminalNames(int series);
// False for the series whose terminals cannot be read (no terminal channel, no
// inside trigger).
[[nodiscard]] bool SeriesHasTerminals(int series);
