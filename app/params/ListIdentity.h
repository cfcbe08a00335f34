// Which model identity (model, option cards, capacity) each list window's rows
// were built for, so that a window can tell whether its rows still fit a station.
#pragma once

#include "app/params/ParamRecord.h"

#include <QString>

struct StationInfo;

// The station's model name, option names (trimmed) and capacity.
[[nodiscard]] ListSourceRec StationIdentity(const StationInfo& entry);

// -1 when the identity recorded for list kind `listKind` equals the station's model
// name, three option names and capacity, else 0. Trims the station's texts in the
// station table as a side effect.
[[nodiscard]] int ListMatchesStation(int listKind, int station);

// Clears the identity of the window kind written in `tag` (texts empty, capacity -1).
void ClearListIdentity(const QString& tag);
