// The display references of a recorded trace as the references dialog edits them:
// speed (series 37) or frequency, current and torque, each box pulled into its range
// and shown with its own number of decimals.
#pragma once

#include <QString>

inline constexpr int kTraceReferenceCount = 3;

// Box `i` (0 speed or frequency, 1 current, 2 torque) for a trace of series `modelCode`.
struct TraceReferenceBox {
    double Highest = 0.0;  // the lowest is 0
    int Decimals = 0;
    double Step = 1.0;  // one spin step
    QString Unit;
};
[[nodiscard]] TraceReferenceBox TraceReferenceBoxOf(int i, int modelCode);

// What a box shows after it was checked, and the number that is.
struct ShownReference {
    QString Text;
    double Value = 0.0;
};
// The leading number of the text pulled into 0 .. highest (no number counts as 0),
// shown with the box's decimals.
[[nodiscard]] ShownReference ClampReference(int i, int modelCode, const QString& text);
// One spin step up or down from the box's number, then checked as above.
[[nodiscard]] ShownReference StepReference(int i, int modelCode, const QString& text, bool up);
