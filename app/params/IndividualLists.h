// The individual lists 1 and 2 of a station (up to 32 parameter numbers, ended by
// the first -1): their length, their rows in a list window, and a list copied in
// from another system file's station with its values.
#pragma once

#include <array>
#include <cstdint>

class ListWindow;
struct StationData;

using IndividualList = std::array<std::int16_t, 32>;

// The entries before the first -1.
[[nodiscard]] int ListLength(const IndividualList& list);

// The length of individual list `n` (1 or 2) of the current station; 0 when the
// station is not configured.
[[nodiscard]] int IndividualListCount(int n);

// One row per entry the model defines, searched from after the previous match; the
// grid gets one row per entry, the setting panel's boxes are enabled when there is one.
void FillIndividualRows(ListWindow& window, int& rows, int station, const IndividualList& list);

// The file station's individual list `listNo` becomes the station's, with each listed
// parameter's file value (present values for copyColumn 0, else updated values) as the
// station's updated value; the rows are rebuilt. A parameter the model does not define
// keeps its entry and gets a row showing its number only.
void ApplyFileIndividualList(ListWindow& window, int station, const StationData& file, int listNo, int copyColumn);
