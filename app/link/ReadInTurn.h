// The items a tick reads in turn (the meters, the data rows): from the one the last
// tick stopped at, so an item whose read did not fit in a tick's budget is read
// first at the next and none is left unread however slow the station.
#pragma once

#include <functional>

// Reads items 0 to count - 1 in turn from `next` through `read`, which returns false
// when the item's read was deferred (kResultDeferred): the turn stops there and
// `next` keeps it. True when every item was read.
inline bool ReadInTurn(int& next, int count, const std::function<bool(int)>& read)
{
    if (next < 0 || next >= count) {
        next = 0;
    }
    for (int k = 0; k < count; ++k) {
        const int item = (next + k) % count;
        if (!read(item)) {
            next = item;
            return false;
        }
    }
    return true;
}
