// The program's one cyclic status polling, created when the main window installs
// its host (the drive-link session holds both), and the exclusion query the
// monitor-type windows use.
#pragma once

#include "app/link/PollingHost.h"
#include "app/link/StatusPoller.h"

#include "app/core/StationRecords.h"

#include <array>
#include <memory>

// Creates the program's polling over `host` (replacing an earlier one).
void InstallPolling(std::unique_ptr<PollingHost> host);

// The program's polling; nullptr until installed.
[[nodiscard]] StatusPoller* Polling();

// The polling timer of the installed host: its state, its interval, and arming or
// stopping it as the polling does. Without a host nothing happens (disabled, 0).
[[nodiscard]] bool PollingTimerEnabled();
[[nodiscard]] int PollingTimerInterval();
void SetPollingTimerInterval(int milliseconds);
void EnablePolling(bool enable);

// -1 when polling has left the station out (or it is no station number), else 0.
[[nodiscard]] int GetStationExcluded(int station);
// The stations the polling has left out now.
[[nodiscard]] std::array<bool, kStationCount> LeftOutStations();
