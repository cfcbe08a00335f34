// The main window's station selection: what the station box shows and which station
// becomes current when the user leaves the box or presses a spin arrow.
#pragma once

#include <QString>

#include <optional>

struct StationChoice {
    QString BoxText;             // what the box shows afterwards
    std::optional<int> Station;  // the new current station; unset: it stays
};

// The box is left with `typed` in it. A station not configured, out of range or not a
// number, "--", or any station while a list operation runs, keeps the current one.
[[nodiscard]] StationChoice LeaveStationBox(const QString& typed, bool listBusy);

struct StationStep {
    QString BoxText;
    int Station = 0;             // the current station afterwards (0 for "--")
    bool FollowStation = false;  // the active child window follows
};

// A spin arrow on a box showing `boxText`: up moves to the next configured station,
// down to the previous one, both wrapping; with fewer than two nothing moves.
[[nodiscard]] StationStep StepStationBox(const QString& boxText, bool up);

// The box text of a station: two digits.
[[nodiscard]] QString StationBoxText(int station);
