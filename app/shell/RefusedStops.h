// What the main window says about stops the drives refused: the lasting note in the
// title strip, the refusal of OFFLINE and the question before the program ends.
#pragma once

#include "app/link/DriveRuns.h"

#include <QString>

#include <vector>

// The stations of `refused`, each once, as two-digit numbers joined by ", ".
[[nodiscard]] QString RefusedStations(const std::vector<DriveRunRegistry::Failure>& refused);
// The title strip's note: "" when no stop is refused.
[[nodiscard]] QString StopNotTakenNote(const std::vector<DriveRunRegistry::Failure>& refused);
// The program stays ONLINE: the stations whose motors may still run.
[[nodiscard]] QString StaysOnlineText(const std::vector<DriveRunRegistry::Failure>& refused);
// Before the end of the program: the stations whose motors may still run, and whether
// to end anyway.
[[nodiscard]] QString ExitAnywayQuestion(const std::vector<DriveRunRegistry::Failure>& refused);
