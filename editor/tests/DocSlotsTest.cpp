// Document slots: lowest free first, growth by one, emptied machine information.
#include "editor/DocSlots.h"

#include <gtest/gtest.h>

// Slots count from 1. Releasing slot 1 leaves slot 2 open, so AnyOpen stays true and the next
// Alloc returns 1 while Highest is 2. The reused slot must show none of the old name, Paramater or
// Modified values.
TEST(DocSlotsTest, ReusesTheLowestFreeSlotWithEmptyMachineInformation)
{
    DocSlots docSlots;
    EXPECT_FALSE(docSlots.AnyOpen());
    EXPECT_EQ(docSlots.Alloc(), 1);
    EXPECT_EQ(docSlots.Alloc(), 2);
    docSlots.Info(1).Name = "VQ-P340";
    docSlots.Info(1).Paramater = 675;
    docSlots.State(1).Modified = true;
    docSlots.Release(1);
    EXPECT_TRUE(docSlots.AnyOpen());
    EXPECT_EQ(docSlots.Alloc(), 1);
    EXPECT_EQ(docSlots.Highest(), 2);
    EXPECT_TRUE(docSlots.Info(1).Name.empty());
    EXPECT_EQ(docSlots.Info(1).Paramater, 0);
    EXPECT_FALSE(docSlots.State(1).Modified);
    docSlots.Release(1);
    docSlots.Release(2);
    EXPECT_FALSE(docSlots.AnyOpen());
    EXPECT_EQ(docSlots.Alloc(), 1);
}
