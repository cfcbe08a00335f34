// Document slots: lowest free first, growth by one, emptied machine information.
#include "editor/DocSlots.h"

#include <gtest/gtest.h>

TEST(DocSlotsTest, ReusesTheLowestFreeSlotWithEmptyMachineInformation)
{
    DocSlots slots;
    EXPECT_FALSE(slots.AnyOpen());
    EXPECT_EQ(slots.Alloc(), 1);
    EXPECT_EQ(slots.Alloc(), 2);
    slots.Info(1).Name = "VQ-P340";
    slots.Info(1).Paramater = 675;
    slots.State(1).Modified = true;
    slots.Release(1);
    EXPECT_TRUE(slots.AnyOpen());
    EXPECT_EQ(slots.Alloc(), 1);
    EXPECT_EQ(slots.Highest(), 2);
    EXPECT_TRUE(slots.Info(1).Name.empty());
    EXPECT_EQ(slots.Info(1).Paramater, 0);
    EXPECT_FALSE(slots.State(1).Modified);
    slots.Release(1);
    slots.Release(2);
    EXPECT_FALSE(slots.AnyOpen());
    EXPECT_EQ(slots.Alloc(), 1);
}
