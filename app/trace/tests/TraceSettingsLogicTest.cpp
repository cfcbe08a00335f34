/*
 * Checks the logic between the trace settings dialog and its working table. Channel lists turn a
 * stored source into an entry index and a chosen index back into a source, while number boxes and
 * spin steps parse text, clamp it, store it and return the number to show. Each test works on its
 * own table from Work, so the checks read the result straight from the table.
 */
#include "app/trace/TraceSettingsLogic.h"

#include <gtest/gtest.h>

namespace {

// Any model index of 0 or more marks a row as available, so every parameter can be set unless a
// test sets its index to -1.
TraceParamTable Work()
{
    TraceParamTable t;
    InitTraceParamTable(t);
    for (TraceParam& row : t) {
        row.ModelIndex = static_cast<std::int16_t>(row.PrNo - 520);
    }
    return t;
}

// Item 0 comes out as 9999, the number that unused channels store.
std::vector<MonitorComboEntry> Entries()
{
    return WithNoSourceAs9999({{QStringLiteral("No Data"), 0},
                               {QStringLiteral("Output frequency"), 1},
                               {QStringLiteral("Output current"), 2}});
}

TEST(TraceSettingsLogicTest, TheNoSourceEntryCarries9999)
{
    const auto entries = Entries();
    EXPECT_EQ(entries[0].ItemNo, 9999);
    EXPECT_EQ(entries[1].ItemNo, 1);
}

// Filling a list and taking its selection must not change the table. If the "No Data" entry still
// carried 0, this round trip would turn each unused channel from 9999 into 0.
TEST(TraceSettingsLogicTest, FillingTheListsKeepsUnusedChannelsAt9999)
{
    TraceParamTable work = Work();
    float one = 1.0f;
    SetChannelSource(1, work, one);
    for (int ch = 2; ch <= 10; ++ch) {
        SetChannelSource(ch, work, 9999.0f);
    }
    const auto entries = Entries();
    for (int ch = 1; ch <= 10; ++ch) {
        const int index = ChannelEntryIndex(entries, ch, work);
        EXPECT_TRUE(TakeChannelEntry(ch, entries, index, work));
    }
    EXPECT_EQ(GetChannelSource(1, work), 1);
    for (int ch = 2; ch <= 10; ++ch) {
        EXPECT_EQ(GetChannelSource(ch, work), 9999) << ch;
    }
}

// The return value tells whether the channel is available, not whether something was stored: index
// 7 stores nothing and still gives true.
TEST(TraceSettingsLogicTest, SelectionStoresTheEntrysItemData)
{
    TraceParamTable work = Work();
    const auto entries = Entries();
    EXPECT_TRUE(TakeChannelEntry(3, entries, 2, work));
    EXPECT_EQ(GetChannelSource(3, work), 2);
    EXPECT_TRUE(TakeChannelEntry(3, entries, 0, work));
    EXPECT_EQ(GetChannelSource(3, work), 9999);
    EXPECT_TRUE(TakeChannelEntry(3, entries, 7, work));  // no such entry: nothing stored
    EXPECT_EQ(GetChannelSource(3, work), 9999);
    work[4].ModelIndex = -1;  // the model lacks Pr.524
    EXPECT_FALSE(TakeChannelEntry(5, entries, 1, work));
}

// Source 77 is in no entry, so index 0 is selected. With an empty list there is nothing to select
// and the index is -1.
TEST(TraceSettingsLogicTest, AnUnknownSourceSelectsTheFirstEntry)
{
    TraceParamTable work = Work();
    SetChannelSource(2, work, 77.0f);
    EXPECT_EQ(ChannelEntryIndex(Entries(), 2, work), 0);
    SetChannelSource(2, work, 2.0f);
    EXPECT_EQ(ChannelEntryIndex(Entries(), 2, work), 2);
    EXPECT_EQ(ChannelEntryIndex({}, 2, work), -1);
}

// Pr.534 is shown without its offset of 1000: "500" is pulled to 400 and stored as 1400. Decimals
// are cut off, and text without a number counts as 0 before the limits apply, so "abc" gives 1 for
// Pr.530.
TEST(TraceSettingsLogicTest, NumberBoxesPullToTheirRanges)
{
    const struct {
        int pr;
        const char* text;
        int shown;
        float stored;
    } cases[] = {
        {534, "500", 400, 1400}, {534, "-401", -400, 600}, {534, "50", 50, 1050},
        {530, "12.7", 12, 12},   {530, "abc", 1, 1},       {530, "99999", 9998, 9998},
        {531, "0", 1, 1},        {536, "-3", 0, 0},        {536, "101", 100, 100},
    };
    for (const auto& c : cases) {
        TraceParamTable work = Work();
        EXPECT_EQ(TakeNumberEntry(c.pr, QString::fromLatin1(c.text), work), c.shown) << c.pr << " " << c.text;
        EXPECT_EQ(GetTraceParam(c.pr, work), c.stored) << c.pr << " " << c.text;
    }
}

// A step starts from the text in the box, not from the stored value, then clamps and stores: "50"
// becomes 51, kept as 1051.
TEST(TraceSettingsLogicTest, SpinStepsStopAtTheEnds)
{
    TraceParamTable work = Work();
    EXPECT_EQ(StepEntry(534, QStringLiteral("50"), true, work), 51);
    EXPECT_EQ(GetTraceParam(534, work), 1051.0f);
    EXPECT_EQ(StepEntry(531, QStringLiteral("4"), true, work), 4);
    EXPECT_EQ(StepEntry(536, QStringLiteral("0"), false, work), 0);
}

TEST(TraceSettingsLogicTest, AConditionOutsideRiseAndDownBecomesRise)
{
    TraceParamTable work = Work();
    for (TraceParam& row : work) {
        if (row.PrNo == 535) {
            row.Value = 3.0f;
        }
    }
    // The table does not limit Pr.535, so a 3 can be stored there. Taking the condition writes 0
    // back as well as returning it, which keeps table and display alike.
    EXPECT_EQ(TakeTriggerCondition(work), 0);
    EXPECT_EQ(GetTraceParam(535, work), 0.0f);
    float down = 1.0f;
    SetTraceParam(535, work, down);
    EXPECT_EQ(TakeTriggerCondition(work), 1);
}

}  // namespace
