// The station number boxes of the main window and the monitor windows: whatever is
// typed, a box ends up showing a configured station ("00" to "31"), the current
// station, or "--" when nothing is configured.
#pragma once

#include <QString>

// Reads `text`, writes back the text the box now shows and returns the station it
// stands for (-1 for "--").
int ValidateStationBox(QString& text);
