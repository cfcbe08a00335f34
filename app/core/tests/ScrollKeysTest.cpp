// The keys of a focused horizontal scroll bar move it as its arrow buttons do.
#include "app/core/ScrollKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollKeys, KeysMoveTowardsTheEndTheirArrowPointsTo)
{
    const struct {
        int key;
        ScrollKeyStep step;
    } rows[] = {
        {Qt::Key_Left, ScrollKeyStep::LineBack},  {Qt::Key_Right, ScrollKeyStep::LineOn},
        {Qt::Key_Up, ScrollKeyStep::LineBack},    {Qt::Key_Down, ScrollKeyStep::LineOn},
        {Qt::Key_PageUp, ScrollKeyStep::PageBack}, {Qt::Key_PageDown, ScrollKeyStep::PageOn},
        {Qt::Key_Home, ScrollKeyStep::First},     {Qt::Key_End, ScrollKeyStep::Last},
        {Qt::Key_A, ScrollKeyStep::None},         {Qt::Key_Tab, ScrollKeyStep::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ScrollKeyStepFor(row.key), row.step) << row.key;
    }
}

}  // namespace
