// What the main window says about stops the drives refused: the lasting note in the
// title strip, the refusal of OFFLINE and the question before the program ends; and
// the stops sent before the line goes OFFLINE and before the program ends.
#pragma once

#include "app/link/DriveRuns.h"

#include <QString>

#include <vector>

// The stations of `refused`, each once, as two-digit numbers joined by ", ".
[[nodiscard]] QString RefusedStations(const std::vector<DriveRunRegistry::Failure>& refused);
// The title strip's note: "" when no stop is refused.
[[nodiscard]] QString StopNotTakenNote(const std::vector<DriveRunRegistry::Failure>& refused);
// The title strip's note once the stops `before` refused were all taken, until the record
// changes again: "" when none was refused before or one still is.
[[nodiscard]] QString StopTakenNote(const std::vector<DriveRunRegistry::Failure>& before,
                                    const std::vector<DriveRunRegistry::Failure>& now);
// The program stays ONLINE: the stations whose motors may still run. The texts of
// the stops not taken say the drive did not take it when one of them refused its stop
// (answered with a NAK), and that the stop did not reach the drive when none answered.
[[nodiscard]] QString StaysOnlineText(const std::vector<DriveRunRegistry::Failure>& refused);
// Before the end of the program: the stations whose motors may still run, and whether
// to end anyway.
[[nodiscard]] QString ExitAnywayQuestion(const std::vector<DriveRunRegistry::Failure>& refused);

// What the box of StaysOnlineText says once every stop it named was taken (the
// stations' stops taken), "" while one is still refused.
[[nodiscard]] QString StaysOnlineFollow(const std::vector<DriveRunRegistry::Failure>& failures);

// What the question of ExitAnywayQuestion says once every stop it named was taken
// (the stations' stops taken: end the program?), "" while one is still refused.
[[nodiscard]] QString ExitAnywayFollow(const std::vector<DriveRunRegistry::Failure>& failures);

// Sends the stop of every drive run started from the PC (one to a silent station whose
// stop the retries carry counts as sent: it waits for no further time-out); when one is
// refused, says so (the program stays ONLINE, sending it again) in a box that says when
// the stops were taken after all. True when every stop was taken.
[[nodiscard]] bool StopDriveRunsForOffline();
// Before the end: sends every recorded stop once more (as StopDriveRunsForOffline);
// when one is still refused, asks whether to end anyway (No the default), the question
// saying so once the stops were taken while it is up. True when the program may end.
[[nodiscard]] bool MayEndWithRunsStopped();
