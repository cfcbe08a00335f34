// Connects the message layer to real windows: the program's own box, the
// standard boxes, the active window's caption and the event pump.
#pragma once

void InstallMessageBoxes();
