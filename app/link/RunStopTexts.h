// What the program says about the stop of a drive run it started: refused (the motor
// may still run) and taken after all.
#pragma once

#include <QString>

// The text of a stop that `station` did not take: its motor may still run.
[[nodiscard]] QString StopRefusedText(int station);
// The text of a stop that `stations` (one or more two-digit numbers) took after all.
[[nodiscard]] QString StopTakenText(const QString& stations);
[[nodiscard]] QString StopTakenText(int station);
// A station as the stop texts name it: two digits.
[[nodiscard]] QString StopStation(int station);
