// Window > Tile of a window holding document windows: the documents one above the
// other, each as wide as the area, as the desktop tiles them horizontally.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QMdiArea;

// The places of `count` windows one above the other, each the full width of `area`,
// the heights shared out from the top (the last takes what is left).
[[nodiscard]] std::vector<QRect> TileOneAboveTheOther(int count, QSize area);

// Restores the area's shown windows to their normal size and puts them in those
// places, in the order the area lists them; minimised windows stay as they are.
void TileDocumentWindows(QMdiArea& area);
