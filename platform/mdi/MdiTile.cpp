/*
 * Computes stacked, full-width places as plain rectangles, then applies them to the visible,
 * unminimised windows of an area.
 */
#include "platform/mdi/MdiTile.h"

#include <QMdiArea>
#include <QMdiSubWindow>

std::vector<QRect> TileOneAboveTheOther(int count, QSize area)
{
    std::vector<QRect> places;
    if (count <= 0) {
        return places;
    }
    const int height = area.height() / count;
    for (int i = 0; i < count; ++i) {
        const int top = i * height;
        // The last window absorbs the rounding: 301 over 3 gives heights of 100, 100 and 101.
        const int h = i == count - 1 ? area.height() - top : height;
        places.emplace_back(0, top, area.width(), h);
    }
    return places;
}

void TileDocumentWindows(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (sub->isVisible() && !sub->isMinimized()) {
            windows.append(sub);
        }
    }
    const std::vector<QRect> places = TileOneAboveTheOther(static_cast<int>(windows.size()), area.viewport()->size());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // Restored first, because a maximised window would not keep the new geometry as its normal
        // one.
        windows[i]->showNormal();
        windows[i]->setGeometry(places[static_cast<std::size_t>(i)]);
    }
}
