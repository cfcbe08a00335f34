// The system read's verdict: the lines that say how the drives found differ from
// the configured stations, which identities may be adopted, and the station table
// that adopting them gives.
#pragma once

#include "app/core/StationRecords.h"
#include "app/system/DriveIdentityRec.h"

#include <QStringList>

// Fills `lines` (one per difference, in station order) and sets Matched in
// `table`; a station the read did not ask is left out. Returns the number of lines; -1 when there is none and at least
// one station matches completely; 0 when there is none and nothing matches.
[[nodiscard]] int CompareDriveIdentities(DriveIdentityTable& table, QStringList& lines);

// The station table after adoption: every station whose drive answered with an
// adoptable identity takes it (its parameter count from the definition file that
// fits its capacity), every other entry is cleared, except those of stations the
// read did not ask, which stay. Comment and tag stay.
[[nodiscard]] SystemHeader AdoptedStationTable(const SystemHeader& old, const DriveIdentityTable& table);
