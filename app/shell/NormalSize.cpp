#include "app/shell/NormalSize.h"

QSize NormalContentSize(const QSize& designed, const QSize& least, const QSize& room)
{
    QSize wanted = designed.isValid() ? designed : least;
    if (room.isValid()) {
        wanted = wanted.boundedTo(room);
    }
    return wanted.expandedTo(least);
}
