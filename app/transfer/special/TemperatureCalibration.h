// The motor temperature detection calibration (Pr.925) on the current station: the
// input value read at opening (the dialog's timer reads it after, see TimerReads.h),
// and OK writing the calibration with data code 1; the PC copy then holds the value
// shown and the list row shows it as the list formats it.
#pragma once

#include <QString>

class AdjustLink;
class GridModel;

inline constexpr int kTemperatureParam = 925;

// The first read at opening; false (reported) when it fails.
[[nodiscard]] bool StartTemperatureCalibration(AdjustLink& link);

// OK with the value shown: message 12 when it is no number; the write's failure is
// reported. True when written and stored (the dialog closes).
[[nodiscard]] bool ApplyTemperatureCalibration(AdjustLink& link, const QString& shown, GridModel* grid);
