/*
 * Checks, as exact text, the defaults that ComputeCapacityDefaults derives from series, model
 * name, type code, voltage class, capacity and rated current. One parameterised test feeds a table
 * of capacity bands and reads five settings; a second feeds a table of currents and reads Pr9 and
 * Pr56. Plain tests cover fields that are filled for one series and empty for another, and the
 * mapping from a field to its parameter number. Each test builds its own facts and reads the
 * result by CapacityField, so nothing passes from one test to the next.
 */
#include "app/params/CapacityDefaults.h"

#include <gtest/gtest.h>

namespace {

// Input for one call and the five texts expected from it. Rows on both sides of an edge show that
// the edge itself belongs to the upper band: in series 37 a capacity of 11.0 still gives Pr0 "2",
// while 10.9 gives "3".
struct BandCase {
    int series;
    const char* name;
    // Goes together with the name in the table: VQ-M320J is listed with 200, VQ-M340J with 400 and
    // VQ-K360 with 600. Keep the two consistent in a new row, because the expected texts differ
    // between such models: at 11.0 the first has Pr0 "3" and the second "2".
    int voltageClass;
    float capacity;
    // Kept as text because the comparison is by character. Series 247 expects "1.5" from 45.0 up
    // to 59.9, and "1.50" would not match.
    const char* pr0;
    const char* pr7;
    // Separate from Pr7 because the two agree only in some series. In 170, 245 and 247 it is twice
    // Pr7 (15 and 30, or 5 and 10); in the other rows both are equal.
    const char* pr8;
    // Its steps do not follow those of Pr0. In series 37 it stays "4" from 10.9 down to 5.4, while
    // Pr0 moves from "3" to "4" between 5.5 and 5.4.
    const char* pr12;
    // Series 191 ties this to capacity: "10" at 5.5, but "5" at 5.4 for VQ-L320 and at 3.7 for
    // VQ-L340.
    const char* pr44;
};

// Adds no set-up of its own; it ties the row type to TEST_P and to the table instantiated under
// the same fixture name.
class CapacityBandTest : public ::testing::TestWithParam<BandCase> {};

// Runs once per table row. The checks are EXPECT, not ASSERT, so a row with several wrong settings
// reports all of them in one run.
TEST_P(CapacityBandTest, FirstMatchingRowGivesTheFiveSettings)
{
    const BandCase& c = GetParam();
    // Filled by member name, and the type code is left as the struct initialises it, since the
    // table has no column for it.
    CapacityFacts facts;
    facts.Series = c.series;
    facts.ModelName = c.name;
    facts.VoltageClass = c.voltageClass;
    facts.Capacity = c.capacity;
    // The same for every row: the five settings read below are expected to depend on the other
    // facts, and the two that follow the current have their own test.
    facts.RatedCurrent = 10.0f;
    const CapacityDefaults d = ComputeCapacityDefaults(facts);
    // Identifies the row in a failure message. std::to_string prints a float with six decimals, so
    // the row for 59.9f appears as 59.900002.
    const std::string where = std::string(c.name) + " at " + std::to_string(c.capacity);
    EXPECT_EQ(d[CapacityField::Pr0], QLatin1String(c.pr0)) << where;
    EXPECT_EQ(d[CapacityField::Pr7], QLatin1String(c.pr7)) << where;
    EXPECT_EQ(d[CapacityField::Pr8], QLatin1String(c.pr8)) << where;
    EXPECT_EQ(d[CapacityField::Pr12], QLatin1String(c.pr12)) << where;
    EXPECT_EQ(d[CapacityField::Pr44], QLatin1String(c.pr44)) << where;
}

// Every row of the table at its lower edge and just below it.
INSTANTIATE_TEST_SUITE_P(Edges, CapacityBandTest,
                         ::testing::Values(BandCase{37, "VQ-P340", 400, 60.0f, "1", "15", "15", "1", "5"},
                                           BandCase{37, "VQ-P340", 400, 59.9f, "2", "15", "15", "2", "5"},
                                           BandCase{37, "VQ-P340", 400, 11.0f, "2", "15", "15", "2", "5"},
                                           BandCase{37, "VQ-P340", 400, 10.9f, "3", "15", "15", "4", "5"},
                                           BandCase{37, "VQ-P340", 400, 7.5f, "3", "15", "15", "4", "5"},
                                           BandCase{37, "VQ-P340", 400, 7.4f, "3", "5", "5", "4", "5"},
                                           BandCase{37, "VQ-P340", 400, 5.5f, "3", "5", "5", "4", "5"},
                                           BandCase{37, "VQ-P340", 400, 5.4f, "4", "5", "5", "4", "5"},
                                           BandCase{69, "VQ-R3200", 200, 0.1f, "6", "5", "5", "6", ""},
                                           BandCase{69, "VQ-R3200", 200, 75.0f, "6", "5", "5", "6", ""},
                                           BandCase{85, "VQ-N340", 400, 3.7f, "4", "5", "5", "6", "5"},
                                           BandCase{85, "VQ-N340", 400, 3.6f, "5", "5", "5", "6", "5"},
                                           BandCase{85, "VQ-N340", 400, 1.5f, "5", "5", "5", "6", "5"},
                                           BandCase{85, "VQ-N340", 400, 1.4f, "6", "5", "5", "6", "5"},
                                           BandCase{85, "VQ-N340", 400, 0.4f, "6", "5", "5", "6", "5"},
                                           BandCase{85, "VQ-N320", 200, 3.7f, "6", "5", "5", "6", "5"},
                                           BandCase{170, "VQ-M320J", 200, 11.0f, "3", "15", "30", "2", "5"},
                                           BandCase{170, "VQ-M320J", 200, 10.9f, "4", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M320J", 200, 5.5f, "4", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M320J", 200, 5.4f, "6", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 11.0f, "2", "15", "30", "2", "5"},
                                           BandCase{170, "VQ-M340J", 400, 10.9f, "3", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 5.5f, "3", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 5.4f, "4", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 3.7f, "4", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 3.6f, "5", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 1.5f, "5", "5", "10", "4", "5"},
                                           BandCase{170, "VQ-M340J", 400, 1.4f, "6", "5", "10", "4", "5"},
                                           BandCase{191, "VQ-L340", 400, 5.5f, "4", "10", "10", "6", "10"},
                                           BandCase{191, "VQ-L340", 400, 3.7f, "6", "5", "5", "6", "5"},
                                           BandCase{191, "VQ-L320", 200, 5.5f, "6", "10", "10", "6", "10"},
                                           BandCase{191, "VQ-L320", 200, 5.4f, "6", "5", "5", "6", "5"},
                                           BandCase{245, "VQ-M340", 400, 60.0f, "1", "15", "30", "1", "5"},
                                           BandCase{245, "VQ-M340", 400, 59.9f, "2", "15", "30", "2", "5"},
                                           BandCase{245, "VQ-M340", 400, 11.0f, "2", "15", "30", "2", "5"},
                                           BandCase{245, "VQ-M340", 400, 10.9f, "3", "5", "10", "4", "5"},
                                           BandCase{245, "VQ-M340", 400, 5.5f, "3", "5", "10", "4", "5"},
                                           BandCase{245, "VQ-M340", 400, 3.7f, "4", "5", "10", "4", "5"},
                                           BandCase{245, "VQ-M340", 400, 1.5f, "4", "5", "10", "4", "5"},
                                           BandCase{245, "VQ-M340", 400, 1.4f, "6", "5", "10", "4", "5"},
                                           BandCase{247, "VQ-M440", 400, 60.0f, "1", "15", "30", "1", "5"},
                                           BandCase{247, "VQ-M440", 400, 59.9f, "1.5", "15", "30", "2", "5"},
                                           BandCase{247, "VQ-M440", 400, 45.0f, "1.5", "15", "30", "2", "5"},
                                           BandCase{247, "VQ-M440", 400, 44.9f, "2", "15", "30", "2", "5"},
                                           BandCase{247, "VQ-M440", 400, 11.0f, "2", "15", "30", "2", "5"},
                                           BandCase{247, "VQ-M440", 400, 10.9f, "3", "5", "10", "4", "5"},
                                           BandCase{247, "VQ-M440", 400, 5.5f, "3", "5", "10", "4", "5"},
                                           BandCase{247, "VQ-M440", 400, 5.4f, "4", "5", "10", "4", "5"},
                                           BandCase{247, "VQ-M440", 400, 1.5f, "4", "5", "10", "4", "5"},
                                           BandCase{247, "VQ-M440", 400, 1.4f, "6", "5", "10", "4", "5"},
                                           BandCase{165, "VQ-K360", 600, 15.0f, "1", "15", "15", "1", "5"},
                                           BandCase{165, "VQ-K360", 600, 14.9f, "2", "5", "5", "1", "5"},
                                           BandCase{165, "VQ-K360", 600, 3.7f, "2", "5", "5", "1", "5"},
                                           BandCase{165, "VQ-K360", 600, 3.6f, "3", "5", "5", "1", "5"},
                                           BandCase{165, "VQ-K360", 600, 1.5f, "3", "5", "5", "1", "5"},
                                           BandCase{165, "VQ-K360", 600, 1.4f, "5", "5", "5", "1", "5"},
                                           BandCase{165, "VQ-K340", 400, 60.0f, "1", "15", "15", "1", "5"},
                                           BandCase{0, "XX-100", 200, 59.9f, "2", "15", "15", "2", "5"},
                                           BandCase{0, "XX-100", 200, 11.0f, "2", "15", "15", "2", "5"},
                                           BandCase{0, "XX-100", 200, 10.9f, "3", "5", "5", "4", "5"},
                                           BandCase{165, "VQ-K340", 400, 5.5f, "3", "5", "5", "4", "5"},
                                           BandCase{165, "VQ-K340", 400, 5.4f, "4", "5", "5", "4", "5"},
                                           BandCase{165, "VQ-K340", 400, 1.5f, "4", "5", "5", "4", "5"},
                                           BandCase{165, "VQ-K340", 400, 1.4f, "6", "5", "5", "4", "5"}));

// Input and expected texts for the settings tied to the rated current. The member order differs
// from that of CapacityFacts, so a row cannot be copied across position by position.
struct CurrentCase {
    int series;
    const char* name;
    // Matters for series 37 here: with the same 7.5 and 17.0, "CH" expects Pr9 "0" and "NA"
    // expects "17".
    const char* typeCode;
    // Helps decide whether Pr9 is reduced: VQ-L340 at 0.4 expects 85 % of the current, but at 1.5
    // it expects the full 4.0.
    float capacity;
    float current;
    // For 5.0 the 85 % is 4.25, cut to "4.2"; for 2.6 it is 2.21, cut to "2.2". Series 191 and 0
    // keep all the digits, so 2.5 gives "2.125".
    const char* pr9;
    // The rated current itself, without reduction, in its shortest form: 5.0 is "5" and 2.6f is
    // "2.6", not the longer digits that appear when the float is widened to double.
    const char* pr56;
};

class RatedCurrentTest : public ::testing::TestWithParam<CurrentCase> {};

TEST_P(RatedCurrentTest, Pr9AndPr56FollowTheRatedCurrent)
{
    const CurrentCase& c = GetParam();
    // Positional, so the order must match the members of CapacityFacts. Capacity and current are
    // neighbours of the same type; swapping them would still compile. The voltage class is 400 in
    // every row, also for the models that the band table lists with 200.
    CapacityFacts facts{c.series, c.capacity, c.current, c.typeCode, 400, c.name};
    const CapacityDefaults d = ComputeCapacityDefaults(facts);
    // The message leaves out the type code, so the "CH" and "NA" rows print the same name and
    // capacity. The index in the test name tells them apart: 8 and 9, counted from 0.
    EXPECT_EQ(d[CapacityField::Pr9], QLatin1String(c.pr9)) << c.name << " " << c.capacity;
    EXPECT_EQ(d[CapacityField::Pr56], QLatin1String(c.pr56)) << c.name << " " << c.capacity;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatedCurrentTest,
    ::testing::Values(CurrentCase{170, "VQ-M340J", "", 0.75f, 5.0f, "4.2", "5"},  // 85 % cut to 0.1 A
                      CurrentCase{69, "VQ-R3200", "", 0.4f, 2.5f, "2.1", "2.5"},
                      CurrentCase{85, "VQ-N340", "", 0.75f, 2.6f, "2.2", "2.6"},
                      CurrentCase{191, "VQ-L340", "", 0.4f, 2.5f, "2.125", "2.5"},  // no cut
                      CurrentCase{0, "XX-100", "", 0.75f, 2.5f, "2.125", "2.5"},
                      CurrentCase{245, "VQ-M340", "", 0.4f, 2.5f, "2.5", "2.5"},  // no 85 %
                      CurrentCase{247, "VQ-M440", "", 0.4f, 2.5f, "2.5", "2.5"},
                      CurrentCase{191, "VQ-L340", "", 1.5f, 4.0f, "4", "4"},
                      CurrentCase{37, "VQ-P340", "CH", 7.5f, 17.0f, "0", "17"},
                      CurrentCase{37, "VQ-P340", "NA", 7.5f, 17.0f, "17", "17"},
                      CurrentCase{37, "VQ-P340", "EC", 0.4f, 1.5f, "1.5", "1.5"},
                      CurrentCase{191, "VQ-L340", "", 2.2f, 0.0f, "0", "0"}));  // capacity not listed

// Uses one model from series 37 and one from 247, whose filled fields are the other's empty ones,
// so both directions are checked.
TEST(CapacityDefaults, SeriesSpecificFields)
{
    CapacityFacts p3{37, 7.5f, 17.0f, "NA", 400, "VQ-P340"};
    CapacityDefaults d = ComputeCapacityDefaults(p3);
    // In series 37 both Pr80 and Pr453 carry the capacity. The current is 17.0, so a mix-up of the
    // two facts would show.
    EXPECT_EQ(d[CapacityField::Pr80], QLatin1String("7.5"));
    EXPECT_EQ(d[CapacityField::Pr453], QLatin1String("7.5"));
    EXPECT_TRUE(d[CapacityField::Pr557].isEmpty());
    EXPECT_TRUE(d[CapacityField::Pr893].isEmpty());

    CapacityFacts m4{247, 22.0f, 43.5f, "", 400, "VQ-M440"};
    // Replaces the whole result. The "7.5" from the first call must not survive in Pr80 or Pr453,
    // which are checked for emptiness below.
    d = ComputeCapacityDefaults(m4);
    // Here Pr557 carries the rated current and Pr893 the capacity, hence two clearly different
    // inputs, 43.5 and 22.
    EXPECT_EQ(d[CapacityField::Pr557], QLatin1String("43.5"));
    EXPECT_EQ(d[CapacityField::Pr893], QLatin1String("22"));
    EXPECT_TRUE(d[CapacityField::Pr80].isEmpty());
    EXPECT_TRUE(d[CapacityField::Pr453].isEmpty());
}

// The number returned is the parameter's own, not a position in a list, which the jump from 44 to
// 893 makes visible.
TEST(CapacityDefaults, FieldParameters)
{
    EXPECT_EQ(CapacityFieldParam(CapacityField::Pr0), 0);
    EXPECT_EQ(CapacityFieldParam(CapacityField::Pr44), 44);
    EXPECT_EQ(CapacityFieldParam(CapacityField::Pr893), 893);
}

}  // namespace
