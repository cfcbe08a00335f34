// Station numbers as the monitoring windows hold them: the station a box stands
// for and the station text of a window file.
#pragma once

#include <QString>

// The number the box's text begins with, 0 when it begins with none ("--" is 0);
// -1 for a number outside 0 to 31, which no table or drive read may see.
[[nodiscard]] int BoxStation(const QString& text);

// The station text of a file record: "--" gives -1, "0" to "31" the number (true);
// anything else is no station (false).
[[nodiscard]] bool FileStation(const QString& text, int& station);
