/*
 * Works out the size and place of a child window in its normal state.
 */
#include "app/shell/NormalSize.h"

#include <algorithm>

QSize NormalContentSize(const QSize& designed, const QSize& least, const QSize& room)
{
    QSize wanted = designed.isValid() ? designed : least;
    if (room.isValid()) {
        wanted = wanted.boundedTo(room);
    }
    // Applied last, so the least size wins: 800 designed, 300 room and 400 least give 400.
    return wanted.expandedTo(least);
}

QPoint PlaceInside(const QRect& window, const QSize& room)
{
    const int x = std::max(0, std::min(window.x(), room.width() - window.width()));
    const int y = std::max(0, std::min(window.y(), room.height() - window.height()));
    return {x, y};
}
