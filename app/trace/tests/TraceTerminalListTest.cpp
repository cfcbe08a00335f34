/*
 * Checks the list of terminals offered for a trigger and how a selection is found again after a
 * refill. Neighbouring rows with the same mask form one entry, named by the row of the series or
 * else by the row for series 0, with inputs placed before outputs.
 */
#include "app/trace/TraceTerminalList.h"

#include <gtest/gtest.h>

namespace {

TraceTerminalRow Row(int mask, const char* name, int model)
{
    return {static_cast<std::int16_t>(mask), QString::fromLatin1(name), static_cast<std::int16_t>(model)};
}

const std::vector<TraceTerminalRow> kInputs = {Row(1, "STF", 0), Row(1, "STF37", 37), Row(2, "STR", 0),
                                               Row(4, "RH", 37), Row(1, "STF again", 0)};
const std::vector<TraceTerminalRow> kOutputs = {Row(1, "RUN", 0), Row(2, "SU", 0)};

// Only neighbouring rows are merged, so "STF again" becomes an entry of its own. A run with a row
// for neither the series nor 0 is dropped.
TEST(TraceTerminalListTest, EachRunOfAMaskOnceNamedForTheSeries)
{
    const auto series37 = TerminalEntries(kInputs, kOutputs, true, false, 37);
    ASSERT_EQ(series37.size(), 4u);
    EXPECT_EQ(series37[0].Name, "STF37");
    EXPECT_EQ(series37[1].Name, "STR");
    EXPECT_EQ(series37[2].Name, "RH");
    EXPECT_EQ(series37[3].ItemValue, 1);  // the mask again after another run
    const auto other = TerminalEntries(kInputs, kOutputs, true, false, 5);
    ASSERT_EQ(other.size(), 3u);  // RH has no row for series 5 nor 0
    EXPECT_EQ(other[0].Name, "STF");
}

TEST(TraceTerminalListTest, OutputTerminalsCarryBit15AndNeedTheOutputWord)
{
    const auto both = TerminalEntries(kInputs, kOutputs, false, true, 0);
    ASSERT_EQ(both.size(), 2u);
    // The value is compared as positive 32770, so it must not be narrowed to 16 signed bits.
    EXPECT_EQ(both[1].ItemValue, 0x8000 | 2);
    EXPECT_TRUE(TerminalEntries(kInputs, kOutputs, false, false, 0).empty());
}

TEST(TraceTerminalListTest, ASelectionSurvivesARefillByItsText)
{
    const auto entries = TerminalEntries(kInputs, kOutputs, true, true, 0);
    // Series 0 has no RH, so the entries are STF, STR, STF again, RUN and SU. RUN is at 3, and "No
    // Data" in front makes it 4. A text that is gone falls back to 0.
    EXPECT_EQ(ReselectTerminal(entries, QStringLiteral("No Data"), QStringLiteral("RUN")), 4);
    EXPECT_EQ(ReselectTerminal(entries, QStringLiteral("No Data"), QStringLiteral("gone")), 0);
    EXPECT_EQ(ReselectTerminal(entries, QStringLiteral("No Data"), QStringLiteral("No Data")), 0);
}

}  // namespace
