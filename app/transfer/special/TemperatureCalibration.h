// The motor temperature detection calibration (Pr.925) on the current station: the
// input value read at opening (the dialog's timer reads it after, see TimerReads.h),
// and OK writing the calibration with data code 1, one request a step; the PC copy then holds the value
// shown and the list row shows it as the list formats it.
#pragma once

#include "app/transfer/special/AdjustWriteSteps.h"

#include <QString>

#include <optional>

class AdjustLink;
class GridModel;

inline constexpr int kTemperatureParam = 925;

// The first read at opening; false (reported) when it fails.
[[nodiscard]] bool StartTemperatureCalibration(AdjustLink& link);

// OK with the value shown: message 12 and nothing when it is no number; else the
// write's steps (see AdjustWriteSteps).
[[nodiscard]] std::optional<AdjustWriteSteps> PrepareTemperatureCalibration(AdjustLink& link, const QString& shown);
// After the write's steps and the drive's settling: the write's failure is reported.
// True when written and stored (the dialog closes).
[[nodiscard]] bool FinishTemperatureCalibration(const AdjustWriteSteps& write, const QString& shown, GridModel* grid);
