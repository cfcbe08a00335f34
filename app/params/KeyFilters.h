// The key filters of value entry: the numeric filters of the list grids and the
// set-value box (digits and the decimal point, no sign), and the digit filter of
// station and port boxes. Each sets the code to 0 to reject the key.
#pragma once

// Character codes typed into a value cell.
void FilterNumericKeyAscii(int& c);

// Key codes pressed in the set-value box.
void FilterNumericKeyDown(int& k);

// Character codes typed into a pure-digit box; the caller beeps when it became 0.
void FilterDigitKeyAscii(int& c);
