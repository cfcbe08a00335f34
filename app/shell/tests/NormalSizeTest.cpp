// The size of a child window's content outside the maximised state.
#include "app/shell/NormalSize.h"

#include <gtest/gtest.h>

namespace {

// Two tables of cases pin the shell's window geometry: NormalContentSize picks a size from the
// designed size, the least size and the room, and PlaceInside picks where a window of a given
// rectangle goes.
TEST(NormalSize, TheDesignedSizeWithinTheRoomNeverBelowTheLeastSize)
{
    struct Row {
        const char* what;
        QSize designed;
        QSize least;
        QSize room;
        QSize normal;
    };
    // The room caps first and the least size wins last: 1000 x 700 in 980 x 520 with a least
    // height of 600 gives 980 x 600.
    const Row rows[] = {
        {"designed, room to spare", {632, 453}, {0, 0}, {1200, 700}, {632, 453}},
        {"designed below its least size", {632, 300}, {500, 326}, {1200, 700}, {632, 326}},
        {"larger than the room", {1000, 700}, {0, 0}, {980, 520}, {980, 520}},
        {"least size past the room", {1000, 700}, {600, 600}, {980, 520}, {980, 600}},
        {"no designed size", {}, {300, 200}, {980, 520}, {300, 200}},
        {"no room known", {1000, 700}, {0, 0}, {}, {1000, 700}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NormalContentSize(row.designed, row.least, row.room), row.normal) << row.what;
    }
}

TEST(NormalSize, ARestoredWindowMovesIntoTheAreaAsFarAsItsSizeAllows)
{
    struct Row {
        const char* what;
        QRect window;
        QPoint place;
    };
    const QSize room(1200, 700);
    // 1000 wide in 1200 leaves 200 as the largest x; 1300 wide would leave -100, which is held at
    // 0.
    const Row rows[] = {
        {"inside", {100, 50, 600, 400}, {100, 50}},
        {"past the right edge", {640, 0, 1000, 700}, {200, 0}},
        {"past the bottom edge", {0, 500, 600, 400}, {0, 300}},
        {"wider than the room", {300, 0, 1300, 400}, {0, 0}},
        {"left of the room", {-40, -10, 600, 400}, {0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlaceInside(row.window, room), row.place) << row.what;
    }
}

}  // namespace
