// The read-out of a marker of the machine analyzer window: its frequency and the gain
// and phase of the last point not above it, or "----" when the marker lies outside
// 0.1 to 1215 Hz.
#pragma once

#include "app/analyzer/AnalyzerData.h"

#include <QString>

enum class AnalyzerMarker { Resonance = 1, AntiResonance = 2 };

struct MarkerReadout {
    QString Frequency;  // "0.50", "35"
    QString Gain;       // "-12dB"
    QString Phase;      // "-95deg"
    bool Centred = false;  // the "----" read-out stands centred in its box
    friend bool operator==(const MarkerReadout&, const MarkerReadout&) = default;
};

// True for a marker frequency that is read out and drawn: 0.1 to 1215 Hz.
[[nodiscard]] bool MarkerInRange(double hz);

// The read-out of a result's marker (row 0, column 1 or 2); `result` holds the marker
// row and at least one point.
[[nodiscard]] MarkerReadout ShowMarkerReadout(const AnalyzerResultTable& result, AnalyzerMarker marker);
