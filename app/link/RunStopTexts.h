// What the program says about the stop of a drive run it started: not taken (the motor
// may still run), told apart by whether the drive answered, and taken after all.
#pragma once

#include <QString>

#include <cstdint>

// The text of a stop that `station` did not take with `result`: the drive refused it
// (it answered with a NAK) or the stop did not reach it; its motor may still run.
[[nodiscard]] QString StopRefusedText(int station, std::uint32_t result);
// The text of a stop that `stations` (one or more two-digit numbers) took after all.
[[nodiscard]] QString StopTakenText(const QString& stations);
[[nodiscard]] QString StopTakenText(int station);
// A station as the stop texts name it: two digits.
[[nodiscard]] QString StopStation(int station);
