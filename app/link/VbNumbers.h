// Numbers typed into the link's dialogs: whether a box holds a number, the number
// it starts with, and the general number form the boxes show.
#pragma once

#include <QString>

// True when the text (blanks around it allowed) is one number; empty is none.
[[nodiscard]] bool IsNumeric(const QString& text);

// The number the text starts with; 0 when it starts with none.
[[nodiscard]] double LeadingNumber(const QString& text);

// The shortest text of the number: "1", "0.5", "60", "1000"; a Single's is
// SingleToText's (up to seven significant digits).
[[nodiscard]] QString GeneralNumber(double value);
[[nodiscard]] QString GeneralNumber(float value);
