// The percentage bar of the batch transfers and of the auto-tuning: the share done
// in dark blue from the left, the percentage in the middle, inverted where the bar
// covers it.
#pragma once

class QLabel;

// Draws `fraction` (0 to 1) into the box as its picture; 0% and 100% are shown only
// when `complete`.
void DrawPercentBar(QLabel& box, double fraction, bool complete = false);
