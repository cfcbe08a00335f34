// The box of a label on a Basic Settings 1 picture: at its place when the text fits
// there, else moved in from the edge it would cross, never out past the other edge.
#include "app/views/BasicLabelBox.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicLabelBox, TheTextLiesInsideThePicture)
{
    const QSizeF picture(3936, 1476);
    struct Case {
        const char* name;
        QPointF place;
        QSizeF text;
        QRectF box;
    };
    const Case cases[] = {
        {"fits at its place", {790, 1200}, {300, 140}, {790, 1200, 300, 140}},
        {"too low: its bottom on the picture's", {790, 1348}, {300, 174}, {790, 1302, 300, 174}},
        {"too far right: its right on the picture's", {3800, 346}, {400, 140}, {3536, 346, 400, 140}},
        {"both", {3800, 1400}, {400, 174}, {3536, 1302, 400, 174}},
        {"larger than the picture: from its top left", {100, 100}, {5000, 2000}, {0, 0, 5000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BasicLabelBox(c.place, c.text, picture), c.box);
    }
}

}  // namespace
