/*
 * Checks that the graph's properties survive a trip through a property bag, which stores only
 * values that differ from their defaults. Loading starts from the defaults and overwrites those it
 * finds.
 */
#include "app/trace/TraceGraphProperties.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceGraphPropertiesTest, DefaultsAreNotStored)
{
    EXPECT_TRUE(SaveTraceGraphProperties({}).empty());
    TraceGraphProperties p;
    p.No = 3;
    const PropertyBag bag = SaveTraceGraphProperties(p);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].first, "No");
    EXPECT_EQ(bag[0].second.toInt(), 3);
}

TEST(TraceGraphPropertiesTest, EveryPropertyComesBack)
{
    // Each field gets a value other than its default, so all 13 must be stored; one left at its
    // default would be dropped and its loading would go untested.
    TraceGraphProperties p;
    p.Enabled = false;
    p.No = 2;
    p.LeftMargin = 450.5f;
    p.AxisDiv = 750.0f;
    p.TimeStart = -20;
    p.TimeDiv = 50;
    p.CursorA = 125;
    p.CursorB = 300;
    p.ColorA = 65280;
    p.ColorB = 0;
    p.TraceMode = 4;
    p.MachineCode = 37;
    p.Trigger = 0;
    EXPECT_EQ(SaveTraceGraphProperties(p).size(), 13u);
    EXPECT_EQ(LoadTraceGraphProperties(SaveTraceGraphProperties(p)), p);
}

TEST(TraceGraphPropertiesTest, KeysMatchWithoutCaseAndBadValuesReadAsDefaults)
{
    const PropertyBag bag = {{QStringLiteral("TIMEDIV"), 20},
                             {QStringLiteral("trigger"), 40},
                             {QStringLiteral("No"), QStringLiteral("two")},
                             {QStringLiteral("Unknown"), 1}};
    const TraceGraphProperties p = LoadTraceGraphProperties(bag);
    EXPECT_EQ(p.TimeDiv, 20);
    EXPECT_EQ(p.Trigger, 40);
    // Text that is no number gives the default.
    EXPECT_EQ(p.No, 0);
    EXPECT_EQ(p.CursorA, 0);
}

}  // namespace
