// Keys for a horizontal scroll bar that move it as its arrow buttons do: Qt's own
// scroll bar takes Right towards its left end and Left towards its right end.
#pragma once

class QScrollBar;

// From now on the bar takes the focus on a click or by Tab, and the focused bar takes its keys
// by ScrollKeyStepFor; other keys go on as before.
void MoveByArrowKeys(QScrollBar& bar);
